// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "display/board_view.h"

#include <cstdlib>

int redraw_requested = 1;

void draw_pit(int, int, int) { std::abort(); }
void draw_cursor_arrow(int, int, int) { std::abort(); }
void draw_board() { std::abort(); }
void draw_status() { std::abort(); }
void draw_board_and_status() { std::abort(); }
