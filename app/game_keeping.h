// The session's game kept in the player's folder (bantoro.sav): taken up at start-up, written
// again after every move, undo, new game or change of settings, and at every exit. The file's
// text is records/saved_game.h's.
#pragma once

#include <cstdint>

enum class ResumeResult : int32_t;
struct Session;

// Start-up: the saved game, when there is one, becomes the session's game and settings;
// Notices for the player are the caller's.
ResumeResult resume_saved_game(Session& session);
// Writes the saved game when it has changed since the last save; true when the file holds the
// game (written now or before), false when it could not be written.
bool keep_game(Session& session);
// keep_game, and the first failure of the run told on the board.
void keep_game_and_say(Session& session);
// Tells on the board what became of the saved game (and the tally) at start-up.
void say_resume_result(Session& session);
