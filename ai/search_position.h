// The compact position the search plays on, twelve pits and two stores in sixteen bytes, and the
// stack of them that one search climbs: a copy pushed before each move, abandoned by the pop.
// The pits are read and written as whole words; the move lists are ready-made for every set of
// non-empty pits. What is needed at every node is inline here, so that the search compiles it in.
#pragma once

#include <cstdint>
#include <cstring>

#include "ai/search.h"
#include "game/game_state.h"

// Word-aligned, so that the moves read and write the pits as whole words even on the console's
// ARM cores, which cannot load a word from an address that is not a multiple of four: there an
// unaligned record costs a call to memcpy for every word.
struct alignas(4) SearchPosition {
  uint8_t rows[2][6];  // rows[side][k]: row index 0 next to the owner's store, 5 farthest
  uint8_t stores[2];
};

static_assert(sizeof(SearchPosition) == 16,
              "the record is twelve pits and two stores, word-aligned");

constexpr int SEARCH_STACK_SIZE = 21;

// The positions of one search, the root at the bottom and the one being searched at `top`.
struct SearchStack {
  SearchPosition positions[SEARCH_STACK_SIZE];
  int32_t top;
};

// Copies the position into the root of the stack, both stores empty.
void init_search_stack(SearchStack* stack, const GameState& game);
inline void push_position(SearchStack* stack);
inline void pop_position(SearchStack* stack) { --stack->top; }
// The moves of `side` in the position on top, from the pit beside its store outwards; null and
// a count of 0 when its row is empty. The lists are constant, so each stays valid while deeper
// positions take theirs.
inline const MoveRef* generate_moves(const SearchStack& stack, int side, int* count);
// The record on top of the stack, its two unused bytes zero, as the search table's key.
inline void read_position_key(const SearchStack& stack, uint32_t key[4]);

// --- The record as words ---------------------------------------------------------------------
//
// The search copies a record at every node and changes it at once, so the pits are added and
// written as whole words (eight bytes and four) and a store as the two-byte pair, the widths in
// which the copy reads them: a read that matches the last write takes its bytes straight from
// it. Single pits are only read, except by the rarer captures. For ai/ only.
namespace position_words {

// The twelve pits as two words, bytes in memory order: rows[0][0..5] and rows[1][0..1] in the
// first, rows[1][2..5] in the second. A pit is numbered 6 * row + row index, as in memory.
struct PitWords {
  uint64_t low;
  uint32_t high;
};

// Where the words lie in the record: the pits' two and the stores' pair.
constexpr int LOW_WORD_AT = 0;
constexpr int HIGH_WORD_AT = 8;
constexpr int STORES_AT = 12;

// The bit position of byte i of a word of `width` bytes, as memcpy lays memory into it.
constexpr int byte_shift(int i, int width) {
  return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 8 * i : 8 * (width - 1 - i);
}

// The record's bytes with the word alignment its type promises. The compiler sees it in an array
// of its own, not in a record it is handed by pointer; without it the console's cores, which
// cannot load a word from just any address, copy every word through a call to memcpy.
inline const uint8_t* bytes_of(const SearchPosition& position) {
  return static_cast<const uint8_t*>(__builtin_assume_aligned(&position, alignof(SearchPosition)));
}

inline uint8_t* bytes_of(SearchPosition* position) {
  return static_cast<uint8_t*>(__builtin_assume_aligned(position, alignof(SearchPosition)));
}

inline PitWords load_pits(const SearchPosition& position) {
  PitWords pits;
  std::memcpy(&pits.low, bytes_of(position) + LOW_WORD_AT, sizeof pits.low);
  std::memcpy(&pits.high, bytes_of(position) + HIGH_WORD_AT, sizeof pits.high);
  return pits;
}

inline void store_pits(SearchPosition* position, const PitWords& pits) {
  std::memcpy(bytes_of(position) + LOW_WORD_AT, &pits.low, sizeof pits.low);
  std::memcpy(bytes_of(position) + HIGH_WORD_AT, &pits.high, sizeof pits.high);
}

// The two stores as the pair they are stored as.
inline uint16_t load_stores(const SearchPosition& position) {
  uint16_t stores;
  std::memcpy(&stores, bytes_of(position) + STORES_AT, sizeof stores);
  return stores;
}

inline void store_stores(SearchPosition* position, uint16_t stores) {
  std::memcpy(bytes_of(position) + STORES_AT, &stores, sizeof stores);
}

// Adds to one side's store, which wraps as the 8-bit count it is.
inline uint16_t add_to_stores(uint16_t stores, int side, int seeds) {
  const int shift = byte_shift(side, 2);
  const uint16_t count = static_cast<uint8_t>((stores >> shift) + seeds);
  return static_cast<uint16_t>((stores & ~(0xff << shift)) | (count << shift));
}

inline void add_to_store(SearchPosition* position, int side, int seeds) {
  store_stores(position, add_to_stores(load_stores(*position), side, seeds));
}

// The moves of every set of non-empty pits (bit k for row index k), in ascending row index, as
// references to the row indexes.
struct MoveList {
  MoveRef refs[ROW_PITS];
  int32_t count;
};

struct MoveListTable {
  MoveList lists[1 << ROW_PITS];
};

// The constant tables that the inline code of ai/ reads at every node are each defined in one
// source file and declared hidden, the program's own, so that its position-independent code (as
// Debian builds it) addresses them directly. As plain externs, every read on the console's cores
// would first fetch the table's address from the global offset table: 12 % more instructions.
[[gnu::visibility("hidden")]] extern const MoveListTable MOVE_LISTS;

}  // namespace position_words

inline void push_position(SearchStack* stack) {
  using namespace position_words;
  // Copied in the widths that the moves write, so the copy never waits on a write.
  const SearchPosition& from = stack->positions[stack->top];
  SearchPosition* to = &stack->positions[stack->top + 1];
  store_pits(to, load_pits(from));
  store_stores(to, load_stores(from));
  ++stack->top;
}

inline const MoveRef* generate_moves(const SearchStack& stack, int side, int* count) {
  using namespace position_words;
  // The row's non-empty pits as a bit set pick a ready list: no branch per pit to mispredict.
#if UINTPTR_MAX > 0xFFFFFFFFu && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // With 64-bit words the row is tested in the words the move has just written, all six pits at
  // once, instead of read back byte by byte (a wait for each byte on x86). The console's 32-bit
  // cores would pay more for the 64-bit arithmetic than for the six bytes.
  const PitWords pits = load_pits(stack.positions[stack.top]);
  const uint64_t row =
      side == side_index(Side::SOUTH) ? pits.low : (pits.low >> 48) | (uint64_t{pits.high} << 16);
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

inline void read_position_key(const SearchStack& stack, uint32_t key[4]) {
  static_assert(sizeof(SearchPosition) == 4 * sizeof(uint32_t), "the record is the key");
  std::memcpy(key, position_words::bytes_of(stack.positions[stack.top]), sizeof(SearchPosition));
}
