/*
 * Two stacks of whole positions serve undo and redo: stepping either way pushes the current
 * position on one and pops the other. Beside them runs the list of pits played, where moves_played
 * marks the current point and moves_known the end of what redo can reach.
 */
#include "app/history.h"

#include <cstring>

namespace {

// When full, the oldest position drops out: 255 entries move down one and the new one takes index
// 255.
void push(GameState* stack, int32_t* count, const GameState& position) {
  if (*count == HISTORY_LENGTH) {
    std::memmove(stack, stack + 1, sizeof(GameState) * (HISTORY_LENGTH - 1));
    --*count;
  }
  stack[(*count)++] = position;
}

bool is_human_to_move(const GameState& position, GameMode game_mode) {
  return !is_computer_turn(position, game_mode);
}

}  // namespace

// Only the newest entry of each stack is compared; one from another game empties both stacks and
// the move list.
void forget_other_games(MoveHistory* history, const GameState& game) {
  if ((history->undo_count > 0 &&
       history->undo[history->undo_count - 1].game_number != game.game_number) ||
      (history->redo_count > 0 &&
       history->redo[history->redo_count - 1].game_number != game.game_number)) {
    clear_history(history);
  }
}

void clear_history(MoveHistory* history) {
  history->undo_count = 0;
  history->redo_count = 0;
  history->moves_played = 0;
  history->moves_known = 0;
  history->moves_lost = 0;
}

void record_move(MoveHistory* history, const GameState& before, int pit) {
  forget_other_games(history, before);
  push(history->undo, &history->undo_count, before);
  history->redo_count = 0;
  if (history->moves_played < MAX_GAME_MOVES && pit >= 0 && pit <= LAST_PIT) {
    history->moves[history->moves_played++] = static_cast<uint8_t>(pit);
  } else {
    history->moves_lost = 1;
  }
  // Pits beyond this point belonged to the undone moves and no longer count.
  history->moves_known = history->moves_played;
}

bool undo_moves(MoveHistory* history, GameState* game, GameMode game_mode) {
  forget_other_games(history, *game);
  // The target is found before anything changes, so a failure leaves the game intact. With a
  // human's position at 0 and the computer's reply at 1, target is 0 and both are taken back.
  int target = history->undo_count - 1;
  while (target >= 0 && !is_human_to_move(history->undo[target], game_mode)) --target;
  if (target < 0) return false;
  while (history->undo_count > target) {
    push(history->redo, &history->redo_count, *game);
    *game = history->undo[--history->undo_count];
    if (history->moves_played > 0) --history->moves_played;
  }
  return true;
}

bool undo_one_move(MoveHistory* history, GameState* game) {
  if (history->undo_count == 0) return false;
  push(history->redo, &history->redo_count, *game);
  *game = history->undo[--history->undo_count];
  if (history->moves_played > 0) --history->moves_played;
  return true;
}

bool redo_moves(MoveHistory* history, GameState* game, GameMode game_mode) {
  forget_other_games(history, *game);
  if (history->redo_count == 0) return false;
  do {
    push(history->undo, &history->undo_count, *game);
    *game = history->redo[--history->redo_count];
    // Undo left the pit in the list, so moving the mark forward is enough.
    if (history->moves_played < history->moves_known) ++history->moves_played;
  } while (history->redo_count > 0 && !is_human_to_move(*game, game_mode));
  return true;
}
