// The game's one loop after start-up: each pass answers the pending screenshot and redraw, lets
// the computer take its turn, ends a finished game, then takes one input and dispatches it to the
// turns or to the options menu.
#pragma once

#include <cstdint>

// The options menu first, then passes for ever.
[[noreturn]] void main_loop();
// The menu that opens the game, and a fresh repeat state.
void main_loop_begin();
// One pass: from the pending screenshot to the dispatch of one input (or, in CPU vs CPU, an
// empty poll).
void main_loop_pass();
// Runs the options menu on the live game and answers what it asks for: a screenshot, or the end
// of the program.
void open_options_menu();
// Forgets the last input and the repeat state, as main_loop_begin does.
void reset_main_loop_state();
