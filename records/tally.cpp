#include "records/tally.h"

#include <cstdio>
#include <cstring>

#include "records/line_reader.h"
#include "records/number_reader.h"

namespace {

// More games than anyone plays: a count past it is no count of this game's.
constexpr int32_t MAX_COUNT = 100000000;
constexpr size_t LINE_SIZE = 128;

const char* rules_word(Rules rules) { return rules == Rules::AWARI ? "awari" : "bantoro"; }

int format_results_line(char* out, size_t size, Rules rules, int level, const Results& r) {
  return std::snprintf(out, size, "against_computer rules=%s level=%d wins=%d draws=%d losses=%d\n",
                       rules_word(rules), level, static_cast<int>(r.wins),
                       static_cast<int>(r.draws), static_cast<int>(r.losses));
}

int format_sides_line(char* out, size_t size, const char* name, const Results& r) {
  return std::snprintf(out, size, "%s south=%d north=%d draws=%d\n", name, static_cast<int>(r.wins),
                       static_cast<int>(r.losses), static_cast<int>(r.draws));
}

// The line's words, split at single spaces, into `words`; how many, or -1 past `max`.
int split_words(char* line, char** words, int max) {
  int count = 0;
  for (char* word = line;; ++word) {
    if (count == max) return -1;
    words[count++] = word;
    word = std::strchr(word, ' ');
    if (word == nullptr) return count;
    *word = '\0';
  }
}

// The number of a "key=value" word, as the one number reader reads it.
bool read_count(const char* word, const char* key, int32_t* value) {
  const size_t n = std::strlen(key);
  return std::strncmp(word, key, n) == 0 && word[n] == '=' &&
         read_bounded_number(word + n + 1, 0, MAX_COUNT, value);
}

// Whether `line` (without its end) is what the game wrote: `written`, with its end.
bool is_as_written(const char* written, const char* line) {
  const size_t length = std::strlen(line);
  return std::strncmp(written, line, length) == 0 && written[length] == '\n' &&
         written[length + 1] == '\0';
}

// One line, without its end; false when it is none the game writes. A line read is written
// again and must come out the same, so no stray space or leading zero passes either.
bool read_tally_line(const char* line, Tally* tally) {
  char copy[LINE_SIZE];
  std::snprintf(copy, sizeof copy, "%s", line);
  char* words[6];
  const int count = split_words(copy, words, 6);
  char again[LINE_SIZE];
  Results r{};
  if (count == 6 && std::strcmp(words[0], "against_computer") == 0) {
    const bool is_awari = std::strcmp(words[1], "rules=awari") == 0;
    const Rules rules = is_awari ? Rules::AWARI : Rules::BANTORO;
    int32_t level = 0;
    if ((!is_awari && std::strcmp(words[1], "rules=bantoro") != 0) ||
        !read_count(words[2], "level", &level) || level < LEVEL_MIN || level > TALLY_LEVELS ||
        !read_count(words[3], "wins", &r.wins) || !read_count(words[4], "draws", &r.draws) ||
        !read_count(words[5], "losses", &r.losses)) {
      return false;
    }
    format_results_line(again, sizeof again, rules, level, r);
    if (!is_as_written(again, line)) return false;
    tally->against_computer[rules_index(rules)][level - 1] = r;
    return true;
  }
  for (int which = 0; which < 2; ++which) {
    const char* name = which == 0 ? "human_vs_human" : "computer_vs_computer";
    if (count != 4 || std::strcmp(words[0], name) != 0) continue;
    if (!read_count(words[1], "south", &r.wins) || !read_count(words[2], "north", &r.losses) ||
        !read_count(words[3], "draws", &r.draws)) {
      return false;
    }
    format_sides_line(again, sizeof again, name, r);
    if (!is_as_written(again, line)) return false;
    (which == 0 ? tally->two_humans : tally->two_computers) = r;
    return true;
  }
  return false;
}

// Sixteen small hexadecimal digits, as format_tally writes a record's key, and nothing else.
bool read_record_key(const char* text, uint64_t* key) {
  uint64_t value = 0;
  int digits = 0;
  for (; text[digits] != '\0'; ++digits) {
    const char c = text[digits];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0 || digits == 16) return false;
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  if (digits != 16) return false;
  *key = value;
  return true;
}

}  // namespace

