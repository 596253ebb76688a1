/*
 * Loads the saved game into the session at start-up and writes it back when its text has changed.
 * Both directions meet in session.keeping: last_text holds what the file is known to contain,
 * is_refused blocks saving after a refused load, and failure_told limits the warnings.
 * resume_saved_game has to run first, because keep_game writes nothing until is_started is set.
 */
#include "app/game_keeping.h"

#include <cstdio>
#include <cstring>

#include "app/feedback.h"
#include "app/session.h"
#include "records/kept_text.h"
#include "records/saved_game.h"
#include "storage/careful_replace.h"
#include "storage/storage.h"

namespace {

// What the start-up reads of the file: the saved game, and the session it goes into.
struct Resuming {
  Session* session;
  // A working copy: the session's own position is replaced only after the whole file has loaded.
  GameState game;
  SavedGame saved;
};

// The file's text parsed and its moves played again; false when either finds it damaged.
bool take_saved_game(const char* text, size_t length, void* context) {
  Resuming& resuming = *static_cast<Resuming*>(context);
  Session& session = *resuming.session;
  if (!parse_saved_game(text, length, &resuming.saved) ||
      !restore_saved_game(resuming.saved, &resuming.game, &session.history)) {
    // The replay writes straight into the session's history, so a failure part of the way through
    // must not leave moves behind.
    clear_history(&session.history);
    return false;
  }
  // Remembered so that the next keep_game, finding the same text, leaves the file alone. The
  // precision bounds the copy to the length given.
  std::snprintf(session.keeping.last_text, sizeof session.keeping.last_text, "%.*s",
                static_cast<int>(length), text);
  return true;
}

}  // namespace

ResumeResult resume_saved_game(Session& session) {
  GameKeeping& keeping = session.keeping;
  keeping.is_started = true;
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(session.storage, PlayerFile::SAVED_GAME, path, sizeof path)) {
    // From here keep_game returns false without touching the file; nothing in these functions
    // lifts the refusal.
    keeping.is_refused = true;
    return ResumeResult::REFUSED;
  }
  Resuming resuming{&session, session.game_state, SavedGame{}};
  switch (load_or_set_aside(path, MAX_SAVE_BYTES, take_saved_game, &resuming)) {
    case KeptLoad::MISSING:
      return ResumeResult::NONE;
    case KeptLoad::SET_ASIDE:
      return ResumeResult::SET_ASIDE;
    case KeptLoad::REFUSED:
      keeping.is_refused = true;
      return ResumeResult::REFUSED;
    case KeptLoad::LOADED:
      break;
  }
  const SavedGame& saved = resuming.saved;
  session.active_settings = saved.settings;
  session.game_state = resuming.game;
  // A save without any moves counts as FRESH, for which say_resume_result shows no notice.
  return saved.moves_known > 0 || saved.moves_lost ? ResumeResult::DONE : ResumeResult::FRESH;
}

bool keep_game(Session& session) {
  GameKeeping& keeping = session.keeping;
  if (keeping.is_refused) return false;
  // Reports success though nothing is written: a game in the middle of a move is left for a later
  // call.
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
  // Updated only after the replacement succeeded, so a failed write is tried again at the next
  // call.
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
    case ResumeResult::DONE:
      say_notice(session, Notice::GAME_RESUMED);
      break;
    case ResumeResult::SET_ASIDE:
      say_notice(session, Notice::SAVE_SET_ASIDE);
      break;
    case ResumeResult::REFUSED:
      // Saving will now fail each time, and the player is being told here; this keeps
      // keep_game_and_say from adding SAVE_FAILED.
      session.keeping.failure_told = true;
      say_notice(session, Notice::SAVE_REFUSED);
      break;
    default:
      break;
  }
  if (session.tally.load_result == TallyLoad::SET_ASIDE) say_notice(session, Notice::TALLY_SET_ASIDE);
  if (session.tally.load_result == TallyLoad::REFUSED) say_notice(session, Notice::TALLY_FAILED);
}
