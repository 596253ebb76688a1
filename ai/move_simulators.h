// The two rule sets played on the compact position, for the search: Bantoro's sowing with its
// store on the way and its captures opposite, Awari's with the origin skipped and its chains of
// twos and threes. Every sowing is looked up in a table worked out in advance, and the pits are
// added to as whole words. Defined here, in the header, so that the search compiles the moves
// into its own loops.
#pragma once

#include <cstdint>

#include "ai/search.h"
#include "ai/search_position.h"
#include "game/game_state.h"

inline int make_move_awari(SearchStack* stack, int side, MoveRef move);
inline int make_move_bantoro(SearchStack* stack, int side, MoveRef move);
// push_position followed by the move, done as one; the same records and the same result.
inline int push_and_make_move_awari(SearchStack* stack, int side, MoveRef move);
inline int push_and_make_move_bantoro(SearchStack* stack, int side, MoveRef move);
inline void take_back_move(SearchStack* stack, int side, MoveRef move);
// How promising the move looks, the position only read (see make_rank): first whether it would
// keep the turn, then the seeds it would win at once, then how many more seeds it would leave in
// the mover's row than in the opponent's, seeds on one's own side being the ones one can still
// sow and keep (in Awari weighed with the seeds sown and the pit's place: awari_rows_key).
inline int rank_move_awari(const SearchStack& stack, int side, MoveRef move);
inline int rank_move_bantoro(const SearchStack& stack, int side, MoveRef move);

