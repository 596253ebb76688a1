/*
 * Counts finished games by kind and keeps the counts in a small text file. Loading accepts the
 * file only when its version line fits and each row reads exactly as the formatters here would
 * write it; otherwise the file is renamed aside and counting starts from zero. If even that fails
 * the tally is refused, and games are counted in memory only. The same formatters serve writing
 * and checking, so a change to their wording makes files already written unreadable.
 */
#include "app/tally.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/feedback.h"
#include "app/session.h"
#include "storage/careful_replace.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

// More games than anyone plays: a count past it is no count of this game's.
constexpr int32_t MAX_COUNT = 100000000;
// Even with three nine-digit counts a row stays under 100 characters.
constexpr size_t LINE_SIZE = 128;
constexpr const char* BAD_SUFFIX = ".bad";

const char* rules_word(Rules rules) { return rules == Rules::AWARI ? "awari" : "bantoro"; }

bool is_count(int32_t n) { return n >= 0 && n <= MAX_COUNT; }
bool are_counts(const Results& r) {
  return is_count(r.wins) && is_count(r.draws) && is_count(r.losses);
}

int format_results_line(char* out, size_t size, Rules rules, int level, const Results& r) {
  return std::snprintf(out, size, "against_computer rules=%s level=%d wins=%d draws=%d losses=%d\n",
                       rules_word(rules), level, static_cast<int>(r.wins),
                       static_cast<int>(r.draws), static_cast<int>(r.losses));
}

// Here wins holds South's games and losses North's, and the draws are written last.
int format_sides_line(char* out, size_t size, const char* name, const Results& r) {
  return std::snprintf(out, size, "%s south=%d north=%d draws=%d\n", name, static_cast<int>(r.wins),
                       static_cast<int>(r.losses), static_cast<int>(r.draws));
}

// One line, with its end; false when it is none the game writes. A line read is written again
// and must come out the same, so no stray sign, space or digit passes.
bool read_tally_line(const char* line, Tally* tally) {
  char again[LINE_SIZE];
  char rules_text[16];
  int level = 0;
  int a = 0, b = 0, c = 0;
  if (std::sscanf(line, "against_computer rules=%15s level=%d wins=%d draws=%d losses=%d",
                  rules_text, &level, &a, &b, &c) == 5) {
    const bool is_awari = std::strcmp(rules_text, "awari") == 0;
    const Rules rules = is_awari ? Rules::AWARI : Rules::BANTORO;
    const Results r{a, b, c};
    // The level is checked before it is used as an index below.
    if ((!is_awari && std::strcmp(rules_text, "bantoro") != 0) || level < LEVEL_MIN ||
        level > TALLY_LEVELS || !are_counts(r))
      return false;
    format_results_line(again, sizeof again, rules, level, r);
    // A row with wins=03 scans as 3 but is written again as wins=3, so it is refused.
    if (std::strcmp(again, line) != 0) return false;
    tally->against_computer[rules_index(rules)][level - 1] = r;
    return true;
  }
  for (int which = 0; which < 2; ++which) {
    const char* name = which == 0 ? "human_vs_human" : "computer_vs_computer";
    char format[64];
    // The doubled percent signs survive this call as single ones, for the scan below.
    std::snprintf(format, sizeof format, "%s south=%%d north=%%d draws=%%d", name);
    if (std::sscanf(line, format, &a, &b, &c) != 3) continue;
    // The file's order is south, north, draws, but Results takes wins, draws, losses: south=3
    // north=1 draws=2 becomes {3, 2, 1}.
    const Results r{a, c, b};
    if (!are_counts(r)) return false;
    format_sides_line(again, sizeof again, name, r);
    if (std::strcmp(again, line) != 0) return false;
    (which == 0 ? tally->two_humans : tally->two_computers) = r;
    return true;
  }
  return false;
}

bool tally_paths(const Storage& storage, char* path, char* bad_path, size_t size) {
  if (!player_file_path(storage, PlayerFile::TALLY, path, size)) return false;
  const int n = std::snprintf(bad_path, size, "%s%s", path, BAD_SUFFIX);
  return n > 0 && static_cast<size_t>(n) < size;
}

}  // namespace

bool format_tally(const Tally& tally, char* out, size_t size) {
  size_t at = 0;
  int n = std::snprintf(out, size, "bantoro_tally=%d\n", static_cast<int>(TALLY_VERSION));
  if (n < 0 || static_cast<size_t>(n) >= size) return false;
  at += static_cast<size_t>(n);
  for (int rules = 0; rules < TALLY_RULES; ++rules) {
    for (int level = LEVEL_MIN; level <= TALLY_LEVELS; ++level) {
      const Results& r = tally.against_computer[rules][level - 1];
      // Only the rows played are written: a short file, and one a player can read.
      if (r.wins == 0 && r.draws == 0 && r.losses == 0) continue;
      // The index is cast straight back to Rules, so the enum's values must agree with
      // rules_index.
      n = format_results_line(out + at, size - at, static_cast<Rules>(rules), level, r);
      if (n < 0 || static_cast<size_t>(n) >= size - at) return false;
      at += static_cast<size_t>(n);
    }
  }
  // The two side rows are written even when all zero, so a tally without games still has three
  // lines.
  n = format_sides_line(out + at, size - at, "human_vs_human", tally.two_humans);
  if (n < 0 || static_cast<size_t>(n) >= size - at) return false;
  at += static_cast<size_t>(n);
  n = format_sides_line(out + at, size - at, "computer_vs_computer", tally.two_computers);
  return n >= 0 && static_cast<size_t>(n) < size - at;
}

