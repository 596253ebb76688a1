// The endgame tables read whole from the data folder: 2.6 MB a rule set, once, on Master's first
// move under it.
#include "app/endgame_files.h"

#include <sys/stat.h>

#include <cstdio>

#include "ai/endgame_table.h"
#include "storage/open_file.h"

namespace {

bool read_table_file(void* context, Rules game_rules, std::vector<uint8_t>* bytes) {
  const Storage& storage = *static_cast<const Storage*>(context);
  char path[STORAGE_PATH_SIZE];
  if (!data_file_path(storage, endgame_table_name(game_rules), path, sizeof path)) return false;
  // No larger file is a table: one is never read past the size of the largest.
  const size_t largest = ENDGAME_HEADER_SIZE + endgame_position_count(ENDGAME_MAX_SEEDS);
  return read_regular_file(path, largest, bytes);
}

void say_table_unusable(void*, Rules game_rules, bool damaged) {
  std::fprintf(stderr, "bantoro: the endgame table %s is %s: Master plays without it\n",
               endgame_table_name(game_rules), damaged ? "damaged" : "missing or unreadable");
}

}  // namespace

void give_endgame_tables(ComputerPlayer* computer, const Storage* storage) {
  computer->tables.reader = read_table_file;
  computer->tables.reader_context = const_cast<Storage*>(storage);
  computer->tables.unusable = say_table_unusable;
}

bool has_endgame_table(const ComputerPlayer& computer, const Storage& storage, Rules game_rules) {
  const int index = rules_index(game_rules);
  if (computer.tables.tried[index]) return !computer.tables.files[index].empty();
  char path[STORAGE_PATH_SIZE];
  struct stat info;
  return data_file_path(storage, endgame_table_name(game_rules), path, sizeof path) &&
         is_readable_regular_file(path) && stat(path, &info) == 0 &&
         static_cast<size_t>(info.st_size) ==
             ENDGAME_HEADER_SIZE + endgame_position_count(ENDGAME_MAX_SEEDS);
}
