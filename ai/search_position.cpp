// The root of a search copied from the game, and the ready-made move lists.
#include "ai/search_position.h"

#include <cstddef>
#include <cstring>

namespace position_words {

static_assert(offsetof(SearchPosition, rows) == LOW_WORD_AT &&
                  offsetof(SearchPosition, stores) == STORES_AT,
              "the pits' words, then the stores");

namespace {

// The row indexes that the move references point at.
constexpr int32_t ROW_INDEXES[ROW_PITS] = {0, 1, 2, 3, 4, 5};

constexpr MoveListTable make_move_lists() {
  MoveListTable table{};
  for (int occupied = 0; occupied < (1 << ROW_PITS); ++occupied) {
    MoveList& list = table.lists[occupied];
    for (int k = 0; k < ROW_PITS; ++k) {
      if (occupied & (1 << k)) list.refs[list.count++] = &ROW_INDEXES[k];
    }
  }
  return table;
}

}  // namespace

constexpr MoveListTable MOVE_LISTS = make_move_lists();

}  // namespace position_words

void init_search_stack(SearchStack* stack, const GameState& game) {
  // Every record zeroed, so that the two bytes no move writes are zero in every key.
  std::memset(stack->positions, 0, sizeof stack->positions);
  stack->top = 0;
  // The search counts only what is won from here on, so its stores start empty.
  SearchPosition& root = stack->positions[0];
  for (int k = 0; k < ROW_PITS; ++k) {
    root.rows[side_index(Side::SOUTH)][k] = static_cast<uint8_t>(game.pits[ROW_PITS - 1 - k]);
    root.rows[side_index(Side::NORTH)][k] = static_cast<uint8_t>(game.pits[LAST_PIT - k]);
  }
}