bool parse_tally(const char* text, size_t length, Tally* tally) {
  *tally = Tally{};
  size_t at = 0;
  bool first = true;
  while (at < length) {
    const char* start = text + at;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', length - at));
    // A file cut off in the middle of a row lacks its last line feed and is refused.
    if (newline == nullptr) return false;
    const size_t n = static_cast<size_t>(newline - start) + 1;
    char line[LINE_SIZE];
    // The length counts the line feed and must leave room for the terminator. A zero byte would
    // hide the rest of the row from the string functions.
    if (n >= sizeof line || std::memchr(start, '\0', n) != nullptr) return false;
    std::memcpy(line, start, n);
    line[n] = '\0';
    at += n;
    if (first) {
      int version = 0;
      char end = 0;
      // The character after the number must be the line feed, so nothing may trail the version.
      // Lower versions from 1 up are still read.
      if (std::sscanf(line, "bantoro_tally=%d%c", &version, &end) != 2 || end != '\n' ||
          version < 1 || version > TALLY_VERSION) {
        return false;
      }
      first = false;
      continue;
    }
    if (!read_tally_line(line, tally)) return false;
  }
  // An empty text never had its version line and is refused.
  return !first;
}

void count_result(Tally* tally, const Settings& settings, int32_t computer_side, int winner) {
  Results* results = nullptr;
  bool is_south_first = true;
  if (settings.game_mode == GameMode::HUMAN_VS_COMPUTER) {
    const int rules = rules_index(settings.game_rules);
    // A level outside the table counts in the nearest row instead of indexing past it.
    const int level = settings.level < LEVEL_MIN      ? LEVEL_MIN
                      : settings.level > TALLY_LEVELS ? TALLY_LEVELS
                                                      : settings.level;
    results = &tally->against_computer[rules][level - 1];
    // Against the computer wins are the human's, whichever side they play; in the other modes they
    // are South's.
    is_south_first = false;
  } else {
    results =
        settings.game_mode == GameMode::HUMAN_VS_HUMAN ? &tally->two_humans : &tally->two_computers;
  }
  int32_t* count = nullptr;
  if (winner == DRAW) {
    count = &results->draws;
  } else if (is_south_first) {
    count = winner == SOUTH ? &results->wins : &results->losses;
  } else {
    count = winner == computer_side ? &results->losses : &results->wins;
  }
  // A count stops at the limit, since a greater one would make the whole file unreadable at the
  // next load.
  if (*count < MAX_COUNT) ++*count;
}

int32_t load_tally(Session& session) {
  TallyKeeping& keeping = session.tally;
  keeping.tally = Tally{};
  char path[STORAGE_PATH_SIZE];
  char bad_path[STORAGE_PATH_SIZE];
  if (!tally_paths(session.storage, path, bad_path, sizeof path)) {
    keeping.is_refused = true;
    return TALLY_REFUSED;
  }
  remove_interrupted_replacements(path);
  const KeptFile kept = look_at_kept_file(path);
  if (kept == KeptFile::MISSING) return TALLY_NONE;
  if (kept == KeptFile::REFUSED) {
    keeping.is_refused = true;
    return TALLY_REFUSED;
  }
  std::vector<unsigned char> bytes;
  if (read_regular_file(path, MAX_TALLY_BYTES, &bytes) &&
      parse_tally(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &keeping.tally)) {
    // A good file gives the same answer as a missing one, because the result only carries what the
    // player has to be told.
    return TALLY_NONE;
  }
  // A parse that failed partway leaves the rows it had already accepted.
  keeping.tally = Tally{};
  if (std::rename(path, bad_path) != 0) {
    // With the damaged file still in place, a later write would destroy it.
    keeping.is_refused = true;
    return TALLY_REFUSED;
  }
  return TALLY_SET_ASIDE;
}

bool count_finished_game(Session& session) {
  TallyKeeping& keeping = session.tally;
  // Counted before the refusal is looked at, so the tally page shows this game even when nothing
  // can be saved.
  count_result(&keeping.tally, session.active_settings, session.game_state.computer_side,
               game_winner(session.game_state));
  if (keeping.is_refused) return false;
  char text[4096];
  char path[STORAGE_PATH_SIZE];
  // After a failed write the count stays in memory, and the next write that succeeds includes it.
  return format_tally(keeping.tally, text, sizeof text) &&
         player_file_path(session.storage, PlayerFile::TALLY, path, sizeof path) &&
         replace_file_carefully(path, text, std::strlen(text), session.storage.replace_pause);
}
