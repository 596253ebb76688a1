// What the game screen shows besides the position and its pictures, as the app hands it to the
// drawing: the settings the game is played by, the notice of the moment, the pit a hint marked,
// the analysis asked for and, while two computers wait to play again, the seconds left.
#pragma once

#include <cstdint>

#include "display/control_names.h"
#include "game/game_state.h"

// The notices a player reads under the score for a moment: none, a pit refused, or (from
// GAME_RESUMED on) what became of the player's files: the game taken up again, or what could not
// be kept.
enum class Notice : int32_t {
  NONE = 0,
  EMPTY_PIT = 1,
  MUST_FEED = 2,
  GAME_RESUMED = 3,
  SAVE_SET_ASIDE = 4,
  SAVE_REFUSED = 5,
  SAVE_FAILED = 6,
  RECORD_FAILED = 7,
  TALLY_SET_ASIDE = 8,
  TALLY_FAILED = 9,
};

// No pit marked by a hint.
constexpr int32_t NO_HINT = -1;
// An end that waits for the player rather than counting down.
constexpr int32_t NO_COUNTDOWN = -1;

// An analysis of the position on the board: the computer's value of each pit the side to move may
// play, by the side's screen column, in seeds gained (positive) or lost from here on.
struct MoveRatings {
  bool shown = false;
  int32_t values[ROW_PITS] = {};
  bool rated[ROW_PITS] = {};
};

struct BoardScene {
  GameMode game_mode;         // GAME_MODE_*
  Rules game_rules;           // Rules::AWARI, any other value Bantoro
  int32_t level;              // the computer's depth, which the hint plays at too
  Notice notice;
  int32_t hinted_column;      // the column of the side to move that a hint marked, or NO_HINT
  int32_t next_game_seconds;  // the seconds until two computers play again, or NO_COUNTDOWN
  // The machine whose controls the end panel names.
  Controls controls = GAME_CONTROLS;
  // The analysis on show, if any.
  MoveRatings analysis = {};
  // A position of a game under review, which nobody is thinking about.
  bool is_review = false;
};
