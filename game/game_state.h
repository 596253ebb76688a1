// The one live game: pits, stores, the side to move, each side's selected column, the side the
// computer plays and whether the game has ended; legality, the end of the game and the final count.
#pragma once

#include <cstdint>

// Sides: 0 South (bottom row), 1 North (top row).
constexpr int SOUTH = 0;
constexpr int NORTH = 1;

// Pits 0..5 are South's row from left to right, pits 6..11 North's row from right to left;
// sowing runs in ascending pit order modulo 12 and pit p faces pit 11 - p.
struct GameState {
  int32_t end_state;     // 0 playing, 2 resigned, 1 counted and shown
  int32_t cpu_side;      // the side the computer plays in Human vs CPU
  int32_t side_to_move;  // 0 or 1
  int32_t cursor[2];     // selected screen column (0..5) of each side
  int32_t stores[2];     // each side's store, its score
  int32_t pits[12];
};

extern GameState game_state;

// Fills every pit with the configured seeds and puts South to move, the computer on North.
void new_game();
bool is_cpu_turn();
void resign_game();
// The pit under a screen column of the side to move.
int column_to_pit(int column);
// Whether the side to move may sow from the pit: it holds seeds and, when the opponent's row is
// empty, its seeds reach that row (counted as plain steps).
bool is_pit_playable(int pit);
bool is_game_over();
// The final count: the seeds still on the board go to the stores; the pits keep their counts.
void sweep_remaining_seeds();
// For tests: every field 0, as at program start.
void reset_game_state();
