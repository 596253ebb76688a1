// The pruned search, written once over a policy of operations so that it can be compiled both
// for a table of operations (search_best_move_pruned: any game, any wrapper that counts) and for
// the game's own functions called directly (run_search), which choose and search alike. A policy
// is a small value, handed down by copy, that knows the state it works on: its functions are the
// six operations of SearchOps without the state, push_and_make_move (the same as push_position
// and make_move in turn), score_move (push, move, evaluate, take back, pop), leaf_scorer (a
// scorer of the moves of one position as score_move scores them: `score(move)`), and rank_move,
// read_position_key and note_best_move, each of the last three with a test of whether it is there
// (ranks_moves, keeps_positions, notes_best_moves); rank_min_plies, the fewest plies below a
// list's moves at which they are ranked; killer_rank_bits, the low bits of a rank that the killer
// goes above (order_key); and memory, the SearchMemory of the search.
// For ai/ only: included by search.cpp and computer_player.cpp (and by the tests of its order).
#pragma once

#include <cstdint>

#include "ai/search.h"
#include "ai/search_table.h"
#include "ai/tie_break.h"

namespace search_pruned {

// The other end of the score range, so that a window negates without overflow.
constexpr int SEARCH_BEST_SCORE = 2147483647;

// Lists up to this long are reordered inside the pruned tree; longer ones are searched as given.
constexpr int ORDERED_LIST_MAX = 16;

// Nodes with at least this many plies below their children probe every child before the real
// search; nearer the leaves the probes would cost more than the cuts they bring.
constexpr int PROBE_MIN_PLIES = 4;
// Positions with at least this many plies below them keep their bounds in the table; nearer the
// leaves a subtree costs less than looking it up (from 3 plies: 2 % more instructions, from 5:
// 2 % more).
constexpr int TABLE_MIN_PLIES = 4;

// The key of the table's best move: above every key a game's own ranking gives.
constexpr int TABLE_MOVE_KEY = 1 << 28;

// A table's own ranking costs no move, so it orders the lists from this many plies on, unless
// the table names its own start (rank_min_plies).
constexpr int RANK_MIN_PLIES = 3;

// The root's choice among its moves, shared by both searches so that they draw rand() alike: a
// better value takes over, an equal one when the tie-break says so.
inline void consider_root_move(int value, MoveRef move, int* best_value, MoveRef* best_move,
                               TieBreak tie_break) {
  if (value > *best_value) {
    *best_value = value;
    *best_move = move;
  } else if (value == *best_value) {
    if (tie_break()) *best_move = move;
  }
}

// The key of a ranked move in its list: its rank, with the killer's mark just above the rank's
// lowest `killer_bits` bits, so that the killer goes ahead of the moves that differ from it only
// in those bits and behind every move that ranks higher above them (with 0 bits, behind every
// better rank and ahead of equal ones).
inline int order_key(int rank, bool is_killer, int killer_bits) {
  return (rank >> killer_bits) * (2 << killer_bits) + (is_killer ? 1 << killer_bits : 0) +
         (rank & ((1 << killer_bits) - 1));
}

// Search orders as places in a move list: the list's own order, and for each killer place k
// that move first and the others in list order.
struct KillerOrders {
  uint8_t orders[ORDERED_LIST_MAX][ORDERED_LIST_MAX];
};

constexpr KillerOrders make_killer_orders() {
  KillerOrders table{};
  for (int killer = 0; killer < ORDERED_LIST_MAX; ++killer) {
    table.orders[killer][0] = static_cast<uint8_t>(killer);
    for (int i = 0; i < ORDERED_LIST_MAX - 1; ++i) {
      table.orders[killer][i + 1] = static_cast<uint8_t>(i < killer ? i : i + 1);
    }
  }
  return table;
}

constexpr KillerOrders KILLER_ORDERS = make_killer_orders();

// The order in which the `count` moves of `side`, whose children have `plies` plies below them,
// are searched, as places in their list; `sorted` holds it when it is made here. Each move gets a
// key: first the table's rank_move (the game's own idea of a promising move), or else what it
// wins at once and whether it keeps the turn, from a probe one ply deep, which only pays with
// plies to spare; the killer goes above the rank's lowest killer_rank_bits bits (order_key);
// equal keys keep the list order. Without keys only the killer moves to the front. The killer of
// a depth is the move that last cut a node there with the same side to move: sibling positions
// tend to fall to the same reply, so it is tried first.
template <typename Ops>
const uint8_t* order_moves(Ops ops, int side, const MoveRef* moves, int count, int plies,
                           int known_best, uint8_t* sorted) {
  const int killer = known_best >= 0             ? known_best
                     : plies < KILLER_DEPTHS / 2 ? ops.memory()->killer_slots[2 * plies + side]
                                                 : -1;
  const bool ranks = ops.ranks_moves();
  const int killer_bits = ranks ? ops.killer_rank_bits() : 0;
  if (count == 1 || (!ranks ? plies < PROBE_MIN_PLIES : plies < ops.rank_min_plies())) {
    return KILLER_ORDERS.orders[killer >= 0 && killer < count ? killer : 0];
  }
  int keys[ORDERED_LIST_MAX];
  for (int i = 0; i < count; ++i) {
    int rank;
    if (ranks) {
      rank = ops.rank_move(side, moves[i]);
    } else {
      const int next = ops.push_and_make_move(side, moves[i]);
      const int score = ops.evaluate_position(side);
      ops.take_back_move(side, moves[i]);
      ops.pop_position();
      rank = score * 2 + (next == side ? 1 : 0);
    }
    const int key = i == known_best ? TABLE_MOVE_KEY : order_key(rank, i == killer, killer_bits);
    int j = i;
    for (; j > 0 && keys[j - 1] < key; --j) {
      keys[j] = keys[j - 1];
      sorted[j] = sorted[j - 1];
    }
    keys[j] = key;
    sorted[j] = static_cast<uint8_t>(i);
  }
  return sorted;
}

// A node at the depth limit, made and scored without the window's bookkeeping: its value is
// exact whatever the window.
template <typename Ops>
int leaf_value(Ops ops, int side, MoveRef move) {
  return ops.score_move(side, move);
}

// The value, for `side`, of its move with d plies after it, searched inside the window
// (alpha, beta) and failing soft: a result at or below alpha only bounds the value from above, one
// at or above beta only from below; a result strictly inside the window is the exact value. The
// order in which children are tried changes how much is searched, never the result.
template <typename Ops>
int search_node_window(Ops ops, int side, MoveRef move, int d, int alpha, int beta) {
  // 1. Save the position and make the move.
  const int next = ops.push_and_make_move(side, move);
  int value;
  int count = 0;
  const MoveRef* moves = d != 0 ? ops.generate_moves(next, &count) : nullptr;
  if (count != 0) {
    // 2. The children are searched for `next`. When the turn passes their values change sign,
    //    and so does the window; when it stays they share this node's window.
    const bool same_side = next == side;
    int child_alpha = same_side ? alpha : -beta;
    const int child_beta = same_side ? beta : -alpha;
    // 3. A position met before with these plies below it may be proved outside the window
    //    already; otherwise its best move so far goes first.
    SearchKey key;
    const SearchTableEntry* entry = nullptr;
    const bool keeps_bounds = d >= TABLE_MIN_PLIES && ops.keeps_positions();
    if (keeps_bounds) {
      ops.read_position_key(key.words);
      entry = find_search_entry(ops.memory()->table, key, next, d);
    }
    int best = SEARCH_WORST_SCORE;
    if (entry != nullptr && entry->lower >= child_beta) {
      best = entry->lower;
    } else if (entry != nullptr && entry->upper <= child_alpha) {
      best = entry->upper;
    } else if (entry != nullptr && entry->lower == entry->upper) {
      best = entry->lower;
    } else {
      const int first_alpha = child_alpha;
      uint8_t sorted[ORDERED_LIST_MAX];
      const int known_best = entry != nullptr ? entry->best_slot : -1;
      const uint8_t* order = count <= ORDERED_LIST_MAX
                                 ? order_moves(ops, next, moves, count, d - 1, known_best, sorted)
                                 : nullptr;  // too long to reorder: searched as listed
      // 4. The best child, stopping once one reaches the child's beta: this node is then proved
      //    outside its window on the side that its caller does not care about.
      //    At the last ply the children are leaves, scored by one scorer for them all.
      const auto leaves = ops.leaf_scorer(next, d == 1);
      int best_slot = 0;
      for (int i = 0; i < count; ++i) {
        const int slot = order != nullptr ? order[i] : i;
        const int v =
            d == 1 ? leaves.score(moves[slot])
                   : search_node_window(ops, next, moves[slot], d - 1, child_alpha, child_beta);
        if (v > best) {
          best = v;
          best_slot = slot;
          if (best >= child_beta) {
            if (d - 1 < KILLER_DEPTHS / 2) ops.memory()->killer_slots[2 * (d - 1) + next] = slot;
            break;
          }
          if (best > child_alpha) child_alpha = best;
        }
      }
      if (ops.notes_best_moves() && order != nullptr && d - 1 >= ops.rank_min_plies()) {
        ops.note_best_move(next, moves[best_slot]);
      }
      // 5. What was proved: a lower bound on a cut, an upper one when nothing beat the window,
      //    the value itself in between.
      if (keeps_bounds) {
        store_search_entry(&ops.memory()->table, key, next, d,
                           best > first_alpha ? best : SEARCH_TABLE_NO_LOWER,
                           best < child_beta ? best : SEARCH_TABLE_NO_UPPER, best_slot);
      }
    }
    value = same_side ? best : -best;
  } else {
    // 6. A leaf, at the depth limit or with no move for `next`, scored for the side that moved.
    value = ops.evaluate_position(side);
  }
  // 7. Restore the position.
  ops.take_back_move(side, move);
  ops.pop_position();
  return value;
}

// The exact value of a move known to be worth at least `bound`, climbing by null windows: each
// asks only whether the value beats the bound, which cuts the most, and the bounds that every
// test proves stay in the table for the next.
template <typename Ops>
int search_upwards(Ops ops, int side, MoveRef move, int d, int bound) {
  for (;;) {
    const int v = search_node_window(ops, side, move, d, bound, bound + 1);
    if (v <= bound) return bound;  // at least and at most the bound
    bound = v;
  }
}

// The exact value of the first root move by null windows around a guess that moves towards the
// value, starting from the score right after the move: each test halves nothing but proves a
// bound, and the table keeps the work of the tests before.
template <typename Ops>
int search_first_root_move(Ops ops, int side, MoveRef move, int d) {
  int lower = SEARCH_WORST_SCORE;
  int upper = SEARCH_BEST_SCORE;
  int guess = leaf_value(ops, side, move);
  while (lower < upper) {
    const int beta = guess == lower ? guess + 1 : guess;
    guess = search_node_window(ops, side, move, d, beta - 1, beta);
    if (guess < beta) {
      upper = guess;
    } else {
      lower = guess;
    }
  }
  return guess;
}

// The root's loop, shared by both searches: the moves in list order, each valued by
// value_of(index, move, best value so far) and weighed by consider_root_move, so that both make
// the same choice with the same rand() calls. Null without a move.
template <typename Ops, typename ValueOf>
MoveRef search_root(Ops ops, int side, ValueOf value_of, TieBreak tie_break = draw_tie_break) {
  int count = 0;
  const MoveRef* moves = ops.generate_moves(side, &count);
  if (count <= 0) return nullptr;
  int best_value = SEARCH_WORST_SCORE;
  MoveRef best_move = nullptr;
  for (int i = 0; i < count; ++i) {
    consider_root_move(value_of(i, moves[i], best_value), moves[i], &best_value, &best_move,
                       tie_break);
  }
  return best_move;
}

// The pruned search's root: every root value is found exact when it can tie or beat the best so
// far, and otherwise only proved lower, which is all the choice needs.
template <typename Ops>
MoveRef search_best_move(Ops ops, int side, int depth, TieBreak tie_break = draw_tie_break) {
  SearchMemory* memory = ops.memory();
  for (int32_t& slot : memory->killer_slots) slot = -1;
  start_search_table(&memory->table);
  return search_root(
      ops, side,
      [ops, side, depth](int i, MoveRef move, int best_value) {
        if (i == 0) return search_first_root_move(ops, side, move, depth - 1);
        // A null window below the best so far: a move that fails it is proved worse; one that
        // passes is worth at least the best, and is climbed to its exact value, a tie or better.
        const int v = search_node_window(ops, side, move, depth - 1, best_value - 1, best_value);
        return v >= best_value ? search_upwards(ops, side, move, depth - 1, v) : v;
      },
      tie_break);
}

}  // namespace search_pruned
