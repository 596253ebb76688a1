// The tally of results kept in the player's folder (tally.txt): the human's wins, draws and
// losses against the computer for each rule set and level, and apart from them the games of two
// humans and of two computers, by the side that won. Replaced carefully after every finished
// game; a damaged file is set aside as tally.txt.bad and the tally starts again.
//   bantoro_tally=2
//   last_record=9f86d081884c7d65
//   against_computer rules=awari level=3 wins=2 draws=0 losses=5
//   human_vs_human south=1 north=0 draws=0
//   computer_vs_computer south=4 north=6 draws=1
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/settings.h"

// Version 2 adds the last_record line; a version 1 file reads as one without it.
constexpr int32_t TALLY_VERSION = 2;
constexpr size_t MAX_TALLY_BYTES = 64 * 1024;
// Rows of results: the rule sets, and the levels counted from 1.
constexpr int TALLY_RULES = 2;
constexpr int TALLY_LEVELS = LEVEL_MAX;

struct Results {
  int32_t wins;
  int32_t draws;
  int32_t losses;
};

struct Tally {
  // The human's results against the computer, by rule set and level (index level - 1).
  Results against_computer[TALLY_RULES][TALLY_LEVELS];
  // By the side that won: wins are South's, losses North's.
  Results two_humans;
  Results two_computers;
  // The key of the last line of games.txt this tally counted (record_line_key): a game whose
  // record was appended and whose count a kill then cut short is counted at the next start.
  // Unknown in a tally that is new or older than the line.
  bool has_last_record;
  uint64_t last_record;
};

// What became of the tally file at start-up.
enum class TallyLoad : int32_t {
  NONE = 0,       // none yet, or read whole
  SET_ASIDE = 1,  // damaged: renamed tally.txt.bad, started again
  REFUSED = 2,    // not a file the game may read or replace: left alone
};

// The file's text; false when it does not fit.
bool format_tally(const Tally& tally, char* out, size_t size);
// Reads the file's text; false for anything damaged, cut short, of a newer version or out of
// range.
bool parse_tally(const char* text, size_t length, Tally* tally);
// Counts one finished game, `computer_side` the computer's in Human vs CPU.
void count_result(Tally* tally, const Settings& settings, Side computer_side, Winner winner);

// What the session keeps of its tally.
struct TallyKeeping {
  Tally tally;
  // The name holds something the game must not replace: nothing is written this run.
  bool is_refused;
  TallyLoad load_result;
};
