// What the game screen tells the player besides the position: why a move was refused (for a
// moment on the game's clock, or until the next input), the pit a hint chose (until the next
// input), the seconds until two computers play again; and the scene the board is drawn with.
#pragma once

#include <cstdint>

#include "display/board_scene.h"
#include "input/input.h"

struct Session;

// How long a refused move's reason stays under the score when the player does nothing else.
constexpr uint32_t NOTICE_MS = 1500;
// How long "Game resumed" stays, and what could not be kept of the player's files.
constexpr uint32_t RESUMED_NOTICE_MS = 1000;
constexpr uint32_t FILE_NOTICE_MS = 2500;
// The notices that wait for the one on show to go.
constexpr int QUEUED_NOTICES = 4;

struct BoardFeedback {
  Notice notice = Notice::NONE;
  uint32_t notice_shown_at_ms = 0;
  uint32_t notice_for_ms = NOTICE_MS;
  Notice queued[QUEUED_NOTICES] = {};
  int32_t queued_count = 0;
  int32_t hinted_column = NO_HINT;
  // The analysis asked for, until the next input (undo and redo give the new position's).
  MoveRatings analysis;
  // The count of seconds the end panel shows, as last drawn; NO_COUNTDOWN when it waits for the
  // player.
  int32_t next_game_seconds = NO_COUNTDOWN;
};

// The settings and the feedback of the session, as the board is drawn with them.
BoardScene board_scene(const Session& session);
// The reason the side to move may not play `pit`, shown from now on for NOTICE_MS.
void say_refused_move(Session& session, int pit);
// Shows `notice` (NOTICE_*) for its moment from now on, or once the notice on show has gone.
void say_notice(Session& session, Notice notice);
// Marks the hinted column of the side to move until the next input.
void mark_hint(Session& session, int column);
// The next thing the player does on the board ends what was only for a moment: the notice, the
// hint's mark and the analysis go, and the screen is drawn again at the next pass when one of them
// was shown. A button the board has no use for (SELECT, up, down, the volume) changes nothing, nor
// does a finger until it is lifted.
void clear_feedback_at_input(Session& session, const InputEvent& ev);
// Called before the loop waits for input: while a notice is shown and the player does nothing,
// rests between polls as the waiting board does until the notice's moment is over; true when it
// went (the screen is to be drawn again), false as soon as there is input for the loop to take.
bool wait_for_notice_to_go(Session& session);
