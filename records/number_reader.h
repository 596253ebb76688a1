// The one reader of the numbers in the game's own files (bantoro.sav, games.txt, tally.txt):
// a whole decimal number, a '-' for a negative one, and nothing else. "5abc", "+5", " 5" and an
// empty text are no numbers, and a number out of the range asked for is refused like them.
// bantoro.cfg reads its values in its own, lenient manner (settings/).
#pragma once

#include <cstdint>

// Reads `text` into *value when it is a whole number from `low` to `high`; false otherwise,
// with *value left as it was.
bool read_bounded_number(const char* text, int32_t low, int32_t high, int32_t* value);
