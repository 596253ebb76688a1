// The generic negamax, in two forms that choose alike: the full search that visits every line,
// and an alpha-beta search that proves most lines worse without visiting them.
#include "ai/search.h"

#include <cstdint>
#include <cstdlib>

#include "ai/search_pruned.h"
#include "ai/search_table.h"

namespace {

// The table of the latest root call; the recursion reads it from here. It stays installed after
// the call returns.
const SearchOps* installed_ops = nullptr;

// The operations of the installed table, as a policy of the pruned search.
struct TableOps {
  static void push_position() { installed_ops->push_position(); }
  static void pop_position() { installed_ops->pop_position(); }
  static const MoveRef* generate_moves(int side, int* count) {
    return installed_ops->generate_moves(side, count);
  }
  static int make_move(int side, MoveRef move) { return installed_ops->make_move(side, move); }
  static int push_and_make_move(int side, MoveRef move) {
    installed_ops->push_position();
    return installed_ops->make_move(side, move);
  }
  static void take_back_move(int side, MoveRef move) { installed_ops->take_back_move(side, move); }
  static int score_move(int side, MoveRef move) {
    installed_ops->push_position();
    installed_ops->make_move(side, move);
    const int value = installed_ops->evaluate_position(side);
    installed_ops->take_back_move(side, move);
    installed_ops->pop_position();
    return value;
  }
  static int evaluate_position(int side) { return installed_ops->evaluate_position(side); }
  static bool ranks_moves() { return installed_ops->rank_move != nullptr; }
  static int rank_min_plies() {
    return installed_ops->rank_min_plies > 0 ? installed_ops->rank_min_plies
                                             : search_pruned::RANK_MIN_PLIES;
  }
  static int rank_move(int side, MoveRef move) { return installed_ops->rank_move(side, move); }
  static bool keeps_positions() { return installed_ops->read_position_key != nullptr; }
  static void read_position_key(uint32_t key[4]) { installed_ops->read_position_key(key); }
  static bool notes_best_moves() { return installed_ops->note_best_move != nullptr; }
  static void note_best_move(int side, MoveRef move) { installed_ops->note_best_move(side, move); }
};

}  // namespace

void reset_search_state() {
  installed_ops = nullptr;
  reset_search_table();
  for (int& slot : search_pruned::killer_slots) slot = -1;
}

MoveRef search_best_move(const SearchOps* ops, int side, int depth) {
  installed_ops = ops;
  return search_pruned::search_root<TableOps>(
      side, [side, depth](int, MoveRef move, int) { return search_node(side, move, depth - 1); });
}

int search_node(int side, MoveRef move, int d) {
  installed_ops->push_position();
  const int next = installed_ops->make_move(side, move);
  int value;
  int count = 0;
  const MoveRef* moves = d != 0 ? installed_ops->generate_moves(next, &count) : nullptr;
  if (count != 0) {
    int best = SEARCH_WORST_SCORE;
    for (int i = 0; i < count; ++i) {
      const int v = search_node(next, moves[i], d - 1);
      if (v > best) best = v;
    }
    // An extra turn continues the same side's line, so its value keeps its sign.
    value = next == side ? best : -best;
  } else {
    value = installed_ops->evaluate_position(side);
  }
  installed_ops->take_back_move(side, move);
  installed_ops->pop_position();
  return value;
}

MoveRef search_best_move_pruned(const SearchOps* ops, int side, int depth) {
  installed_ops = ops;
  return search_pruned::search_best_move<TableOps>(side, depth);
}