// --- Sowings worked out in advance -----------------------------------------------------------
//
// One sowing reaches the pits (and, in Bantoro, the mover's store) in a fixed cycle: slot t
// receives seed t + 1, t + 1 + cycle, and so on. Bantoro's cycle is the twelve pits and the
// store; Awari's the eleven pits other than the origin. So what a pit gains, what the store
// gains and where the last seed falls depend only on the side, the origin and the seeds, and a
// table holds them for every count a pit can hold. For ai/ only: what the moves below are made of.
namespace move_simulation {

using namespace position_words;

constexpr int BANTORO_CYCLE = 13;
constexpr int AWARI_CYCLE = 11;
// At most 8 seeds start in each of the twelve pits, so no pit ever holds more than 96.
constexpr int MAX_SEEDS = 8 * BOARD_PITS;
constexpr int PIT_COUNTS = MAX_SEEDS + 1;
constexpr uint8_t IN_STORE = BOARD_PITS;  // the mover's store, counted after the pits

// Where each pit's byte lies in the words.
struct PitPlaces {
  uint8_t in_high[BOARD_PITS];
  uint8_t shift[BOARD_PITS];
};

// Hidden, as the tables of search_position.h are.
[[gnu::visibility("hidden")]] extern const PitPlaces PIT_PLACES;

inline int byte_of(const PitWords& pits, int pit) {
  const uint64_t word = PIT_PLACES.in_high[pit] ? pits.high : pits.low;
  return static_cast<uint8_t>(word >> PIT_PLACES.shift[pit]);
}

struct SowingStep {
  uint64_t gains_low;  // the seeds each pit receives, as the two words
  uint32_t gains_high;
  uint8_t store_gain;  // the seeds the mover's store receives
  uint8_t last_pit;    // where the last seed falls; IN_STORE for the mover's store
  // The move's rank (make_rank) when its last seed takes nothing: whether it keeps the turn,
  // the seeds the store receives, and what the sowing adds to the seeds of the mover's row less
  // those of the opponent's (the origin's seeds taken up count against; in Awari as
  // awari_rows_key weighs it).
  uint16_t rank;
};

struct SowingTable {
  PitWords keep[2][ROW_PITS];  // every pit but the origin, which is emptied first
  SowingStep steps[2][ROW_PITS][PIT_COUNTS];
};

[[gnu::visibility("hidden")]] extern const SowingTable BANTORO_SOWINGS;
[[gnu::visibility("hidden")]] extern const SowingTable AWARI_SOWINGS;

// Whether a Bantoro sowing's last seed can take, read from the position before the move: it can
// only when it falls in the mover's row into a pit it reaches once, so that the pit holds that
// one seed when it held none before (or when it is the origin, emptied first: 13 seeds).
constexpr uint8_t CAPTURE_POSSIBLE = 1;
constexpr uint8_t CAPTURE_NEEDS_EMPTY = 2;  // the last pit must have been empty
constexpr uint8_t CAPTURE_FACING_SOWN = 4;  // the facing pit receives one seed of the sowing
struct CaptureTable {
  uint8_t kinds[2][ROW_PITS][PIT_COUNTS];  // 0 when the last seed can take nothing
};

[[gnu::visibility("hidden")]] extern const CaptureTable BANTORO_CAPTURES;

// Adds byte by byte, each count wrapping on its own as an 8-bit value.
template <typename Word>
Word add_bytes(Word a, Word b) {
  const Word high_bits = static_cast<Word>(0x8080808080808080ull);
  return ((a & ~high_bits) + (b & ~high_bits)) ^ ((a ^ b) & high_bits);
}

// Empties the origin and adds the seeds of its sowing to all the pits at once.
inline void sow(PitWords* pits, const PitWords& keep, const SowingStep& step) {
  pits->low = add_bytes(pits->low & keep.low, step.gains_low);
  pits->high = add_bytes(pits->high & keep.high, step.gains_high);
}

// For each pit, the words with that pit's byte cleared and every other byte kept.
struct PitClears {
  PitWords clear[BOARD_PITS];
};

[[gnu::visibility("hidden")]] extern const PitClears PIT_CLEARS;

// Whether `pit` lies in the row of `side`; never the store (IN_STORE), beyond both rows. A
// subtraction and a comparison: no division, which the console's cores do in software.
inline bool is_in_row(int pit, int side) {
  return static_cast<unsigned>(pit - ROW_PITS * side) < unsigned{ROW_PITS};
}

// The pit facing `pit`: row index k faces row index 5 - k of the other row, so in this
// numbering (6 * row + row index) pit p faces pit 11 - p.
inline int facing_pit_of(int pit) { return BOARD_PITS - 1 - pit; }

// Whether the last seed of a Bantoro sowing of capture kind `kind` (CaptureTable) falls alone in
// the mover's pit `last`, told from the position before the move.
inline bool is_last_seed_alone(const SearchPosition& before, int kind, int last) {
  return kind != 0 && ((kind & CAPTURE_NEEDS_EMPTY) == 0 || bytes_of(before)[last] == 0);
}

// Whether each row holds seeds in two pits at least. Then no Bantoro move leaves a row empty: it
// empties its origin, and a capture takes one pit of the opponent's row and the one seed that fell
// in the mover's, so a leaf after it scores its stores alone.
inline bool has_two_pits_in_each_row(const PitWords& pits) {
  constexpr uint64_t LOW_BITS = 0x7f7f7f7f7f7f7f7fULL;
  constexpr uint64_t HIGH_BITS = 0x8080808080808080ULL;
  const uint64_t low = (((pits.low & LOW_BITS) + LOW_BITS) | pits.low) & HIGH_BITS;
  const uint32_t high = (((pits.high & 0x7f7f7f7fu) + 0x7f7f7f7fu) | pits.high) & 0x80808080u;
  const uint64_t south = low & 0x808080808080ULL;
  const uint64_t north = low >> 48 | uint64_t{high} << 16;
  return (south & (south - 1)) != 0 && (north & (north - 1)) != 0;
}

inline void clear_pit(PitWords* pits, int pit) {
  pits->low &= PIT_CLEARS.clear[pit].low;
  pits->high &= PIT_CLEARS.clear[pit].high;
}

// Bantoro: the seeds run down the rows, one drops into the mover's own store on the way from its
// row to the opponent's, a last seed in that store keeps the turn, and a last seed in an empty
// pit of the mover's row takes itself and the facing pit when that pit holds seeds. The origin
// is not skipped: a thirteenth seed lands in it again. The move of `from`, written to `to`
// (which may be the same record: everything is read before anything is written); returns the
// side to move next.
// Called rather than inlined, as is sow_awari: inlined into the search's loops it left too few
// registers there, and a search took 4 to 5 % more instructions on the console's cores.
[[gnu::noinline]] inline int sow_bantoro(const SearchPosition& from, SearchPosition* to, int side,
                                         int origin) {
  PitWords pits = load_pits(from);
  uint16_t stores = load_stores(from);
  const int seeds = from.rows[side][origin];
  int next = 1 - side;
  // An empty pit is no move; more seeds than a game holds are none either, past the table.
  if (static_cast<unsigned>(seeds - 1) < unsigned{MAX_SEEDS}) {
    const SowingStep& step = BANTORO_SOWINGS.steps[side][origin][seeds];
    sow(&pits, BANTORO_SOWINGS.keep[side][origin], step);
    stores = add_to_stores(stores, side, step.store_gain);
    const int last = step.last_pit;
    if (last == IN_STORE) {
      next = side;
    } else if (is_in_row(last, side) && byte_of(pits, last) == 1) {
      const int facing_pit = facing_pit_of(last);
      const int facing = byte_of(pits, facing_pit);
      if (facing != 0) {
        stores = add_to_stores(stores, side, facing + 1);
        clear_pit(&pits, facing_pit);
        clear_pit(&pits, last);
      }
    }
  }
  store_pits(to, pits);
  store_stores(to, stores);
  return next;
}

// Awari: the emptied origin is skipped on every lap, and a last seed that makes 2 or 3 in the
// opponent's row takes that pit and then each pit sown before it that also holds 2 or 3, never
// leaving the opponent's row. The turn always passes. From and to as for sow_bantoro.
[[gnu::noinline]] inline int sow_awari(const SearchPosition& from, SearchPosition* to, int side,
                                       int origin) {
  PitWords pits = load_pits(from);
  uint16_t stores = load_stores(from);
  const int seeds = from.rows[side][origin];
  if (static_cast<unsigned>(seeds - 1) < unsigned{MAX_SEEDS}) {
    const SowingStep& step = AWARI_SOWINGS.steps[side][origin][seeds];
    sow(&pits, AWARI_SOWINGS.keep[side][origin], step);
    if (!is_in_row(step.last_pit, side)) {
      for (int pit = step.last_pit; pit < ROW_PITS * (1 - side) + ROW_PITS; ++pit) {
        const int count = byte_of(pits, pit);
        if (count != 2 && count != 3) break;
        stores = add_to_stores(stores, side, count);
        clear_pit(&pits, pit);
      }
    }
  }
  store_pits(to, pits);
  store_stores(to, stores);
  return 1 - side;
}

}  // namespace move_simulation

