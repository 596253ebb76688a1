// The endgame tables as the build made them and the packages ship them, for the tests of the
// tables and of Master.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"

// The whole table file of a rule set from the build folder; empty when it cannot be read.
std::vector<uint8_t> read_shipped_table_file(Rules game_rules);
