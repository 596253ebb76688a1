// The generic negamax, in two forms that choose alike: the full search that visits every line,
// and an alpha-beta search that proves most lines worse without visiting them.
#include "ai/search.h"

#include <cstdint>

#include "ai/search_pruned.h"

namespace {

// One root call through a table: the operations, the state they work on, the pruned search's
// memory (none for the full search).
struct TableSearch {
  const SearchOps* ops;
  void* state;
  SearchMemory* memory;
};

// The operations of a table, as a policy of the pruned search.
struct TableOps {
  const TableSearch* search;

  void push_position() const { search->ops->push_position(search->state); }
  void pop_position() const { search->ops->pop_position(search->state); }
  const MoveRef* generate_moves(int side, int* count) const {
    return search->ops->generate_moves(search->state, side, count);
  }
  int make_move(int side, MoveRef move) const {
    return search->ops->make_move(search->state, side, move);
  }
  int push_and_make_move(int side, MoveRef move) const {
    push_position();
    return make_move(side, move);
  }
  void take_back_move(int side, MoveRef move) const {
    search->ops->take_back_move(search->state, side, move);
  }
  int score_move(int side, MoveRef move) const {
    push_position();
    make_move(side, move);
    const int value = evaluate_position(side);
    take_back_move(side, move);
    pop_position();
    return value;
  }
  int evaluate_position(int side) const {
    return search->ops->evaluate_position(search->state, side);
  }
  // The leaves of a last ply, each made and scored as score_move does.
  struct Leaves {
    const TableOps* ops;
    int side;
    int score(MoveRef move) const { return ops->score_move(side, move); }
  };
  Leaves leaf_scorer(int side, bool) const { return Leaves{this, side}; }
  bool ranks_moves() const { return search->ops->rank_move != nullptr; }
  int rank_min_plies() const {
    return search->ops->rank_min_plies > 0 ? search->ops->rank_min_plies
                                           : search_pruned::RANK_MIN_PLIES;
  }
  int killer_rank_bits() const { return search->ops->killer_rank_bits; }
  int rank_move(int side, MoveRef move) const {
    return search->ops->rank_move(search->state, side, move);
  }
  bool keeps_positions() const { return search->ops->read_position_key != nullptr; }
  void read_position_key(uint32_t key[4]) const {
    search->ops->read_position_key(search->state, key);
  }
  bool notes_best_moves() const { return search->ops->note_best_move != nullptr; }
  void note_best_move(int side, MoveRef move) const {
    search->ops->note_best_move(search->state, side, move);
  }
  SearchMemory* memory() const { return search->memory; }
};

}  // namespace

MoveRef search_best_move_plain(const SearchOps* ops, void* state, int side, int depth) {
  const TableSearch search{ops, state, nullptr};
  return search_pruned::search_root(TableOps{&search}, side,
                                    [ops, state, side, depth](int, MoveRef move, int) {
                                      return search_node(ops, state, side, move, depth - 1);
                                    });
}

int search_node(const SearchOps* ops, void* state, int side, MoveRef move, int d) {
  ops->push_position(state);
  const int next = ops->make_move(state, side, move);
  int value;
  int count = 0;
  const MoveRef* moves = d != 0 ? ops->generate_moves(state, next, &count) : nullptr;
  if (count != 0) {
    int best = SEARCH_WORST_SCORE;
    for (int i = 0; i < count; ++i) {
      const int v = search_node(ops, state, next, moves[i], d - 1);
      if (v > best) best = v;
    }
    // An extra turn continues the same side's line, so its value keeps its sign.
    value = next == side ? best : -best;
  } else {
    value = ops->evaluate_position(state, side);
  }
  ops->take_back_move(state, side, move);
  ops->pop_position(state);
  return value;
}

MoveRef search_best_move_pruned(const SearchOps* ops, void* state, SearchMemory* memory, int side,
                                int depth) {
  const TableSearch search{ops, state, memory};
  return search_pruned::search_best_move(TableOps{&search}, side, depth);
}
