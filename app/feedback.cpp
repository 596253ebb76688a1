/*
 * Keeps one notice on show and a short queue behind it, all in session.feedback, and packs that
 * state with the active settings into the scene the board is drawn from. A waiting notice comes
 * forward when input clears the one on show or when its time runs out. Nothing is drawn here: a
 * change of what is shown sets redraw_requested instead.
 */
#include "app/feedback.h"

#include "app/session.h"
#include "game/game_state.h"
#include "input/input.h"
#include "platform/platform.h"

BoardScene board_scene(const Session& session) {
  const Settings& settings = session.active_settings;
  const BoardFeedback& feedback = session.feedback;
  const bool end_shown = session.game_state.end_state == EndState::SHOWN;
  // The count is passed on only while the end is shown, so one left in the feedback can't reach
  // the board during play.
  return BoardScene{settings.game_mode,     settings.game_rules,
                    settings.level,         feedback.notice,
                    feedback.hinted_column, end_shown ? feedback.next_game_seconds : NO_COUNTDOWN,
                    session.controls,       feedback.analysis};
}

void say_refused_move(Session& session, int pit) {
  const MoveRefusal refusal = move_refusal(session.game_state, pit);
  if (refusal == MoveRefusal::ALLOWED) return;
  // Replaces the notice on show at once, without queueing; those already waiting keep their places
  // behind it.
  session.feedback.notice =
      refusal == MoveRefusal::EMPTY_PIT ? Notice::EMPTY_PIT : Notice::MUST_FEED;
  session.feedback.notice_shown_at_ms = platform_ticks_ms();
  session.feedback.notice_for_ms = NOTICE_MS;
  session.redraw_requested = true;
}

namespace {

// The next notice waiting, shown from now on; false when none waits.
bool show_next_notice(Session& session) {
  BoardFeedback& feedback = session.feedback;
  if (feedback.queued_count == 0) return false;
  const Notice notice = feedback.queued[0];
  for (int i = 1; i < feedback.queued_count; ++i) feedback.queued[i - 1] = feedback.queued[i];
  --feedback.queued_count;
  feedback.notice = notice;
  feedback.notice_for_ms = notice == Notice::GAME_RESUMED ? RESUMED_NOTICE_MS : FILE_NOTICE_MS;
  feedback.notice_shown_at_ms = platform_ticks_ms();
  session.redraw_requested = true;
  return true;
}

}  // namespace

void say_notice(Session& session, Notice notice) {
  BoardFeedback& feedback = session.feedback;
  // With four already waiting, a further notice is dropped.
  if (feedback.queued_count == QUEUED_NOTICES) return;
  feedback.queued[feedback.queued_count++] = notice;
  if (feedback.notice == Notice::NONE) show_next_notice(session);
}

void mark_hint(Session& session, int column) {
  session.feedback.hinted_column = column;
  session.redraw_requested = true;
}

namespace {

// The buttons that do something on the board.
constexpr uint32_t BOARD_BUTTONS =
    BTN_LEFT | BTN_RIGHT | BTN_B | BTN_X | BTN_Y | BTN_A | BTN_L | BTN_R | BTN_START;

}  // namespace

void clear_feedback_at_input(Session& session, const InputEvent& ev) {
  BoardFeedback& feedback = session.feedback;
  if ((ev.buttons & BOARD_BUTTONS) == 0 && (ev.touch & TOUCH_RELEASED) == 0) return;
  if (feedback.notice == Notice::NONE && feedback.hinted_column == NO_HINT &&
      !feedback.analysis.shown) {
    return;
  }
  feedback.notice = Notice::NONE;
  feedback.hinted_column = NO_HINT;
  feedback.analysis.shown = false;
  // Must follow the clearing above, which would otherwise wipe the notice just brought forward.
  // With none waiting, NONE stands.
  show_next_notice(session);
  session.redraw_requested = true;
}

bool end_notice_when_due(Session& session) {
  BoardFeedback& feedback = session.feedback;
  if (feedback.notice == Notice::NONE) return false;
  // A notice shown at 1000 for 1500 ms stays at 2499 and goes at 2500.
  if (platform_ticks_ms() - feedback.notice_shown_at_ms < feedback.notice_for_ms) return false;
  feedback.notice = Notice::NONE;
  show_next_notice(session);
  session.redraw_requested = true;
  return true;
}
