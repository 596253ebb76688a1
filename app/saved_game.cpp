/*
 * Reads the player's kept game back into the session, and writes the game out again when its text
 * has changed. Resuming comes first: until it has marked the keeping as started, a save does
 * nothing and reports success. Where the path cannot be used, or a damaged file cannot be moved
 * aside, the keeping is refused and later saves leave the disk alone.
 */
#include "app/saved_game.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/feedback.h"
#include "app/session.h"
#include "storage/careful_replace.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

constexpr const char* BAD_SUFFIX = ".bad";

// The path of the saved game and of its damaged copy; false when either does not fit.
bool saved_game_paths(const Storage& storage, char* path, char* bad_path, size_t size) {
  if (!player_file_path(storage, PlayerFile::SAVED_GAME, path, size)) return false;
  const int n = std::snprintf(bad_path, size, "%s%s", path, BAD_SUFFIX);
  // The call returns the length it wanted to write, so a result equal to the size already means a
  // cut name.
  return n > 0 && static_cast<size_t>(n) < size;
}

}  // namespace

int32_t resume_saved_game(Session& session) {
  GameKeeping& keeping = session.keeping;
  keeping.is_started = true;
  char path[STORAGE_PATH_SIZE];
  char bad_path[STORAGE_PATH_SIZE];
  if (!saved_game_paths(session.storage, path, bad_path, sizeof path)) {
    keeping.is_refused = true;
    return RESUME_REFUSED;
  }
  // A save cut short by a kill or a power cut left its temporary file.
  remove_interrupted_replacements(path);
  // A folder, a pipe or a device under the name is the player's, and is never opened.
  const KeptFile kept = look_at_kept_file(path);
  if (kept == KeptFile::MISSING) return RESUME_NONE;
  if (kept == KeptFile::REFUSED) {
    keeping.is_refused = true;
    return RESUME_REFUSED;
  }
  std::vector<unsigned char> bytes;
  SavedGame saved;
  bool good = read_regular_file(path, MAX_SAVE_BYTES, &bytes) &&
              parse_saved_game(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &saved);
  // The position is restored into a copy, so a failure leaves the live game as it was. The history
  // is filled in place, which is why the failure branch clears it.
  GameState game = session.game_state;
  good = good && restore_saved_game(saved, &game, &session.history);
  if (!good) {
    clear_history(&session.history);
    // Kept for the player to look at; the next save starts the file afresh.
    if (std::rename(path, bad_path) != 0) {
      // The damaged file still lies under the save's name; refusing keeps the next save from
      // replacing it.
      keeping.is_refused = true;
      return RESUME_REFUSED;
    }
    return RESUME_SET_ASIDE;
  }
  session.active_settings = saved.settings;
  session.game_state = game;
  // Remembers what the file holds, so the first save of an unchanged game writes nothing.
  std::snprintf(keeping.last_text, sizeof keeping.last_text, "%.*s", static_cast<int>(bytes.size()),
                reinterpret_cast<const char*>(bytes.data()));
  // A save with no moves known and none lost comes back as fresh, which say_resume_result passes
  // over in silence.
  return saved.moves_known > 0 || saved.moves_lost ? RESUME_DONE : RESUME_FRESH;
}

bool keep_game(Session& session) {
  GameKeeping& keeping = session.keeping;
  if (keeping.is_refused) return false;
  if (keeping.is_move_in_progress || !keeping.is_started) return true;
  char text[SAVE_TEXT_SIZE];
  if (!format_saved_game(session.active_settings, session.game_state, session.history, text,
                         sizeof text)) {
    return false;
  }
  if (std::strcmp(text, keeping.last_text) == 0) return true;
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(session.storage, PlayerFile::SAVED_GAME, path, sizeof path)) return false;
  if (!replace_file_carefully(path, text, std::strlen(text), session.storage.replace_pause)) {
    return false;
  }
  // Updated only once the file is replaced, so a failed write is tried again at the next call.
  std::memcpy(keeping.last_text, text, std::strlen(text) + 1);
  return true;
}

void keep_game_and_say(Session& session) {
  if (keep_game(session) || session.keeping.failure_told) return;
  session.keeping.failure_told = true;
  say_notice(session, Notice::SAVE_FAILED);
}

void say_resume_result(Session& session) {
  switch (session.keeping.resume_result) {
    case RESUME_DONE:
      say_notice(session, Notice::GAME_RESUMED);
      break;
    case RESUME_SET_ASIDE:
      say_notice(session, Notice::SAVE_SET_ASIDE);
      break;
    case RESUME_REFUSED:
      // Each later save will fail too; marking it told here spares the player a second notice.
      session.keeping.failure_told = true;
      say_notice(session, Notice::SAVE_REFUSED);
      break;
    default:
      break;
  }
  if (session.tally.load_result == TALLY_SET_ASIDE) say_notice(session, Notice::TALLY_SET_ASIDE);
  if (session.tally.load_result == TALLY_REFUSED) say_notice(session, Notice::TALLY_FAILED);
}
