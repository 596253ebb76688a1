// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "game/sowing.h"

#include <cstdlib>

int play_move() { std::abort(); }
int play_human_move() { std::abort(); }
void animation_step() { std::abort(); }
