// The records the game plays on, owned by the app: the live game, the settings it plays by, and
// the two requests the passes of the main loop answer. Every other module is handed what it
// reads or changes.
#pragma once

#include <cstdint>

#include "app/history.h"
#include "game/game_state.h"
#include "settings/settings.h"
#include "storage/storage.h"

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
  // Where the game's files and the player's lie, made once for the layout the game runs in.
  Storage storage;
  // The lowest number the next screenshot may take; 0 at program start.
  int32_t next_screenshot;
};

extern Session session;

// Zero game, default settings, a redraw pending and no screenshot, the run-folder layout and
// screenshots numbered from 0, as at program start.
void reset_session();
