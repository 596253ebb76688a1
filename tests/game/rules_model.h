// A second, deliberately plain statement of the rules, written in the tests so the game's own
// sowing can be checked against it: the board is a ring of fourteen slots, stores included.
#pragma once

#include <array>
#include <cstdint>

struct ModelPosition {
  std::array<int32_t, 12> pits;
  std::array<int32_t, 2> stores;
  int32_t side_to_move;
};

struct ModelOutcome {
  int result;  // 1 played, 0 refused
  ModelPosition after;
  int frames;  // the redraws the move shows
};

// The move of `column` (counted from the left edge of the screen) by the side to move under
// rule set `rules` (0 Awari, anything else Bantoro).
ModelOutcome model_play(const ModelPosition& before, int column, int rules);
