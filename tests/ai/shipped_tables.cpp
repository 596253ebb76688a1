/*
 * Reads a rule set's endgame table from disk into one byte vector, chunk by chunk.
 */
#include "ai/shipped_tables.h"

#include <cstdio>
#include <string>

#include "ai/endgame_table.h"

std::vector<uint8_t> read_shipped_table_file(Rules game_rules) {
  const std::string path =
      std::string(BANTORO_ENDGAME_TABLES_DIR) + "/" + endgame_table_name(game_rules);
  std::vector<uint8_t> bytes;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return bytes;
  uint8_t buffer[65536];
  size_t got;
  // Appends just the bytes got, so a short last chunk brings in no stale buffer contents.
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(in);
  return bytes;
}
