// The game's one loop after start-up, and the turn control it dispatches to: cursor moves, the
// human move, taps on pits and the end of the game.
#pragma once

#include <cstdint>

// The options menu first, then passes for ever.
[[noreturn]] void main_loop();
// The menu that opens the game, and a fresh repeat state.
void main_loop_begin();
// One pass: from the pending screenshot to the dispatch of one input (or, in CPU vs CPU, an
// empty poll).
void main_loop_pass();
// Forgets the last input and the repeat state, as main_loop_begin does.
void reset_main_loop_state();
void cursor_left();
void cursor_right();
void request_human_move();
// 1 when the tap at (x, y) selected a column of the side to move.
int touch_select_pit(uint16_t x, uint16_t y);
void game_over_sequence();
