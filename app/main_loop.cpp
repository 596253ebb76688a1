// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "app/main_loop.h"

#include <cstdlib>

void main_loop_begin() { std::abort(); }
void main_loop_pass() { std::abort(); }
void cursor_left() { std::abort(); }
void cursor_right() { std::abort(); }
void request_human_move() { std::abort(); }
int touch_select_pit(uint16_t, uint16_t) { std::abort(); }
void game_over_sequence() { std::abort(); }
void main_loop() { std::abort(); }
