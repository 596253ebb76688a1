// The endgame tables as the build made them and the packages ship them, for the tests of the
// tables and of Master.
#pragma once

#include <cstdint>
#include <vector>

// The whole table file of a rule set from the build folder; empty when it cannot be read.
std::vector<uint8_t> read_shipped_table_file(int32_t game_rules);
