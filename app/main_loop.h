// The board's passes after start-up: each pass answers the pending screenshot and redraw, lets
// the computer take its turn, ends a finished game, then takes one input (through the one loop's
// board rules, app/screen_loop.h) and dispatches it to the turns or to the options menu, which
// the one loop runs over the board.
#pragma once

#include "input/input.h"

struct Session;

// The options menu first, then passes for ever.
[[noreturn]] void main_loop(Session& session);
// The menu that opens the game, and a fresh repeat state.
void main_loop_begin(Session& session);
// One pass: from the pending screenshot to the dispatch of one input (or, in CPU vs CPU, an
// empty poll).
void main_loop_pass(Session& session);
// Runs the options menu on the live game and answers what it asks for: a screenshot, or the end
// of the program.
void open_options_menu(Session& session);
