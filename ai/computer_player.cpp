// The computer player: compact copies of the board on a fixed stack, the two rule sets simulated
// on them, the search's score, and the move the computer chooses for a position it is given.
#include "ai/computer_player.h"

#include <cstddef>
#include <cstring>

#include "ai/search_pruned.h"
#include "game/game_state.h"

namespace {

// The row indexes that the move references point at.
constexpr int32_t ROW_INDEXES[ROW_PITS] = {0, 1, 2, 3, 4, 5};

// The moves of every set of non-empty pits (bit k for row index k), in ascending row index, as
// references into ROW_INDEXES: constant lists that stay valid while deeper levels take theirs.
struct MoveList {
  MoveRef refs[ROW_PITS];
  int32_t count;
};

struct MoveListTable {
  MoveList lists[1 << ROW_PITS];
};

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

constexpr MoveListTable MOVE_LISTS = make_move_lists();

// --- Sowings worked out in advance -----------------------------------------------------------
//
// One sowing reaches the pits (and, in Bantoro, the mover's store) in a fixed cycle: slot t
// receives seed t + 1, t + 1 + cycle, and so on. Bantoro's cycle is the twelve pits and the
// store; Awari's the eleven pits other than the origin. So what a pit gains, what the store
// gains and where the last seed falls depend only on the side, the origin and the seeds, and a
// table holds them for every count a pit can hold.
//
// The search copies a record at every node and changes it at once, so the pits are added and
// written as whole words (eight bytes and four) and a store as the two-byte pair, the widths in
// which the copy reads them: a read that matches the last write takes its bytes straight from
// it. Single pits are only read, except by the rarer captures.

constexpr int BANTORO_CYCLE = 13;
constexpr int AWARI_CYCLE = 11;
// At most 8 seeds start in each of the twelve pits, so no pit ever holds more than 96.
constexpr int MAX_SEEDS = 8 * BOARD_PITS;
constexpr int PIT_COUNTS = MAX_SEEDS + 1;
constexpr uint8_t IN_STORE = BOARD_PITS;  // the mover's store, counted after the pits

// The twelve pits as two words, bytes in memory order: rows[0][0..5] and rows[1][0..1] in the
// first, rows[1][2..5] in the second. A pit is numbered 6 * row + row index, as in memory.
struct PitWords {
  uint64_t low;
  uint32_t high;
};

static_assert(sizeof(SearchPosition) == 16,
              "the record is twelve pits and two stores, word-aligned");

// The bit position of byte i of a word of `width` bytes, as memcpy lays memory into it.
constexpr int byte_shift(int i, int width) {
  return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 8 * i : 8 * (width - 1 - i);
}

constexpr void add_to_pit_word(PitWords* words, int pit, int count) {
  if (pit < 8) {
    words->low += uint64_t{static_cast<uint8_t>(count)} << byte_shift(pit, 8);
  } else {
    words->high += uint32_t{static_cast<uint8_t>(count)} << byte_shift(pit - 8, 4);
  }
}

// Where each pit's byte lies in the words.
struct PitPlaces {
  uint8_t in_high[BOARD_PITS];
  uint8_t shift[BOARD_PITS];
};

constexpr PitPlaces make_pit_places() {
  PitPlaces places{};
  for (int pit = 0; pit < BOARD_PITS; ++pit) {
    places.in_high[pit] = pit < 8 ? 0 : 1;
    places.shift[pit] = static_cast<uint8_t>(pit < 8 ? byte_shift(pit, 8) : byte_shift(pit - 8, 4));
  }
  return places;
}

constexpr PitPlaces PIT_PLACES = make_pit_places();

int byte_of(const PitWords& pits, int pit) {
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

// Walks one cycle as the seeds go: down the rows from the origin, the mover's store between its
// own row and the opponent's (Bantoro), the origin skipped (Awari); then counts the laps.
constexpr SowingTable make_sowing_table(int cycle) {
  SowingTable table{};
  for (int side = 0; side < 2; ++side) {
    for (int origin = 0; origin < ROW_PITS; ++origin) {
      uint8_t slots[BANTORO_CYCLE] = {};  // the pit of each slot, or IN_STORE
      int row = side;
      int index = origin;
      for (int t = 0; t < cycle;) {
        if (--index < 0) {
          if (cycle == BANTORO_CYCLE && row == side) slots[t++] = IN_STORE;
          row = 1 - row;
          index = ROW_PITS - 1;
        }
        if (cycle == AWARI_CYCLE && row == side && index == origin) continue;
        slots[t++] = static_cast<uint8_t>(ROW_PITS * row + index);
      }
      const int origin_pit = ROW_PITS * side + origin;
      table.keep[side][origin] =
          origin_pit < 8
              ? PitWords{~(uint64_t{0xff} << byte_shift(origin_pit, 8)), ~uint32_t{0}}
              : PitWords{~uint64_t{0}, ~(uint32_t{0xff} << byte_shift(origin_pit - 8, 4))};
      for (int seeds = 1; seeds < PIT_COUNTS; ++seeds) {
        SowingStep& step = table.steps[side][origin][seeds];
        int store_gain = 0;
        PitWords gains{0, 0};
        for (int t = 0; t < cycle; ++t) {
          const int gain = seeds / cycle + (t < seeds % cycle ? 1 : 0);
          if (slots[t] == IN_STORE) {
            store_gain = gain;
          } else {
            add_to_pit_word(&gains, slots[t], gain);
          }
        }
        step.gains_low = gains.low;
        step.gains_high = gains.high;
        step.store_gain = static_cast<uint8_t>(store_gain);
        step.last_pit = slots[(seeds - 1) % cycle];
      }
    }
  }
  return table;
}

constexpr SowingTable BANTORO_SOWINGS = make_sowing_table(BANTORO_CYCLE);
constexpr SowingTable AWARI_SOWINGS = make_sowing_table(AWARI_CYCLE);

// Adds byte by byte, each count wrapping on its own as an 8-bit value.
template <typename Word>
Word add_bytes(Word a, Word b) {
  const Word high_bits = static_cast<Word>(0x8080808080808080ull);
  return ((a & ~high_bits) + (b & ~high_bits)) ^ ((a ^ b) & high_bits);
}

// South's row as the first six bytes of the low word; North's the last two and the high word.
constexpr uint64_t make_row_mask(int side) {
  uint64_t mask = 0;
  for (int pit = ROW_PITS * side; pit < ROW_PITS * side + ROW_PITS && pit < 8; ++pit) {
    mask |= uint64_t{0xff} << byte_shift(pit, 8);
  }
  return mask;
}
constexpr uint64_t ROW_MASK_LOW[2] = {make_row_mask(SOUTH), make_row_mask(NORTH)};

// Where the words lie in the record: the pits' two and the stores' pair.
constexpr int LOW_WORD_AT = 0;
constexpr int HIGH_WORD_AT = 8;
constexpr int STORES_AT = 12;
static_assert(offsetof(SearchPosition, rows) == LOW_WORD_AT &&
                  offsetof(SearchPosition, stores) == STORES_AT,
              "the pits' words, then the stores");

// The record's bytes with the word alignment its type promises. The compiler sees it in an array
// of its own, not in a record it is handed by pointer; without it the console's cores, which
// cannot load a word from just any address, copy every word through a call to memcpy.
const uint8_t* bytes_of(const SearchPosition& position) {
  return static_cast<const uint8_t*>(__builtin_assume_aligned(&position, alignof(SearchPosition)));
}

uint8_t* bytes_of(SearchPosition* position) {
  return static_cast<uint8_t*>(__builtin_assume_aligned(position, alignof(SearchPosition)));
}

PitWords load_pits(const SearchPosition& position) {
  PitWords pits;
  std::memcpy(&pits.low, bytes_of(position) + LOW_WORD_AT, sizeof pits.low);
  std::memcpy(&pits.high, bytes_of(position) + HIGH_WORD_AT, sizeof pits.high);
  return pits;
}

void store_pits(SearchPosition* position, const PitWords& pits) {
  std::memcpy(bytes_of(position) + LOW_WORD_AT, &pits.low, sizeof pits.low);
  std::memcpy(bytes_of(position) + HIGH_WORD_AT, &pits.high, sizeof pits.high);
}

// Empties the origin and adds the seeds of its sowing to all the pits at once.
void sow(PitWords* pits, const PitWords& keep, const SowingStep& step) {
  pits->low = add_bytes(pits->low & keep.low, step.gains_low);
  pits->high = add_bytes(pits->high & keep.high, step.gains_high);
}

// The two stores as the pair they are stored as.
uint16_t load_stores(const SearchPosition& position) {
  uint16_t stores;
  std::memcpy(&stores, bytes_of(position) + STORES_AT, sizeof stores);
  return stores;
}

void store_stores(SearchPosition* position, uint16_t stores) {
  std::memcpy(bytes_of(position) + STORES_AT, &stores, sizeof stores);
}

// Adds to one side's store, which wraps as the 8-bit count it is.
uint16_t add_to_stores(uint16_t stores, int side, int seeds) {
  const int shift = byte_shift(side, 2);
  const uint16_t count = static_cast<uint8_t>((stores >> shift) + seeds);
  return static_cast<uint16_t>((stores & ~(0xff << shift)) | (count << shift));
}

void add_to_store(SearchPosition* position, int side, int seeds) {
  store_stores(position, add_to_stores(load_stores(*position), side, seeds));
}

// For each pit, the words with that pit's byte cleared and every other byte kept.
struct PitClears {
  PitWords clear[BOARD_PITS];
};

constexpr PitClears make_pit_clears() {
  PitClears clears{};
  for (int pit = 0; pit < BOARD_PITS; ++pit) {
    clears.clear[pit] = pit < 8
                            ? PitWords{~(uint64_t{0xff} << byte_shift(pit, 8)), ~uint32_t{0}}
                            : PitWords{~uint64_t{0}, ~(uint32_t{0xff} << byte_shift(pit - 8, 4))};
  }
  return clears;
}

constexpr PitClears PIT_CLEARS = make_pit_clears();

void clear_pit(PitWords* pits, int pit) {
  pits->low &= PIT_CLEARS.clear[pit].low;
  pits->high &= PIT_CLEARS.clear[pit].high;
}

// Bantoro: the seeds run down the rows, one drops into the mover's own store on the way from its
// row to the opponent's, a last seed in that store keeps the turn, and a last seed in an empty
// pit of the mover's row takes itself and the facing pit when that pit holds seeds. The origin
// is not skipped: a thirteenth seed lands in it again. The move of `from`, written to `to`
// (which may be the same record: everything is read before anything is written); returns the
// side to move next.
int sow_bantoro(const SearchPosition& from, SearchPosition* to, int side, int origin) {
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
int sow_awari(const SearchPosition& from, SearchPosition* to, int side, int origin) {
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

// The store difference for `side` in the record. A line that has reached a row without seeds
// ends here: each row's seeds go to its owner's store before the score is taken.
int score_position(SearchPosition* position, int side) {
  // 1. Whether a row is empty, read from the two words the pits lie in.
  const PitWords pits = load_pits(*position);
  const uint64_t south_row = pits.low & ROW_MASK_LOW[SOUTH];
  const uint64_t north_row = (pits.low & ROW_MASK_LOW[NORTH]) | pits.high;
  // 2. Only then the seeds are counted and swept, which the game's end alone needs.
  if (south_row == 0 || north_row == 0) {
    int sums[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      for (int k = 0; k < ROW_PITS; ++k) sums[s] += position->rows[s][k];
    }
    add_to_store(position, SOUTH, sums[SOUTH]);
    add_to_store(position, NORTH, sums[NORTH]);
    store_pits(position, PitWords{0, 0});
  }
  return int{position->stores[side]} - int{position->stores[1 - side]};
}

}  // namespace

void init_search_stack(SearchStack* stack, const GameState& game) {
  // Every record zeroed, so that the two bytes no move writes are zero in every key.
  std::memset(stack->positions, 0, sizeof stack->positions);
  stack->top = 0;
  // The search counts only what is won from here on, so its stores start empty.
  SearchPosition& root = stack->positions[0];
  for (int k = 0; k < ROW_PITS; ++k) {
    root.rows[SOUTH][k] = static_cast<uint8_t>(game.pits[ROW_PITS - 1 - k]);
    root.rows[NORTH][k] = static_cast<uint8_t>(game.pits[LAST_PIT - k]);
  }
}

void push_position(SearchStack* stack) {
  // Copied in the widths that the moves write, so the copy never waits on a write.
  const SearchPosition& from = stack->positions[stack->top];
  SearchPosition* to = &stack->positions[stack->top + 1];
  store_pits(to, load_pits(from));
  store_stores(to, load_stores(from));
  ++stack->top;
}

void pop_position(SearchStack* stack) { --stack->top; }

const MoveRef* generate_moves(const SearchStack& stack, int side, int* count) {
  // The row's non-empty pits as a bit set pick a ready list: no branch per pit to mispredict.
#if UINTPTR_MAX > 0xFFFFFFFFu && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // With 64-bit words the row is tested in the words the move has just written, all six pits at
  // once, instead of read back byte by byte (a wait for each byte on x86). The console's 32-bit
  // cores would pay more for the 64-bit arithmetic than for the six bytes.
  const PitWords pits = load_pits(stack.positions[stack.top]);
  const uint64_t row = side == SOUTH ? pits.low : (pits.low >> 48) | (uint64_t{pits.high} << 16);
  constexpr uint64_t LOW_BITS = 0x7f7f7f7f7f7fULL;  // of each of the six bytes
  const uint64_t nonzero = (((row & LOW_BITS) + LOW_BITS) | row) & 0x808080808080ULL;
  // The six high bits gathered into bits 56..61 by one multiplication.
  const int occupied = static_cast<int>((((nonzero >> 7) * 0x0102040810204080ULL) >> 56) & 63);
#else
  const uint8_t* row = stack.positions[stack.top].rows[side];
  int occupied = 0;
  for (int k = 0; k < ROW_PITS; ++k) occupied |= (row[k] != 0 ? 1 : 0) << k;
#endif
  const MoveList& list = MOVE_LISTS.lists[occupied];
  *count = list.count;
  return list.count != 0 ? list.refs : nullptr;
}

// The moves change the record on top of the stack.
int make_move_bantoro(SearchStack* stack, int side, MoveRef move) {
  SearchPosition& position = stack->positions[stack->top];
  return sow_bantoro(position, &position, side, *move);
}

int make_move_awari(SearchStack* stack, int side, MoveRef move) {
  SearchPosition& position = stack->positions[stack->top];
  return sow_awari(position, &position, side, *move);
}

// push_position and a move in one: the parent record is read once and the child written once.
int push_and_make_move_bantoro(SearchStack* stack, int side, MoveRef move) {
  const SearchPosition& from = stack->positions[stack->top];
  ++stack->top;
  return sow_bantoro(from, &stack->positions[stack->top], side, *move);
}

int push_and_make_move_awari(SearchStack* stack, int side, MoveRef move) {
  const SearchPosition& from = stack->positions[stack->top];
  ++stack->top;
  return sow_awari(from, &stack->positions[stack->top], side, *move);
}

// The sowings of make_move_bantoro and make_move_awari, done on a copy of the pits in registers:
// what the store gains and what the last seed takes, nothing written.
int rank_move_bantoro(const SearchStack& stack, int side, MoveRef move) {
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

int rank_move_awari(const SearchStack& stack, int side, MoveRef move) {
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
void take_back_move(SearchStack*, int, MoveRef) {}

// The store difference for `side`. A line that has reached a row without seeds ends here: each
// row's seeds go to its owner's store before the score is taken.
int evaluate_position(SearchStack* stack, int side) {
  return score_position(&stack->positions[stack->top], side);
}

// A leaf made in a record of its own on the side, never on the stack: nothing to push or pop.
int score_move_bantoro(const SearchStack& stack, int side, MoveRef move) {
  SearchPosition child;
  sow_bantoro(stack.positions[stack.top], &child, side, *move);
  return score_position(&child, side);
}

int score_move_awari(const SearchStack& stack, int side, MoveRef move) {
  SearchPosition child;
  sow_awari(stack.positions[stack.top], &child, side, *move);
  return score_position(&child, side);
}

void read_position_key(const SearchStack& stack, uint32_t key[4]) {
  static_assert(sizeof(SearchPosition) == 4 * sizeof(uint32_t), "the record is the key");
  std::memcpy(key, bytes_of(stack.positions[stack.top]), sizeof(SearchPosition));
}

namespace {

// The plies from which the search ranks each rule set's lists, measured in ARM instructions over
// the level-10 bench boards: Awari 51.9 M from 3 plies, 53.2 M from 4; Bantoro 32.7 M from 3,
// 32.3 M from 4 (its worst board, the opening with 8 a pit, 18.7 M and 18.0 M).
constexpr int AWARI_RANK_MIN_PLIES = 3;
constexpr int BANTORO_RANK_MIN_PLIES = 4;

// The operations on the SearchStack that the table's state points at.
SearchStack* stack_of(void* state) { return static_cast<SearchStack*>(state); }

void push_on(void* state) { push_position(stack_of(state)); }
void pop_on(void* state) { pop_position(stack_of(state)); }
const MoveRef* generate_on(void* state, int side, int* count) {
  return generate_moves(*stack_of(state), side, count);
}
template <int (*MAKE_MOVE)(SearchStack*, int, MoveRef)>
int make_on(void* state, int side, MoveRef move) {
  return MAKE_MOVE(stack_of(state), side, move);
}
void take_back_on(void* state, int side, MoveRef move) {
  take_back_move(stack_of(state), side, move);
}
int evaluate_on(void* state, int side) { return evaluate_position(stack_of(state), side); }
template <int (*RANK_MOVE)(const SearchStack&, int, MoveRef)>
int rank_on(void* state, int side, MoveRef move) {
  return RANK_MOVE(*stack_of(state), side, move);
}
void read_key_on(void* state, uint32_t key[4]) { read_position_key(*stack_of(state), key); }

// One table per rule set, differing only in the move simulator.
constexpr int RULE_SETS = 2;
const SearchOps RULE_SET_OPS[RULE_SETS] = {
    {push_on, pop_on, generate_on, make_on<make_move_awari>, take_back_on, evaluate_on,
     rank_on<rank_move_awari>, read_key_on, nullptr, AWARI_RANK_MIN_PLIES},
    {push_on, pop_on, generate_on, make_on<make_move_bantoro>, take_back_on, evaluate_on,
     rank_on<rank_move_bantoro>, read_key_on, nullptr, BANTORO_RANK_MIN_PLIES},
};

}  // namespace

// Any rule value other than Awari's plays Bantoro, as the sowing does.
SearchOps search_ops_for_rules(int game_rules) {
  return RULE_SET_OPS[game_rules == RULES_AWARI ? RULES_AWARI : RULES_BANTORO];
}

namespace {

// The game's operations called directly, so that the pruned search compiles them inline: the
// same search and the same choices as through the table, in fewer instructions.
template <int (*MAKE_MOVE)(SearchStack*, int, MoveRef),
          int (*PUSH_AND_MAKE_MOVE)(SearchStack*, int, MoveRef),
          int (*SCORE_MOVE)(const SearchStack&, int, MoveRef),
          int (*RANK_MOVE)(const SearchStack&, int, MoveRef), int RANK_MIN_PLIES>
struct GameOps {
  ComputerPlayer* computer;

  void push_position() const { ::push_position(&computer->stack); }
  void pop_position() const { ::pop_position(&computer->stack); }
  const MoveRef* generate_moves(int side, int* count) const {
    return ::generate_moves(computer->stack, side, count);
  }
  int make_move(int side, MoveRef move) const { return MAKE_MOVE(&computer->stack, side, move); }
  int push_and_make_move(int side, MoveRef move) const {
    return PUSH_AND_MAKE_MOVE(&computer->stack, side, move);
  }
  int score_move(int side, MoveRef move) const { return SCORE_MOVE(computer->stack, side, move); }
  void take_back_move(int side, MoveRef move) const {
    ::take_back_move(&computer->stack, side, move);
  }
  int evaluate_position(int side) const { return ::evaluate_position(&computer->stack, side); }
  static constexpr bool ranks_moves() { return true; }
  static constexpr int rank_min_plies() { return RANK_MIN_PLIES; }
  int rank_move(int side, MoveRef move) const { return RANK_MOVE(computer->stack, side, move); }
  static constexpr bool keeps_positions() { return true; }
  void read_position_key(uint32_t key[4]) const { ::read_position_key(computer->stack, key); }
  static constexpr bool notes_best_moves() { return false; }
  void note_best_move(int, MoveRef) const {}
  SearchMemory* memory() const { return &computer->memory; }
};

using AwariOps = GameOps<make_move_awari, push_and_make_move_awari, score_move_awari,
                         rank_move_awari, AWARI_RANK_MIN_PLIES>;
using BantoroOps = GameOps<make_move_bantoro, push_and_make_move_bantoro, score_move_bantoro,
                           rank_move_bantoro, BANTORO_RANK_MIN_PLIES>;

}  // namespace

MoveRef run_search(ComputerPlayer* computer, int side, int level, int game_rules) {
  // The settings keep the level within 1..10; whatever arrives, the depth stays inside what the
  // stack holds (depth + 1 records) and never reaches 0, which the search cannot end on.
  int depth = level;
  if (depth < 1) depth = 1;
  if (depth > SEARCH_STACK_SIZE - 1) depth = SEARCH_STACK_SIZE - 1;
  // The same search as search_best_move_pruned over this rule set's table, called directly.
  return game_rules == RULES_AWARI
             ? search_pruned::search_best_move(AwariOps{computer}, side, depth)
             : search_pruned::search_best_move(BantoroOps{computer}, side, depth);
}

int computer_choose_move(ComputerPlayer* computer, const GameState& game, int32_t game_rules,
                         int32_t level) {
  init_search_stack(&computer->stack, game);
  const int side = game.side_to_move;
  const MoveRef move = run_search(computer, side, level, game_rules);
  // No move only when the side has no seeds at all, and so nothing it may play.
  if (move == nullptr) return -1;
  // The search does not know the feeding rule: when the rules refuse its column, the game has
  // always walked on to the next columns until they accept one.
  const int column = first_playable_column(game, side == NORTH ? *move : ROW_PITS - 1 - *move);
  return column < 0 ? -1 : column_to_pit(game, column);
}