// The moves change the record on top of the stack.
inline int make_move_bantoro(SearchStack* stack, int side, MoveRef move) {
  SearchPosition& position = stack->positions[stack->top];
  return move_simulation::sow_bantoro(position, &position, side, *move);
}

inline int make_move_awari(SearchStack* stack, int side, MoveRef move) {
  SearchPosition& position = stack->positions[stack->top];
  return move_simulation::sow_awari(position, &position, side, *move);
}

// push_position and a move in one: the parent record is read once and the child written once.
inline int push_and_make_move_bantoro(SearchStack* stack, int side, MoveRef move) {
  const SearchPosition& from = stack->positions[stack->top];
  ++stack->top;
  return move_simulation::sow_bantoro(from, &stack->positions[stack->top], side, *move);
}

inline int push_and_make_move_awari(SearchStack* stack, int side, MoveRef move) {
  const SearchPosition& from = stack->positions[stack->top];
  ++stack->top;
  return move_simulation::sow_awari(from, &stack->positions[stack->top], side, *move);
}

// A move's rank: a kept turn above any gain, a gain above any change in the rows. Each key has
// its own bits: the rows' change (-MAX_SEEDS to MAX_SEEDS) the low byte, as an offset from
// RANK_ROWS_ZERO; the seeds won (up to MAX_SEEDS) the next seven bits; the kept turn the top one.
constexpr int RANK_ROWS_BITS = 8;
constexpr int RANK_ROWS_ZERO = 1 << (RANK_ROWS_BITS - 1);
constexpr int RANK_GAIN_BITS = 7;
constexpr int make_rank(bool keeps_turn, int gain, int rows_change) {
  return (((keeps_turn ? 1 : 0) << RANK_GAIN_BITS | gain) << RANK_ROWS_BITS) + RANK_ROWS_ZERO +
         rows_change;
}
// Awari's last key for a sowing of `seeds` from row index `origin` that changes the rows by
// `rows_change`, which there is minus twice the seeds sown into the opponent's row: those seeds
// count twice again, then each seed sown and each pit between the origin and the mover's store
// count one against, so that of two sowings that give the opponent as much the shorter one goes
// first, and of two as short the one nearer the store. Weighed so, the Awari boards took 7 % fewer
// moves and the hard positions 5 % fewer than with the rows alone. Never above zero; the longest
// sowings, which would pass the key's field, all rank at its end alike.
constexpr int awari_rows_key(int rows_change, int seeds, int origin) {
  const int key = 2 * rows_change - seeds - origin;
  return key < -RANK_ROWS_ZERO ? -RANK_ROWS_ZERO : key;
}
// What a capture of `seeds` adds to a rank: they are won, and leave the rows as `rows_change`.
constexpr int capture_rank(int seeds, int rows_change) {
  return (seeds << RANK_ROWS_BITS) + rows_change;
}

