// What the game screen tells the player besides the position, as the session keeps it: the notice
// on show and those waiting, the hint's mark, the analysis and the seconds to the next game.
#pragma once

#include <cstdint>

#include "display/board_scene.h"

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
