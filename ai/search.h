// A generic depth-limited negamax over a table of operations, for games in which a move may give
// the same side another turn: a value changes sign only where the side to move changes. Equal
// best values at the root are broken by draw_tie_break (one rand() call each); elsewhere the first
// of equal values wins. The search knows no game: every operation is handed the caller's state,
// the position it plays on, and the pruned search the memory it keeps between its nodes.
#pragma once

#include <cstdint>

#include "ai/search_table.h"

// An opaque reference to one move, handed out by generate_moves; null means no move.
using MoveRef = const int32_t*;

struct SearchOps {
  void (*push_position)(void* state);
  void (*pop_position)(void* state);
  const MoveRef* (*generate_moves)(void* state, int side, int* count);
  int (*make_move)(void* state, int side, MoveRef move);  // returns the side to move next
  void (*take_back_move)(void* state, int side, MoveRef move);
  int (*evaluate_position)(void* state, int side);
  // Optional: how promising the move looks, worked out without making it (higher first; up to
  // 2^27, and above that ahead of the best move the table remembers). Null: the pruned search
  // makes each move one ply deep to order them.
  int (*rank_move)(void* state, int side, MoveRef move);
  // Optional: the whole position (stores included) as four words, so that the pruned search can
  // keep the bounds it proves for a position it meets again. Null: no table.
  void (*read_position_key)(void* state, uint32_t key[4]);
  // Optional: told, at each position whose moves the pruned search ordered and searched, the
  // move that came out best or cut; for a caller that studies the search. Null: nobody asks.
  void (*note_best_move)(void* state, int side, MoveRef move);
  // With rank_move: the fewest plies below a list's moves at which the pruned search ranks the
  // list (nearer the leaves only the killer goes first). 0: the search's own choice.
  int rank_min_plies;
  // With rank_move: how many of a rank's lowest bits the move that last cut at the same depth (the
  // killer) goes above in the order, as a key that breaks the ties of the higher bits. 0: only
  // the ties of whole ranks.
  int killer_rank_bits;
};

constexpr int SEARCH_WORST_SCORE = -2147483647;

// Killer places are kept for this many depths and sides together (two places a depth, one for
// each side to move: in Bantoro a kept turn puts either side at any depth); deeper ones go
// without.
constexpr int KILLER_DEPTHS = 64;

// What the pruned search keeps between the nodes of one root call, the caller's to own; a zeroed
// record is ready, and each root call starts it afresh, so nothing crosses from one search into
// the next.
struct SearchMemory {
  // Per depth and side to move (2 * depth + side), the place in its list of the move that last
  // cut a node of that depth where that side moved.
  int32_t killer_slots[KILLER_DEPTHS];
  SearchTable table;
};

// The move the side should play, looking depth plies ahead (depth >= 1); null without a move.
// Visits every line: the reference that the pruned search is measured against.
MoveRef search_best_move_plain(const SearchOps* ops, void* state, int side, int depth);
// The value, for `side`, of its move in the current position, looking d plies further.
int search_node(const SearchOps* ops, void* state, int side, MoveRef move, int d);
// The same choice and the same rand() calls as search_best_move_plain, with alpha-beta below the root.
MoveRef search_best_move_pruned(const SearchOps* ops, void* state, SearchMemory* memory, int side,
                                int depth);
