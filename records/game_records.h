// The record of every finished (or resigned) game, one line appended to games.txt, and the
// record read back for a review. A line is words "key=value" after the date and the time:
//   2026-12-22 13:45:07 rules=awari seeds=4 mode=hvc level=3 computer=north moves=cCdEb...
//   result=south count=25-23
// `rules` awari or bantoro; `mode` hvc (Human vs CPU), hvh or cvc; `computer` the computer's
// side in hvc; `moves` in the letters of game/record_notation.h ("-" when the game ran past
// MAX_GAME_MOVES); `result` south, north or draw; `resigned` south or north, only after a
// resignation; `count` South's store, then North's, after the final count. The file is only ever
// appended to: a line damaged by hand is passed over when read and never rewritten.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"
#include "game/record_notation.h"

struct Storage;

// Room for one record's line.
constexpr size_t RECORD_LINE_SIZE = MAX_GAME_MOVES + 256;
// How much of the file's end is read to find its last record.
constexpr size_t RECORD_TAIL_BYTES = 64 * 1024;

struct GameRecord {
  char date[20];  // "YYYY-MM-DD HH:MM:SS"
  Rules game_rules;
  int32_t init_stones;
  GameMode game_mode;
  int32_t level;
  Side computer_side;
  uint8_t moves[MAX_GAME_MOVES];
  int32_t move_count;
  bool has_moves;
  Winner winner;
  bool has_resigned;
  Side resigned_side;
  int32_t stores[2];  // by side_index
};

// The record's line, its end included; false when it does not fit.
bool format_record(const GameRecord& record, char* out, size_t size);
// Reads one line (without its end); false for anything that is not a whole record.
bool parse_record(const char* line, size_t length, GameRecord* record);
// The last whole record of the `length` bytes of a record file's end; false when none. With
// `key`, also that line's record_line_key.
bool find_last_record(const char* text, size_t length, GameRecord* record, uint64_t* key = nullptr);
// What tells one line of games.txt from another: a 64-bit FNV-1a hash of its text, its end left
// out. Two games end in the same second with the same moves only by a miracle.
uint64_t record_line_key(const char* line, size_t length);
// Appends `line` to the record file at `path`, after whatever it holds (a line cut short gets
// its end first); only a regular file of one name is opened and written (looked at first, so a
// pipe, a device or a file hard-linked to another is never opened), through a symbolic link to
// it, and a write that fails is cut back off. true when the whole line reached the medium.
bool append_record_line(const char* path, const char* line, size_t length);
// The last record of the player's file; false when there is none to read. With `key`, also that
// line's record_line_key.
bool read_last_record(const Storage& storage, GameRecord* record, uint64_t* key = nullptr);

// What the session keeps of its records between two games.
struct RecordKeeping {
  // The game last put on record (its game_number), so that an ending undone and played again is
  // recorded and counted once.
  int32_t recorded_game;
  bool record_failure_told;
  bool tally_failure_told;
};
