// Works out an endgame table by retrograde analysis, for the table tool and the tests: the
// rules are game/'s own (play_move, is_game_over, sweep_remaining_seeds), so the table values
// the game exactly as it is played.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"

// The value (see endgame_table.h) of every position of up to `max_seeds` seeds under rule set
// `game_rules`, in endgame_index order.
std::vector<uint8_t> build_endgame_values(Rules game_rules, int max_seeds);
