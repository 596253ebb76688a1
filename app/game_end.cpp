#include "app/game_end.h"

#include "app/session.h"
#include "platform/platform.h"

bool is_game_end_shown() { return session.game_state.end_state == END_STATE_SHOWN; }

void start_next_game() {
  new_game(&session.game_state, session.active_settings.init_stones);
  clear_history(&session.history);
  session.redraw_requested = 1;
}

int start_next_game_when_due() {
  if (!is_game_end_shown() || session.active_settings.game_mode != GAME_MODE_CPU_VS_CPU) return 0;
  if (platform_ticks_ms() - session.game_shown_at_ms < NEXT_GAME_PAUSE_MS) return 0;
  start_next_game();
  return 1;
}
