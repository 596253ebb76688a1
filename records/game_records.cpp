#include "records/game_records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "records/line_reader.h"
#include "records/number_reader.h"
#include "settings/settings.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

const char* const MODE_WORDS[] = {"hvc", "hvh", "cvc"};

const char* side_word(Side side) { return side == Side::NORTH ? "north" : "south"; }

bool read_side(const char* value, Side* side) {
  if (std::strcmp(value, "south") == 0) {
    *side = Side::SOUTH;
  } else if (std::strcmp(value, "north") == 0) {
    *side = Side::NORTH;
  } else {
    return false;
  }
  return true;
}

bool is_date(const char* text) {
  // "YYYY-MM-DD HH:MM:SS": digits with the separators at their places.
  const char* shape = "dddd-dd-dd dd:dd:dd";
  for (int i = 0; shape[i] != '\0'; ++i) {
    if (shape[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i]) return false;
  }
  return true;
}

// One "key=value" word of a record; false for a word no record holds.
bool read_word(char* word, GameRecord* r, unsigned* seen) {
  char* equals = std::strchr(word, '=');
  if (equals == nullptr) return false;
  *equals = '\0';
  const char* key = word;
  const char* value = equals + 1;
  const int32_t total = BOARD_PITS * INIT_STONES_MAX;
  if (std::strcmp(key, "rules") == 0) {
    *seen |= 1u;
    if (std::strcmp(value, "awari") == 0)
      r->game_rules = Rules::AWARI;
    else if (std::strcmp(value, "bantoro") == 0)
      r->game_rules = Rules::BANTORO;
    else
      return false;
    return true;
  }
  if (std::strcmp(key, "seeds") == 0) {
    *seen |= 2u;
    return read_bounded_number(value, 1, INIT_STONES_MAX, &r->init_stones);
  }
  if (std::strcmp(key, "mode") == 0) {
    *seen |= 4u;
    for (int32_t m = 0; m < 3; ++m) {
      if (std::strcmp(value, MODE_WORDS[m]) == 0) {
        r->game_mode = static_cast<GameMode>(m);
        return true;
      }
    }
    return false;
  }
  if (std::strcmp(key, "level") == 0) return read_bounded_number(value, 1, 99, &r->level);
  if (std::strcmp(key, "computer") == 0) return read_side(value, &r->computer_side);
  if (std::strcmp(key, "moves") == 0) {
    *seen |= 8u;
    r->has_moves = std::strcmp(value, "-") != 0;
    return !r->has_moves ||
           parse_moves(value, std::strlen(value), r->moves, MAX_GAME_MOVES, &r->move_count);
  }
  if (std::strcmp(key, "result") == 0) {
    *seen |= 16u;
    if (std::strcmp(value, "draw") == 0) {
      r->winner = Winner::DRAW;
      return true;
    }
    Side side = Side::SOUTH;
    if (!read_side(value, &side)) return false;
    r->winner = won_by(side);
    return true;
  }
  if (std::strcmp(key, "resigned") == 0) {
    r->has_resigned = true;
    return read_side(value, &r->resigned_side);
  }
  if (std::strcmp(key, "count") == 0) {
    *seen |= 32u;
    char* dash = std::strchr(const_cast<char*>(value), '-');
    if (dash == nullptr) return false;
    *dash = '\0';
    return read_bounded_number(value, 0, total, &r->stores[side_index(Side::SOUTH)]) &&
           read_bounded_number(dash + 1, 0, total, &r->stores[side_index(Side::NORTH)]);
  }
  // A word of a later version.
  return true;
}

}  // namespace

bool format_record(const GameRecord& r, char* out, size_t size) {
  char letters[MAX_GAME_MOVES + 1] = "-";
  if (r.has_moves && !write_moves(r.moves, r.move_count, letters, sizeof letters)) return false;
  char resigned[32] = "";
  if (r.has_resigned) {
    std::snprintf(resigned, sizeof resigned, " resigned=%s", side_word(r.resigned_side));
  }
  const int32_t m = static_cast<int32_t>(r.game_mode);
  const char* mode = MODE_WORDS[m >= 0 && m < 3 ? m : 0];
  const int n = std::snprintf(
      out, size,
      "%s rules=%s seeds=%d mode=%s level=%d computer=%s moves=%s result=%s%s count=%d-%d\n",
      r.date, r.game_rules == Rules::AWARI ? "awari" : "bantoro", static_cast<int>(r.init_stones),
      mode, static_cast<int>(r.level), side_word(r.computer_side), letters,
      r.winner == Winner::DRAW ? "draw" : side_word(winning_side(r.winner)), resigned,
      static_cast<int>(r.stores[side_index(Side::SOUTH)]),
      static_cast<int>(r.stores[side_index(Side::NORTH)]));
  if (n < 0 || static_cast<size_t>(n) >= size) {
    if (size > 0) out[0] = '\0';
    return false;
  }
  return true;
}

