#include "game/game_state.h"

#include <cstring>

#include "menu/settings.h"

GameState game_state;

namespace {

bool is_opponent_pit(int side, int pit) { return side == SOUTH ? pit >= 6 : pit < 6; }

int32_t row_sum(int first_pit) {
  int32_t sum = 0;
  for (int p = first_pit; p < first_pit + 6; ++p) sum += game_state.pits[p];
  return sum;
}

}  // namespace

void new_game() {
  for (int32_t& pit : game_state.pits) pit = active_settings.init_stones;
  game_state.stores[SOUTH] = game_state.stores[NORTH] = 0;
  game_state.cursor[SOUTH] = game_state.cursor[NORTH] = 0;
  game_state.side_to_move = SOUTH;
  game_state.cpu_side = NORTH;
  game_state.end_state = 0;
}

bool is_cpu_turn() {
  if (game_state.end_state != 0) return false;
  switch (active_settings.game_mode) {
    case GAME_MODE_HUMAN_VS_CPU:
      return game_state.side_to_move == game_state.cpu_side;
    case GAME_MODE_CPU_VS_CPU:
      return true;
    default:
      return false;
  }
}

void resign_game() {
  if (game_state.end_state == 0) game_state.end_state = 2;
}

int column_to_pit(int column) { return game_state.side_to_move == NORTH ? 11 - column : column; }

bool is_pit_playable(int pit) {
  const int32_t seeds = game_state.pits[pit];
  if (seeds == 0) return false;
  const int side = game_state.side_to_move;
  if (row_sum(side == SOUTH ? 6 : 0) != 0) return true;
  // The opponent has nothing left, so the move must feed it. The reach is counted in plain steps
  // whatever the rule set, which is why twelve seeds, coming back round to their own pit, never
  // count as feeding.
  return is_opponent_pit(side, (pit + seeds) % 12);
}

bool is_game_over() {
  if (game_state.end_state != 0) return true;
  for (int column = 0; column < 6; ++column) {
    if (is_pit_playable(column_to_pit(column))) return false;
  }
  return true;
}

void sweep_remaining_seeds() {
  const int32_t south_row = row_sum(0);
  const int32_t north_row = row_sum(6);
  if (south_row != 0 && north_row != 0) {
    game_state.stores[SOUTH] += south_row;
    game_state.stores[NORTH] += north_row;
  } else if (north_row != 0) {
    // South has run out: what North still holds is South's.
    game_state.stores[SOUTH] += north_row;
  } else {
    game_state.stores[NORTH] += south_row;
  }
}

void reset_game_state() { std::memset(&game_state, 0, sizeof game_state); }
