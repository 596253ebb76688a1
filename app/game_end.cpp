/*
 * Once the end is shown, the time since session.game_shown_at_ms drives both the countdown and the
 * automatic start between two computers. Starting a game resets the position, the undo history and
 * the feedback together.
 */
#include "app/game_end.h"

#include "app/feedback.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/end_panel.h"
#include "platform/platform.h"
#include "settings/settings.h"

bool is_game_end_shown(const Session& session) {
  return session.game_state.end_state == EndState::SHOWN;
}

void start_next_game(Session& session) {
  start_new_game(session.active_settings, &session.game_state);
  clear_history(&session.history);
  // Notices still waiting in the queue are dropped with the rest.
  session.feedback = BoardFeedback{};
  session.redraw_requested = true;
}

bool start_next_game_when_due(Session& session) {
  if (!is_game_end_shown(session) ||
      session.active_settings.game_mode != GameMode::COMPUTER_VS_COMPUTER) {
    return false;
  }
  if (platform_ticks_ms() - session.game_shown_at_ms < NEXT_GAME_PAUSE_MS) return false;
  start_next_game(session);
  return true;
}

int32_t next_game_seconds(const Session& session) {
  if (!is_game_end_shown(session) ||
      session.active_settings.game_mode != GameMode::COMPUTER_VS_COMPUTER) {
    return NO_COUNTDOWN;
  }
  const uint32_t shown_for = platform_ticks_ms() - session.game_shown_at_ms;
  // Keeps the unsigned subtraction below from wrapping.
  if (shown_for >= NEXT_GAME_PAUSE_MS) return 0;
  // Adding 999 rounds up: 4001 ms shown leaves 999, and 1998 / 1000 gives 1.
  return static_cast<int32_t>((NEXT_GAME_PAUSE_MS - shown_for + 999) / 1000);
}

void count_down_to_next_game(Session& session) {
  const int32_t seconds = next_game_seconds(session);
  if (seconds == session.feedback.next_game_seconds) return;
  // Stored before the drawing, since board_scene reads the count from the feedback.
  session.feedback.next_game_seconds = seconds;
  // The panel is opaque: drawn again over the board already on the screen, it is the whole
  // change, and the board is not redrawn for it.
  draw_end_panel(session.game_state, board_scene(session));
  present_screen();
}
