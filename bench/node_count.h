// The moves one search makes, counted through a table that wraps the rule set's own: the node
// count that the benchmark prints and the console cost table shows beside each board.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "ai/computer_player.h"
#include "ai/search.h"

namespace node_count {

// The state of a wrapping table: the rule set's table, the stack it works on, the moves made.
struct CountedSearch {
  SearchOps inner;
  SearchStack* stack;
  long moves_made;
};

// A table that forwards every operation to the inner one and counts the moves, for any state
// `Counted` with CountedSearch's three fields (a caller may add its own and replace operations).
template <typename Counted>
struct Forwarding {
  static Counted* of(void* state) { return static_cast<Counted*>(state); }
  static void push(void* state) { of(state)->inner.push_position(of(state)->stack); }
  static void pop(void* state) { of(state)->inner.pop_position(of(state)->stack); }
  static const MoveRef* generate(void* state, int side, int* count) {
    return of(state)->inner.generate_moves(of(state)->stack, side, count);
  }
  static int make(void* state, int side, MoveRef move) {
    ++of(state)->moves_made;
    return of(state)->inner.make_move(of(state)->stack, side, move);
  }
  static void take_back(void* state, int side, MoveRef move) {
    of(state)->inner.take_back_move(of(state)->stack, side, move);
  }
  static int evaluate(void* state, int side) {
    return of(state)->inner.evaluate_position(of(state)->stack, side);
  }
  static int rank(void* state, int side, MoveRef move) {
    return of(state)->inner.rank_move(of(state)->stack, side, move);
  }
  static void read_key(void* state, uint32_t key[4]) {
    of(state)->inner.read_position_key(of(state)->stack, key);
  }
  // The optional operations are there when the inner table has them.
  static SearchOps table(const SearchOps& inner) {
    return SearchOps{push,
                     pop,
                     generate,
                     make,
                     take_back,
                     evaluate,
                     inner.rank_move != nullptr ? rank : nullptr,
                     inner.read_position_key != nullptr ? read_key : nullptr,
                     nullptr,
                     inner.rank_min_plies,
                     inner.killer_rank_bits};
  }
};

// The full search and the pruned one behind one signature; the full search needs no memory.
using Search = MoveRef (*)(const SearchOps*, void*, SearchMemory*, int, int);

inline MoveRef full_search(const SearchOps* ops, void* state, SearchMemory*, int side, int depth) {
  return search_best_move_plain(ops, state, side, depth);
}

inline MoveRef pruned_search(const SearchOps* ops, void* state, SearchMemory* memory, int side,
                             int depth) {
  return search_best_move_pruned(ops, state, memory, side, depth);
}

// Searches from the root of the computer's stack with srand(1), as every measured search does,
// and returns the moves made.
inline long count_nodes(Search search, const SearchOps& ops, ComputerPlayer* computer, int side,
                        int level) {
  CountedSearch counted{ops, &computer->stack, 0};
  const SearchOps counting = Forwarding<CountedSearch>::table(ops);
  std::srand(1);
  search(&counting, &counted, &computer->memory, side, level);
  return counted.moves_made;
}

}  // namespace node_count
