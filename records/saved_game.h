// The game in progress kept in the player's folder (bantoro.sav) after every move and at every
// exit, and taken up again at the next start: the settings it is played by, the position and the
// moves from its start (which rebuild the undo and the redo). The file is text, one "key=value"
// a line, opened by its version; a key a version lacks takes its default, a key it does not know
// is passed over, so a later version may add its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"
#include "game/record_notation.h"
#include "records/history.h"
#include "settings/settings.h"

// The version this game writes, and the newest it reads.
constexpr int32_t SAVE_VERSION = 1;
// Room for the text of any saved game: a few short lines and two lists of moves.
constexpr size_t SAVE_TEXT_SIZE = 2 * MAX_GAME_MOVES + 1024;
// The most of a file read back: anything larger is no save of this game.
constexpr size_t MAX_SAVE_BYTES = 64 * 1024;

// A saved game as it was read.
struct SavedGame {
  Settings settings;
  // The position as the file gives it (when it gives one).
  GameState position;
  bool has_position;
  uint8_t moves[MAX_GAME_MOVES];
  int32_t moves_played;
  int32_t moves_known;
  bool moves_lost;
};

// What became of the saved game at start-up.
enum class ResumeResult : int32_t {
  NONE = 0,       // no file: a new game, nothing said
  DONE = 1,       // the game goes on where it was left
  FRESH = 2,      // the last game had ended: a new one, its settings kept
  SET_ASIDE = 3,  // damaged: renamed bantoro.sav.bad, a new game
  REFUSED = 4,    // not a file the game may read or replace: left alone
};

// What the session keeps of its saved game between two saves.
struct GameKeeping {
  // The text last written (or read), so that a pass that changed nothing writes nothing.
  char last_text[SAVE_TEXT_SIZE];
  // The name holds something the game must not replace, so nothing is saved this run.
  bool is_refused;
  // A failed save is said once a run.
  bool failure_told;
  // A move is being sown: the board is between two positions, and an exit now keeps the file
  // as the last pass wrote it.
  bool is_move_in_progress;
  // What became of the saved game at start-up, said once the board first shows.
  ResumeResult resume_result;
  // The start-up has read the saved game: before it (the splash) the session holds no game, and
  // an exit then must leave the file as it is.
  bool is_started;
};

// The text of the saved game of `game` played by `settings` with its `history`; false when it
// does not fit. A game that has ended is kept as a new game with the same settings.
bool format_saved_game(const Settings& settings, const GameState& game, const MoveHistory& history,
                       char* out, size_t size);
// Reads a saved game's text; false for anything damaged, cut short, of a newer version or out
// of range.
bool parse_saved_game(const char* text, size_t length, SavedGame* saved);
// Makes `game` and `history` the saved game's, its moves played again from the start; false when
// they do not lead to the position it gives, or it gives one no game can reach. `game` keeps its
// count of games.
bool restore_saved_game(const SavedGame& saved, GameState* game, MoveHistory* history);