bool parse_record(const char* line, size_t length, GameRecord* r) {
  *r = GameRecord{};
  r->level = 1;
  r->computer_side = Side::NORTH;
  char text[RECORD_LINE_SIZE];
  if (length >= sizeof text || length < 20 || std::memchr(line, '\0', length) != nullptr) {
    return false;
  }
  std::memcpy(text, line, length);
  text[length] = '\0';
  if (!is_date(text) || text[19] != ' ') return false;
  std::memcpy(r->date, text, 19);
  r->date[19] = '\0';
  unsigned seen = 0;
  char* word = text + 20;
  while (*word != '\0') {
    char* space = std::strchr(word, ' ');
    if (space != nullptr) *space = '\0';
    if (*word != '\0' && !read_word(word, r, &seen)) return false;
    if (space == nullptr) break;
    word = space + 1;
  }
  return seen == 63u;
}

uint64_t record_line_key(const char* line, size_t length) {
  uint64_t hash = UINT64_C(14695981039346656037);
  for (size_t i = 0; i < length; ++i) {
    hash ^= static_cast<unsigned char>(line[i]);
    hash *= UINT64_C(1099511628211);
  }
  return hash;
}

bool find_last_record(const char* text, size_t length, GameRecord* record, uint64_t* key) {
  // A tail of a larger file may begin inside a line: its first line is never taken.
  const bool is_tail = length >= RECORD_TAIL_BYTES;
  // The lines are cut first, which costs a search for each line end, and read from the last
  // back: the start-up asks for the last record, and only a damaged line is passed over.
  std::vector<TextLine> lines;
  LineReader reader = start_reading_lines(text, length);
  TextLine line;
  while (read_next_line(&reader, &line)) lines.push_back(line);
  const size_t first = is_tail ? 1 : 0;
  GameRecord read;
  for (size_t i = lines.size(); i > first; --i) {
    const TextLine& candidate = lines[i - 1];
    if (!parse_record(candidate.text, candidate.length, &read)) continue;
    *record = read;
    if (key != nullptr) *key = record_line_key(candidate.text, candidate.length);
    return true;
  }
  return false;
}

bool append_record_line(const char* path, const char* line, size_t length) {
  // Looked at before it is opened: a pipe, a device or a folder of that name is never opened,
  // and a file with a second name (a hard link to the player's settings, say) is never written,
  // as a record appended there would land inside that other file.
  struct stat seen;
  const bool existed = stat(path, &seen) == 0;
  if (existed && (!S_ISREG(seen.st_mode) || seen.st_nlink != 1)) return false;
  if (!existed && errno != ENOENT) return false;
  // No blocking on a pipe put there meanwhile, and nothing written into anything but a file.
  // Read too, to see how the file ends; a file the player made write-only is still appended to.
  const int flags = O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = open(path, O_RDWR | flags, 0644);
  if (fd < 0 && errno == EACCES) fd = open(path, O_WRONLY | flags, 0644);
  if (fd < 0) return false;
  // What was opened is what was looked at (or, when there was nothing, a file of one name).
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
      (existed && (info.st_dev != seen.st_dev || info.st_ino != seen.st_ino))) {
    close(fd);
    return false;
  }
  const off_t old_size = info.st_size;
  std::string text;
  if (old_size > 0) {
    char last = '\n';
    if (pread(fd, &last, 1, old_size - 1) == 1 && last != '\n') text.push_back('\n');
  }
  text.append(line, length);
  size_t done = 0;
  bool good = true;
  while (good && done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    good = n > 0;
    if (good) done += static_cast<size_t>(n);
  }
  good = good && fsync(fd) == 0;
  // A record cut short would stand in the file as a line of its own: it goes again.
  if (!good) {
    const int cut = ftruncate(fd, old_size);
    static_cast<void>(cut);
  }
  close(fd);
  return good;
}

bool read_last_record(const Storage& storage, GameRecord* record, uint64_t* key) {
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(storage, PlayerFile::GAME_RECORDS, path, sizeof path)) return false;
  FILE* stream = nullptr;
  if (!open_regular_file(path, &stream)) return false;
  bool found = false;
  // In 64-bit offsets on every build (_FILE_OFFSET_BITS): a file past 2 GB on the 32-bit console
  // is read from its end like any other.
  if (fseeko(stream, 0, SEEK_END) == 0) {
    const off_t size = ftello(stream);
    const off_t tail = static_cast<off_t>(RECORD_TAIL_BYTES);
    const off_t from = size > tail ? size - tail : 0;
    if (size >= 0 && fseeko(stream, from, SEEK_SET) == 0) {
      std::vector<char> bytes(static_cast<size_t>(size - from));
      found = std::fread(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
              find_last_record(bytes.data(), bytes.size(), record, key);
    }
  }
  std::fclose(stream);
  return found;
}
