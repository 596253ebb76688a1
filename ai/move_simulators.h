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
// The seeds the move would win at once, doubled, plus one when it would keep the turn; the
// position is only read.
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
};

struct SowingTable {
  PitWords keep[2][ROW_PITS];  // every pit but the origin, which is emptied first
  SowingStep steps[2][ROW_PITS][PIT_COUNTS];
};

[[gnu::visibility("hidden")]] extern const SowingTable BANTORO_SOWINGS;
[[gnu::visibility("hidden")]] extern const SowingTable AWARI_SOWINGS;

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
    } else if (last / ROW_PITS == side && byte_of(pits, last) == 1) {
      const int facing_pit = ROW_PITS * (1 - side) + ROW_PITS - 1 - last % ROW_PITS;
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
    if (step.last_pit / ROW_PITS != side) {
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

// The sowings of make_move_bantoro and make_move_awari, done on a copy of the pits in registers:
// what the store gains and what the last seed takes, nothing written.
inline int rank_move_bantoro(const SearchStack& stack, int side, MoveRef move) {
  using namespace move_simulation;
  const SearchPosition& position = stack.positions[stack.top];
  const int origin = *move;
  const int seeds = position.rows[side][origin];
  if (static_cast<unsigned>(seeds - 1) >= unsigned{MAX_SEEDS}) return 0;
  const SowingStep& step = BANTORO_SOWINGS.steps[side][origin][seeds];
  const int last = step.last_pit;
  if (last == IN_STORE) return 2 * step.store_gain + 1;
  int gain = step.store_gain;
  if (last / ROW_PITS == side) {
    PitWords pits = load_pits(position);
    sow(&pits, BANTORO_SOWINGS.keep[side][origin], step);
    if (byte_of(pits, last) == 1) {
      const int facing = byte_of(pits, ROW_PITS * (1 - side) + ROW_PITS - 1 - last % ROW_PITS);
      if (facing != 0) gain += facing + 1;
    }
  }
  return 2 * gain;
}

inline int rank_move_awari(const SearchStack& stack, int side, MoveRef move) {
  using namespace move_simulation;
  const SearchPosition& position = stack.positions[stack.top];
  const int origin = *move;
  const int seeds = position.rows[side][origin];
  if (static_cast<unsigned>(seeds - 1) >= unsigned{MAX_SEEDS}) return 0;
  const SowingStep& step = AWARI_SOWINGS.steps[side][origin][seeds];
  int gain = 0;
  if (step.last_pit / ROW_PITS != side) {
    PitWords pits = load_pits(position);
    sow(&pits, AWARI_SOWINGS.keep[side][origin], step);
    for (int pit = step.last_pit; pit < ROW_PITS * (1 - side) + ROW_PITS; ++pit) {
      const int count = byte_of(pits, pit);
      if (count != 2 && count != 3) break;
      gain += count;
    }
  }
  return 2 * gain;
}

// Nothing to undo: the pop abandons the record the move changed.
inline void take_back_move(SearchStack*, int, MoveRef) {}
