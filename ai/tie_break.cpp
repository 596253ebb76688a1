/*
 * Settles ties by one random bit, or without drawing any.
 */
#include "ai/tie_break.h"

#include <cstdlib>

bool draw_tie_break() { return (std::rand() & 1) != 0; }

bool keep_earlier_of_ties() { return false; }
