// The moves one search makes, counted through a table that wraps the rule set's own: the node
// count that the benchmark prints and the console cost table shows beside each board.
#pragma once

#include <cstdlib>

#include "ai/search.h"

namespace node_count {

inline SearchOps inner_ops;
inline long moves_made = 0;

inline int counting_make(int side, MoveRef move) {
  ++moves_made;
  return inner_ops.make_move(side, move);
}

// Searches with srand(1), as every measured search does, and returns the moves made.
template <typename Search>
long count_nodes(Search search, const SearchOps& ops, int side, int level) {
  inner_ops = ops;
  SearchOps counting = ops;
  counting.make_move = counting_make;
  moves_made = 0;
  std::srand(1);
  search(&counting, side, level);
  return moves_made;
}

}  // namespace node_count
