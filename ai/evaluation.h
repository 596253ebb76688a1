// The search's score of a position: the difference between the two stores, for the side it is
// asked for. A line that has reached a row without seeds ends there, and each row's seeds go to
// their owner's store before the score is taken. Inline, so that the search compiles it in; there
// is no table behind it.
#pragma once

#include <cstdint>

#include "ai/search_position.h"
#include "game/game_state.h"

namespace evaluation_words {

// South's row as the first six bytes of the low word; North's the last two and the high word.
constexpr uint64_t make_row_mask(int side) {
  uint64_t mask = 0;
  for (int pit = ROW_PITS * side; pit < ROW_PITS * side + ROW_PITS && pit < 8; ++pit) {
    mask |= uint64_t{0xff} << position_words::byte_shift(pit, 8);
  }
  return mask;
}
inline constexpr uint64_t ROW_MASK_LOW[2] = {make_row_mask(side_index(Side::SOUTH)),
                                             make_row_mask(side_index(Side::NORTH))};

}  // namespace evaluation_words

// The store difference for `side` in the record, an ended line's seeds swept into the stores.
// Called rather than inlined, as the sowings are: on the console's cores a search then takes 1 to
// 2 % fewer instructions.
[[gnu::noinline]] inline int score_position(SearchPosition* position, int side) {
  using namespace position_words;
  using evaluation_words::ROW_MASK_LOW;
  constexpr int south = side_index(Side::SOUTH);
  constexpr int north = side_index(Side::NORTH);
  // 1. Whether a row is empty, read from the two words the pits lie in.
  const PitWords pits = load_pits(*position);
  const uint64_t south_row = pits.low & ROW_MASK_LOW[south];
  const uint64_t north_row = (pits.low & ROW_MASK_LOW[north]) | pits.high;
  // 2. Only then the seeds are counted and swept, which the game's end alone needs.
  if (south_row == 0 || north_row == 0) {
    int sums[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      for (int k = 0; k < ROW_PITS; ++k) sums[s] += position->rows[s][k];
    }
    add_to_store(position, south, sums[south]);
    add_to_store(position, north, sums[north]);
    store_pits(position, PitWords{0, 0});
  }
  return int{position->stores[side]} - int{position->stores[1 - side]};
}

// The score of the record on top of the stack, which an ended line's sweep changes.
inline int evaluate_position(SearchStack* stack, int side) {
  return score_position(&stack->positions[stack->top], side);
}
