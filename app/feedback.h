// What the game screen tells the player besides the position: why a move was refused (for a
// moment on the game's clock, or until the next input), the pit a hint chose (until the next
// input), the seconds until two computers play again; and the scene the board is drawn with.
#pragma once

#include <cstdint>

#include "app/board_feedback.h"
#include "input/input.h"

struct Session;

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
// Once the moment of the notice on show is over: it goes, the next waiting one shows, and the
// screen is to be drawn again (true). False while it is to stay, or none is shown.
bool end_notice_when_due(Session& session);
