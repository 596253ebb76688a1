// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "input/input.h"

#include <cstdlib>

int poll_input(InputEvent*) { std::abort(); }
int wait_input(InputEvent*) { std::abort(); }
void drain_input() { std::abort(); }
void reset_input_state() { std::abort(); }
