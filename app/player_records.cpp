#include "app/player_records.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/feedback.h"
#include "app/game_keeping.h"
#include "app/session.h"
#include "records/game_records.h"
#include "records/kept_text.h"
#include "records/tally.h"
#include "storage/careful_replace.h"
#include "storage/storage.h"

namespace {

bool take_tally(const char* text, size_t length, void* tally) {
  return parse_tally(text, length, static_cast<Tally*>(tally));
}

bool write_tally(const Session& session) {
  char text[4096];
  char path[STORAGE_PATH_SIZE];
  return format_tally(session.tally.tally, text, sizeof text) &&
         player_file_path(session.storage, PlayerFile::TALLY, path, sizeof path) &&
         replace_file_carefully(path, text, std::strlen(text), session.storage.replace_pause);
}

// A game is counted as the record says it ended: the mode, rules and level it was played at.
Settings settings_of_record(const GameRecord& record) {
  Settings settings = DEFAULT_SETTINGS;
  settings.game_mode = record.game_mode;
  settings.game_rules = record.game_rules;
  settings.level = record.level;
  return settings;
}

// Start-up: a record appended after the last one the tally counted was cut off from its count
// by a kill (or a power cut) between the two writes; it is counted now. A tally that does not
// know its last record (new, or written by an older game) is left as it is.
void finish_interrupted_count(Session& session) {
  Tally& tally = session.tally.tally;
  GameRecord record;
  uint64_t key = 0;
  if (!tally.has_last_record || !read_last_record(session.storage, &record, &key) ||
      key == tally.last_record) {
    return;
  }
  count_result(&tally, settings_of_record(record), record.computer_side, record.winner);
  tally.last_record = key;
  write_tally(session);
}

}  // namespace

TallyLoad load_tally(Session& session) {
  TallyKeeping& keeping = session.tally;
  keeping.tally = Tally{};
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(session.storage, PlayerFile::TALLY, path, sizeof path)) {
    keeping.is_refused = true;
    return TallyLoad::REFUSED;
  }
  switch (load_or_set_aside(path, MAX_TALLY_BYTES, take_tally, &keeping.tally)) {
    case KeptLoad::MISSING:
      return TallyLoad::NONE;
    case KeptLoad::LOADED:
      finish_interrupted_count(session);
      return TallyLoad::NONE;
    case KeptLoad::SET_ASIDE:
      keeping.tally = Tally{};
      return TallyLoad::SET_ASIDE;
    case KeptLoad::REFUSED:
      break;
  }
  keeping.tally = Tally{};
  keeping.is_refused = true;
  return TallyLoad::REFUSED;
}

bool count_finished_game(Session& session, const uint64_t* record_key) {
  TallyKeeping& keeping = session.tally;
  count_result(&keeping.tally, session.active_settings, session.game_state.computer_side,
               game_winner(session.game_state));
  // Only a record that reached the file is the tally's last: one that did not leaves the one
  // before it last, so a restart counts nothing twice.
  if (record_key != nullptr) {
    keeping.tally.has_last_record = true;
    keeping.tally.last_record = *record_key;
  }
  if (keeping.is_refused) return false;
  return write_tally(session);
}

void make_record(const Session& session, GameRecord* r) {
  const GameState& game = session.game_state;
  const Settings& settings = session.active_settings;
  const MoveHistory& history = session.history;
  *r = GameRecord{};
  const std::time_t now = std::time(nullptr);
  struct tm local;
  if (localtime_r(&now, &local) == nullptr ||
      std::strftime(r->date, sizeof r->date, "%Y-%m-%d %H:%M:%S", &local) == 0) {
    std::snprintf(r->date, sizeof r->date, "1970-01-01 00:00:00");
  }
  r->game_rules = settings.game_rules == Rules::AWARI ? Rules::AWARI : Rules::BANTORO;
  r->init_stones = settings.init_stones;
  r->game_mode = settings.game_mode;
  r->level = settings.level;
  r->computer_side = game.computer_side;
  r->has_moves = history.moves_lost == 0;
  if (r->has_moves) {
    r->move_count = history.moves_played;
    std::memcpy(r->moves, history.moves, static_cast<size_t>(r->move_count));
  }
  r->winner = game_winner(game);
  r->has_resigned = game.has_resigned != 0;
  r->resigned_side = game.resigned_side;
  r->stores[side_index(Side::SOUTH)] = game.stores[side_index(Side::SOUTH)];
  r->stores[side_index(Side::NORTH)] = game.stores[side_index(Side::NORTH)];
}

bool record_finished_game(const Session& session, uint64_t* key) {
  GameRecord record;
  make_record(session, &record);
  char line[RECORD_LINE_SIZE];
  char path[STORAGE_PATH_SIZE];
  if (!format_record(record, line, sizeof line) ||
      !player_file_path(session.storage, PlayerFile::GAME_RECORDS, path, sizeof path)) {
    return false;
  }
  const size_t length = std::strlen(line);
  if (!append_record_line(path, line, length)) return false;
  // The key of the line as the file holds it, its end left out.
  *key = record_line_key(line, length - 1);
  return true;
}

void keep_finished_game(Session& session) {
  RecordKeeping& records = session.records;
  if (records.recorded_game != session.game_state.game_number) {
    records.recorded_game = session.game_state.game_number;
    uint64_t key = 0;
    const bool recorded = record_finished_game(session, &key);
    if (!recorded && !records.record_failure_told) {
      records.record_failure_told = true;
      say_notice(session, Notice::RECORD_FAILED);
    }
    // The record first, then its count: a kill between the two leaves a record the next start
    // counts (finish_interrupted_count). A tally already said to be refused at start-up is not
    // said again.
    if (!count_finished_game(session, recorded ? &key : nullptr) && !records.tally_failure_told &&
        !session.tally.is_refused) {
      records.tally_failure_told = true;
      say_notice(session, Notice::TALLY_FAILED);
    }
  }
  keep_game_and_say(session);
}
