// The game's operations for the search, under either rule set: as a table for the generic
// search, whose state is a SearchStack, and as a policy that the pruned search calls directly
// (run_search), so that it compiles them inline: the same search and the same choices as through
// the table, in fewer instructions.
#pragma once

#include <cstdint>

#include "ai/evaluation.h"
#include "ai/move_simulators.h"
#include "ai/search.h"
#include "ai/search_position.h"

// The plies from which the search ranks each rule set's lists, measured in ARMv4T instructions
// on the worst of the benchmark's hard positions: Bantoro 21.1 M from 3 plies, 19.0 M from 2,
// 19.2 M from 1; Awari 17.2 M from 3, 16.5 M from 2, 19.1 M from 1. With the rows as a second key
// a ranked list cuts so much sooner that ranking pays nearer the leaves than it did.
constexpr int AWARI_RANK_MIN_PLIES = 2;
constexpr int BANTORO_RANK_MIN_PLIES = 2;

// What the killer goes above in each rule set's order: in Bantoro the rows' change (a killer
// ahead of moves that win as much and keep the turn alike, whatever they leave in the rows), in
// Awari nothing but ties (above the rows there, it cost 32 % more nodes).
constexpr int AWARI_KILLER_RANK_BITS = 0;
constexpr int BANTORO_KILLER_RANK_BITS = RANK_ROWS_BITS;

// What evaluate_position(side) would give after a move of `side` in the record on top of the
// stack, with nothing pushed or written, for every move of one position: the leaves of a last
// ply, whose scorer reads once what they share. A leaf is made in a record of its own on the
// side, never on the stack.
struct AwariLeaves {
  const SearchPosition* position;
  int side;

  static AwariLeaves of(const SearchStack& stack, int side, bool) {
    return AwariLeaves{&stack.positions[stack.top], side};
  }
  int score(MoveRef move) const {
    SearchPosition child;
    move_simulation::sow_awari(*position, &child, side, *move);
    return score_position(&child, side);
  }
};

// In Bantoro, while each row keeps seeds in two pits, a leaf's score is the stores' difference
// and what the move wins, read from the tables as rank_move_bantoro reads it: no sowing at most
// leaves.
struct BantoroLeaves {
  const SearchPosition* position;
  int side;
  int stores;  // the stores' difference for `side`, when `plain`
  bool plain;  // each row holds seeds in two pits (move_simulation::has_two_pits_in_each_row)

  // `needed`: whether the position's leaves are scored at all; else the scorer reads nothing.
  static BantoroLeaves of(const SearchStack& stack, int side, bool needed) {
    using namespace move_simulation;
    const SearchPosition& position = stack.positions[stack.top];
    if (!needed) return BantoroLeaves{&position, side, 0, false};
    return BantoroLeaves{&position, side,
                         int{position.stores[side]} - int{position.stores[1 - side]},
                         has_two_pits_in_each_row(load_pits(position))};
  }
  int score(MoveRef move) const {
    using namespace move_simulation;
    const int origin = *move;
    const int seeds = position->rows[side][origin];
    if (plain && static_cast<unsigned>(seeds - 1) < unsigned{MAX_SEEDS}) {
      const SowingStep& step = BANTORO_SOWINGS.steps[side][origin][seeds];
      int score = stores + step.store_gain;
      const int kind = BANTORO_CAPTURES.kinds[side][origin][seeds];
      const int last = step.last_pit;
      if (is_last_seed_alone(*position, kind, last)) {
        const int facing =
            bytes_of(*position)[facing_pit_of(last)] + ((kind & CAPTURE_FACING_SOWN) != 0 ? 1 : 0);
        if (facing != 0) score += facing + 1;
      }
      return score;
    }
    SearchPosition child;
    sow_bantoro(*position, &child, side, origin);
    return score_position(&child, side);
  }
};

inline int score_move_awari(const SearchStack& stack, int side, MoveRef move) {
  return AwariLeaves::of(stack, side, true).score(move);
}

inline int score_move_bantoro(const SearchStack& stack, int side, MoveRef move) {
  return BantoroLeaves::of(stack, side, true).score(move);
}

// The operation table of rule set `rules` (any value but Awari's plays Bantoro), whose state is a
// SearchStack.
SearchOps search_ops_for_rules(Rules rules);

// The rule set's operations as a policy of the pruned search (see search_pruned.h), on a record
// `Player` that holds the SearchStack `stack` the search plays on and the SearchMemory `memory`
// it keeps: one pointer, handed down the search by copy.
template <typename Player, int (*MAKE_MOVE)(SearchStack*, int, MoveRef),
          int (*PUSH_AND_MAKE_MOVE)(SearchStack*, int, MoveRef), typename Leaves,
          int (*RANK_MOVE)(const SearchStack&, int, MoveRef), int RANK_MIN_PLIES,
          int KILLER_RANK_BITS>
struct GameOps {
  Player* player;

  void push_position() const { ::push_position(&player->stack); }
  void pop_position() const { ::pop_position(&player->stack); }
  const MoveRef* generate_moves(int side, int* count) const {
    return ::generate_moves(player->stack, side, count);
  }
  int make_move(int side, MoveRef move) const { return MAKE_MOVE(&player->stack, side, move); }
  int push_and_make_move(int side, MoveRef move) const {
    return PUSH_AND_MAKE_MOVE(&player->stack, side, move);
  }
  int score_move(int side, MoveRef move) const {
    return Leaves::of(player->stack, side, true).score(move);
  }
  Leaves leaf_scorer(int side, bool needed) const {
    return Leaves::of(player->stack, side, needed);
  }
  void take_back_move(int side, MoveRef move) const {
    ::take_back_move(&player->stack, side, move);
  }
  int evaluate_position(int side) const { return ::evaluate_position(&player->stack, side); }
  static constexpr bool ranks_moves() { return true; }
  static constexpr int rank_min_plies() { return RANK_MIN_PLIES; }
  static constexpr int killer_rank_bits() { return KILLER_RANK_BITS; }
  int rank_move(int side, MoveRef move) const { return RANK_MOVE(player->stack, side, move); }
  static constexpr bool keeps_positions() { return true; }
  void read_position_key(uint32_t key[4]) const { ::read_position_key(player->stack, key); }
  static constexpr bool notes_best_moves() { return false; }
  void note_best_move(int, MoveRef) const {}
  SearchMemory* memory() const { return &player->memory; }
};

template <typename Player>
using AwariOps = GameOps<Player, make_move_awari, push_and_make_move_awari, AwariLeaves,
                         rank_move_awari, AWARI_RANK_MIN_PLIES, AWARI_KILLER_RANK_BITS>;
template <typename Player>
using BantoroOps = GameOps<Player, make_move_bantoro, push_and_make_move_bantoro, BantoroLeaves,
                           rank_move_bantoro, BANTORO_RANK_MIN_PLIES, BANTORO_KILLER_RANK_BITS>;
