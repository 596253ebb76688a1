// The records the game plays on, owned by the app: the live game, the settings it plays by, and
// the two requests the passes of the main loop answer. Every other module is handed what it
// reads or changes.
#pragma once

#include <cstdint>

#include "ai/computer_player.h"
#include "app/history.h"
#include "game/game_state.h"
#include "settings/settings.h"

struct Session {
  GameState game_state;
  Settings active_settings;
  // The game screen is stale: the next pass redraws and presents it.
  int redraw_requested;
  // The options menu asked for a screenshot: the next pass redraws the board and saves it.
  int screenshot_requested;
  // The moves of this game, for undo and redo.
  MoveHistory history;
  // When the end of the game was shown, so that two computers start their next game after a
  // pause.
  uint32_t game_shown_at_ms;
  // The computer player's search: its positions and what it keeps between its nodes.
  ComputerPlayer computer;
};

extern Session session;

// Zero game, default settings, a redraw pending and no screenshot, as at program start.
void reset_session();
