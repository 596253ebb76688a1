/*
 * Moves whole positions between the undo ring, the board and the redo stack, and keeps the list of
 * pits in step. A new move pushes the position before it and empties redo; undo pushes the board
 * onto redo before the popped position replaces it, and redo does the reverse. Except for the
 * single-step undo, these operations first drop positions of another game number.
 */
#include "records/history.h"

namespace {

int32_t ring_place(const MoveHistory& history, int32_t index) {
  return (history.undo_oldest + index) % HISTORY_LENGTH;
}

// Keeps a position for undo; past HISTORY_LENGTH the oldest one's place takes it.
void push_undo(MoveHistory* history, const GameState& position) {
  if (history->undo_count == HISTORY_LENGTH) {
    // When full, with oldest 0 and count 256, these become 1 and 255, so the new position lands at
    // (1 + 255) % 256 = 0, the place just given up.
    history->undo_oldest = (history->undo_oldest + 1) % HISTORY_LENGTH;
    --history->undo_count;
  }
  history->undo[ring_place(*history, history->undo_count++)] = position;
}

// Needs undo_count above 0. The reference points into the ring, so it must be copied before a
// later push reuses the place.
const GameState& pop_undo(MoveHistory* history) {
  return history->undo[ring_place(*history, --history->undo_count)];
}

void push_redo(MoveHistory* history, const GameState& position) {
  if (history->redo_count < HISTORY_LENGTH) history->redo[history->redo_count++] = position;
}

bool is_human_to_move(const GameState& position, GameMode game_mode) {
  return !is_computer_turn(position, game_mode);
}

}  // namespace

const GameState& undo_position(const MoveHistory& history, int32_t index) {
  return history.undo[ring_place(history, index)];
}

// Only the newest entry of each store is compared; an empty store matches any game.
bool is_history_of_game(const MoveHistory& history, int32_t game_number) {
  return (history.undo_count == 0 ||
          undo_position(history, history.undo_count - 1).game_number == game_number) &&
         (history.redo_count == 0 ||
          history.redo[history.redo_count - 1].game_number == game_number);
}

void forget_other_games(MoveHistory* history, const GameState& game) {
  if (!is_history_of_game(*history, game.game_number)) clear_history(history);
}

void clear_history(MoveHistory* history) {
  history->undo_oldest = 0;
  history->undo_count = 0;
  history->redo_count = 0;
  history->moves_played = 0;
  history->moves_known = 0;
  history->moves_lost = 0;
}

void record_move(MoveHistory* history, const GameState& before, int pit) {
  forget_other_games(history, before);
  push_undo(history, before);
  history->redo_count = 0;
  if (history->moves_played < MAX_GAME_MOVES && pit >= 0 && pit <= LAST_PIT) {
    history->moves[history->moves_played++] = static_cast<uint8_t>(pit);
  } else {
    // Stays set through undo and redo until clear_history.
    history->moves_lost = 1;
  }
  // After 10 moves with 3 undone, a new move is written at index 7 and both counts become 8,
  // dropping the undone tail.
  history->moves_known = history->moves_played;
}

bool undo_moves(MoveHistory* history, GameState* game, GameMode game_mode) {
  forget_other_games(history, *game);
  // The target is found before anything changes. With 5 kept and only the last a computer's turn,
  // target is 3 and two positions are popped.
  int target = history->undo_count - 1;
  while (target >= 0 && !is_human_to_move(undo_position(*history, target), game_mode)) --target;
  if (target < 0) return false;
  while (history->undo_count > target) {
    push_redo(history, *game);
    *game = pop_undo(history);
    if (history->moves_played > 0) --history->moves_played;
  }
  return true;
}

bool undo_one_move(MoveHistory* history, GameState* game) {
  if (history->undo_count == 0) return false;
  push_redo(history, *game);
  *game = pop_undo(history);
  if (history->moves_played > 0) --history->moves_played;
  return true;
}

bool redo_moves(MoveHistory* history, GameState* game, GameMode game_mode) {
  forget_other_games(history, *game);
  if (history->redo_count == 0) return false;
  // One position is always replayed before the turn is tested, as the board may already be at a
  // human's turn.
  do {
    push_undo(history, *game);
    *game = history->redo[--history->redo_count];
    if (history->moves_played < history->moves_known) ++history->moves_played;
  } while (history->redo_count > 0 && !is_human_to_move(*game, game_mode));
  return true;
}
