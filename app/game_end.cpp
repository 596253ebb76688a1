#include "app/game_end.h"

#include "app/session.h"
#include "platform/platform.h"
#include "settings/settings.h"

bool is_game_end_shown(const Session& session) {
  return session.game_state.end_state == END_STATE_SHOWN;
}

void start_next_game(Session& session) {
  start_new_game(session.active_settings, &session.game_state);
  clear_history(&session.history);
  session.redraw_requested = true;
}

bool start_next_game_when_due(Session& session) {
  if (!is_game_end_shown(session) || session.active_settings.game_mode != GAME_MODE_COMPUTER_VS_COMPUTER) {
    return false;
  }
  if (platform_ticks_ms() - session.game_shown_at_ms < NEXT_GAME_PAUSE_MS) return false;
  start_next_game(session);
  return true;
}