bool format_tally(const Tally& tally, char* out, size_t size) {
  size_t at = 0;
  int n = std::snprintf(out, size, "bantoro_tally=%d\n", static_cast<int>(TALLY_VERSION));
  if (n < 0 || static_cast<size_t>(n) >= size) return false;
  at += static_cast<size_t>(n);
  if (tally.has_last_record) {
    n = std::snprintf(out + at, size - at, "last_record=%016llx\n",
                      static_cast<unsigned long long>(tally.last_record));
    if (n < 0 || static_cast<size_t>(n) >= size - at) return false;
    at += static_cast<size_t>(n);
  }
  for (int rules = 0; rules < TALLY_RULES; ++rules) {
    for (int level = LEVEL_MIN; level <= TALLY_LEVELS; ++level) {
      const Results& r = tally.against_computer[rules][level - 1];
      // Only the rows played are written: a short file, and one a player can read.
      if (r.wins == 0 && r.draws == 0 && r.losses == 0) continue;
      n = format_results_line(out + at, size - at, static_cast<Rules>(rules), level, r);
      if (n < 0 || static_cast<size_t>(n) >= size - at) return false;
      at += static_cast<size_t>(n);
    }
  }
  n = format_sides_line(out + at, size - at, "human_vs_human", tally.two_humans);
  if (n < 0 || static_cast<size_t>(n) >= size - at) return false;
  at += static_cast<size_t>(n);
  n = format_sides_line(out + at, size - at, "computer_vs_computer", tally.two_computers);
  return n >= 0 && static_cast<size_t>(n) < size - at;
}

bool parse_tally(const char* text, size_t length, Tally* tally) {
  *tally = Tally{};
  LineReader reader = start_reading_lines(text, length);
  TextLine found;
  bool first = true;
  while (read_next_line(&reader, &found)) {
    char line[LINE_SIZE];
    // What an in-place save pads the old length with follows the last row.
    if (!first && is_padding_line(found)) continue;
    // A last line without its end was cut short.
    if (!found.has_end || !copy_line(found, line, sizeof line)) return false;
    if (first) {
      int32_t version = 0;
      if (std::strncmp(line, "bantoro_tally=", 14) != 0 ||
          !read_bounded_number(line + 14, 1, TALLY_VERSION, &version)) {
        return false;
      }
      first = false;
      continue;
    }
    if (std::strncmp(line, "last_record=", 12) == 0) {
      if (tally->has_last_record || !read_record_key(line + 12, &tally->last_record)) return false;
      tally->has_last_record = true;
      continue;
    }
    if (!read_tally_line(line, tally)) return false;
  }
  return !first;
}

void count_result(Tally* tally, const Settings& settings, Side computer_side, Winner winner) {
  Results* results = nullptr;
  bool is_south_first = true;
  if (settings.game_mode == GameMode::HUMAN_VS_COMPUTER) {
    const int rules = rules_index(settings.game_rules);
    const int level = settings.level < LEVEL_MIN      ? LEVEL_MIN
                      : settings.level > TALLY_LEVELS ? TALLY_LEVELS
                                                      : settings.level;
    results = &tally->against_computer[rules][level - 1];
    is_south_first = false;
  } else {
    results =
        settings.game_mode == GameMode::HUMAN_VS_HUMAN ? &tally->two_humans : &tally->two_computers;
  }
  int32_t* count = nullptr;
  if (winner == Winner::DRAW) {
    count = &results->draws;
  } else if (is_south_first) {
    count = winner == Winner::SOUTH ? &results->wins : &results->losses;
  } else {
    count = winner == won_by(computer_side) ? &results->losses : &results->wins;
  }
  if (*count < MAX_COUNT) ++*count;
}