// The sowings of make_move_bantoro and make_move_awari, done on a copy of the pits in registers
// only when the last seed may take something: the rest of the rank is the sowing's, in its table.
inline int rank_move_bantoro(const SearchStack& stack, int side, MoveRef move) {
  using namespace move_simulation;
  const SearchPosition& position = stack.positions[stack.top];
  const int origin = *move;
  const int seeds = position.rows[side][origin];
  if (static_cast<unsigned>(seeds - 1) >= unsigned{MAX_SEEDS}) return 0;
  const SowingStep& step = BANTORO_SOWINGS.steps[side][origin][seeds];
  int rank = step.rank;
  const int kind = BANTORO_CAPTURES.kinds[side][origin][seeds];
  if (kind != 0) {
    // The counts before the move tell it all: the last pit receives its one seed, the facing
    // pit one or none.
    const int last = step.last_pit;
    if (is_last_seed_alone(position, kind, last)) {
      const int facing =
          bytes_of(position)[facing_pit_of(last)] + ((kind & CAPTURE_FACING_SOWN) != 0 ? 1 : 0);
      // The last seed leaves the mover's row, the facing ones the opponent's.
      if (facing != 0) rank += capture_rank(facing + 1, facing - 1);
    }
  }
  return rank;
}

inline int rank_move_awari(const SearchStack& stack, int side, MoveRef move) {
  using namespace move_simulation;
  const SearchPosition& position = stack.positions[stack.top];
  const int origin = *move;
  const int seeds = position.rows[side][origin];
  if (static_cast<unsigned>(seeds - 1) >= unsigned{MAX_SEEDS}) return 0;
  const SowingStep& step = AWARI_SOWINGS.steps[side][origin][seeds];
  int rank = step.rank;
  if (!is_in_row(step.last_pit, side)) {
    PitWords pits = load_pits(position);
    sow(&pits, AWARI_SOWINGS.keep[side][origin], step);
    int gain = 0;
    for (int pit = step.last_pit; pit < ROW_PITS * (1 - side) + ROW_PITS; ++pit) {
      const int count = byte_of(pits, pit);
      if (count != 2 && count != 3) break;
      gain += count;
    }
    rank += capture_rank(gain, gain);  // what is taken leaves the opponent's row
  }
  return rank;
}

// Nothing to undo: the pop abandons the record the move changed.
inline void take_back_move(SearchStack*, int, MoveRef) {}
