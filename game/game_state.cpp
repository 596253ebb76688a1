#include "game/game_state.h"

#include <cstring>

namespace {

int32_t row_sum(const GameState& game, int first_pit) {
  int32_t sum = 0;
  for (int p = first_pit; p < first_pit + ROW_PITS; ++p) sum += game.pits[p];
  return sum;
}

}  // namespace

const char* game_mode_label(GameMode game_mode) {
  if (game_mode == GameMode::HUMAN_VS_COMPUTER) return "Human vs CPU";
  if (game_mode == GameMode::HUMAN_VS_HUMAN) return "Human vs Human";
  return "CPU vs CPU";
}

bool is_opponent_pit(Side side, int pit) {
  return side == Side::SOUTH ? pit >= NORTH_FIRST_PIT : pit < NORTH_FIRST_PIT;
}

void new_game(GameState* game, Rules rules, int32_t init_stones) {
  game->rules = rules;
  for (int32_t& pit : game->pits) pit = init_stones;
  for (int32_t& store : game->stores) store = 0;
  for (int32_t& column : game->cursor) column = 0;
  game->side_to_move = Side::SOUTH;
  game->computer_side = Side::NORTH;
  game->end_state = EndState::PLAYING;
  game->has_last_move = 0;
  game->last_move_pit = game->last_seed_place = 0;
  game->has_resigned = 0;
  game->resigned_side = Side::SOUTH;
  game->ended_by_repetition = 0;
  clear_repetition_record(game);
  ++game->game_number;
}

bool is_computer_turn(const GameState& game, GameMode game_mode) {
  if (game.end_state != EndState::PLAYING) return false;
  switch (game_mode) {
    case GameMode::HUMAN_VS_COMPUTER:
      return game.side_to_move == game.computer_side;
    case GameMode::COMPUTER_VS_COMPUTER:
      return true;
    default:
      return false;
  }
}

Side resigning_side(const GameState& game, GameMode game_mode) {
  if (game_mode == GameMode::HUMAN_VS_COMPUTER) return opponent(game.computer_side);
  return game.side_to_move;
}

void resign_game(GameState* game, Side side) {
  if (game->end_state != EndState::PLAYING) return;
  game->end_state = EndState::RESIGNED;
  game->has_resigned = 1;
  game->resigned_side = side;
}

int column_to_pit(const GameState& game, int column) {
  return game.side_to_move == Side::NORTH ? LAST_PIT - column : column;
}

int pit_to_column(const GameState& game, int pit) {
  return game.side_to_move == Side::NORTH ? LAST_PIT - pit : pit;
}

MoveRefusal move_refusal(const GameState& game, int pit) {
  const int32_t seeds = game.pits[pit];
  if (seeds == 0) return MoveRefusal::EMPTY_PIT;
  const Side side = game.side_to_move;
  if (row_sum(game, side == Side::SOUTH ? NORTH_FIRST_PIT : 0) != 0) return MoveRefusal::ALLOWED;
  // The opponent has nothing left, so the move must feed it. The reach is counted in plain steps
  // whatever the rule set, which is why twelve seeds, coming back round to their own pit, never
  // count as feeding.
  return is_opponent_pit(side, (pit + seeds) % BOARD_PITS) ? MoveRefusal::ALLOWED
                                                           : MoveRefusal::MUST_FEED;
}

bool is_pit_playable(const GameState& game, int pit) {
  return move_refusal(game, pit) == MoveRefusal::ALLOWED;
}

int first_playable_column(const GameState& game, int column) {
  const int start = (column % ROW_PITS + ROW_PITS) % ROW_PITS;
  for (int step = 0; step < ROW_PITS; ++step) {
    const int candidate = (start + step) % ROW_PITS;
    if (is_pit_playable(game, column_to_pit(game, candidate))) return candidate;
  }
  return -1;
}

bool is_game_over(const GameState& game) {
  if (game.end_state != EndState::PLAYING) return true;
  for (int column = 0; column < ROW_PITS; ++column) {
    if (is_pit_playable(game, column_to_pit(game, column))) return false;
  }
  return true;
}

bool is_extra_turn(const GameState& game) {
  // A store as the last seed's place and the same side still to move: only the store's own side
  // moves again, so the mark of the other store never counts.
  return game.end_state == EndState::PLAYING && game.has_last_move != 0 &&
         game.last_seed_place == STORE_PLACE + side_index(game.side_to_move);
}

Winner game_winner(const GameState& game) {
  if (game.has_resigned) return won_by(opponent(game.resigned_side));
  const int32_t south = game.stores[side_index(Side::SOUTH)];
  const int32_t north = game.stores[side_index(Side::NORTH)];
  if (south == north) return Winner::DRAW;
  return south > north ? Winner::SOUTH : Winner::NORTH;
}

int32_t seeds_on_board(const GameState& game) {
  return row_sum(game, 0) + row_sum(game, NORTH_FIRST_PIT);
}

void sweep_remaining_seeds(GameState* game) {
  const int32_t south_row = row_sum(*game, 0);
  const int32_t north_row = row_sum(*game, NORTH_FIRST_PIT);
  // After a repetition each side takes its own row, whichever is empty.
  if ((south_row != 0 && north_row != 0) || game->ended_by_repetition) {
    game->stores[side_index(Side::SOUTH)] += south_row;
    game->stores[side_index(Side::NORTH)] += north_row;
  } else if (north_row != 0) {
    // South has run out: what North still holds is South's.
    game->stores[side_index(Side::SOUTH)] += north_row;
  } else {
    game->stores[side_index(Side::NORTH)] += south_row;
  }
}

void clear_repetition_record(GameState* game) {
  game->quiet_move_count = 0;
  std::memset(game->quiet_move_pits, 0, sizeof game->quiet_move_pits);
  std::memset(game->quiet_move_seeds, 0, sizeof game->quiet_move_seeds);
}
