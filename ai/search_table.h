// The pruned search's table of proved bounds: for a position, the side to move and the plies
// searched below it, the bounds its value was proved within and the move that was best or cut.
// Entries hold the whole position, so a hit is never a different position; they are kept for one
// root call only, so no bound crosses a rule set or a search depth.
#pragma once

#include <cstdint>

// The whole position as four words, as the operation table's read_position_key writes it.
struct SearchKey {
  uint32_t words[4];
};

struct SearchTableEntry {
  SearchKey key;
  int16_t lower;       // the value is at least this
  int16_t upper;       // and at most this
  uint8_t side;        // to move
  uint8_t plies;       // searched below the position
  uint8_t best_slot;   // the place in the move list of the move that was best or cut
  uint8_t generation;  // the root call that made the entry
};

// Entries in the table: a power of two. Only positions with four or more plies below them are
// kept, a few thousand in the largest level-10 search. 1 024 entries of 24 bytes (24 KB, beside
// the console's 16 KB data cache: at most a miss or two per lookup, a few thousand lookups a
// move) cost 0.6 % more instructions than 2 048 and 1 % more than 4 096; 512 cost 2.4 % more.
constexpr int SEARCH_TABLE_SIZE = 1024;
// Bounds outside every score; a stored bound that is not proved is one of these.
constexpr int SEARCH_TABLE_NO_LOWER = -32767;
constexpr int SEARCH_TABLE_NO_UPPER = 32767;

// The caller's table; a zeroed one is empty.
struct SearchTable {
  SearchTableEntry entries[SEARCH_TABLE_SIZE];
  // The root call whose entries count; 0 is never current, so a zeroed entry never matches.
  uint8_t generation;
};

// Forgets every entry: called at each root call.
void start_search_table(SearchTable* table);
// The entry of the position, side and plies, or null when the table holds none.
const SearchTableEntry* find_search_entry(const SearchTable& table, const SearchKey& key, int side,
                                          int plies);
// Records bounds proved for the position, side and plies, tightening those already held for it;
// another position in the same place is replaced.
void store_search_entry(SearchTable* table, const SearchKey& key, int side, int plies, int lower,
                        int upper, int best_slot);
