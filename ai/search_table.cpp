// The table of proved bounds: one entry per place, the place picked by a hash of the key.
#include "ai/search_table.h"

#include <cstring>

namespace {

static_assert((SEARCH_TABLE_SIZE & (SEARCH_TABLE_SIZE - 1)) == 0, "a power of two");
static_assert(sizeof(SearchTableEntry) == 24, "six words an entry");

// Mixes the words with odd multipliers; the high bits of the product pick the place.
uint32_t place_of(const SearchKey& key, int side, int plies) {
  uint32_t h = key.words[0] * 0x9E3779B1u;
  h = (h ^ key.words[1]) * 0x85EBCA77u;
  h = (h ^ key.words[2]) * 0xC2B2AE3Du;
  h = (h ^ key.words[3] ^ static_cast<uint32_t>(side << 8 | plies)) * 0x27D4EB2Fu;
  return (h >> 16) & (SEARCH_TABLE_SIZE - 1);
}

bool is_same_key(const SearchKey& a, const SearchKey& b) {
  return ((a.words[0] ^ b.words[0]) | (a.words[1] ^ b.words[1]) | (a.words[2] ^ b.words[2]) |
          (a.words[3] ^ b.words[3])) == 0;
}

bool holds(const SearchTable& table, const SearchTableEntry& entry, const SearchKey& key, int side,
           int plies) {
  return entry.generation == table.generation && entry.side == side && entry.plies == plies &&
         is_same_key(entry.key, key);
}

}  // namespace

void start_search_table(SearchTable* table) {
  // Wrapping to 0 would revive the entries of 255 calls ago: those are cleared instead.
  if (++table->generation == 0) {
    std::memset(table->entries, 0, sizeof table->entries);
    table->generation = 1;
  }
}

const SearchTableEntry* find_search_entry(const SearchTable& table, const SearchKey& key, int side,
                                          int plies) {
  const SearchTableEntry& entry = table.entries[place_of(key, side, plies)];
  return holds(table, entry, key, side, plies) ? &entry : nullptr;
}

void store_search_entry(SearchTable* table, const SearchKey& key, int side, int plies, int lower,
                        int upper, int best_slot) {
  SearchTableEntry& entry = table->entries[place_of(key, side, plies)];
  if (holds(*table, entry, key, side, plies)) {
    // Both bounds are proved, so the tighter of each holds.
    if (entry.lower > lower) lower = entry.lower;
    if (entry.upper < upper) upper = entry.upper;
  } else {
    entry.key = key;
    entry.side = static_cast<uint8_t>(side);
    entry.plies = static_cast<uint8_t>(plies);
    entry.generation = table->generation;
  }
  entry.lower = static_cast<int16_t>(lower);
  entry.upper = static_cast<int16_t>(upper);
  entry.best_slot = static_cast<uint8_t>(best_slot);
}
