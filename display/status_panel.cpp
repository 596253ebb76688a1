// The texts of the game screen around the board, each in the colour that tells it apart: the
// mode yellow, the settings grey, the side to move in its arrow's colour, an extra turn in the
// orange of the last-move marks, a refusal red and a hint green as its mark.
#include "display/status_panel.h"

#include <cstdio>

#include "display/draw.h"
#include "display/notices.h"

namespace {

const char* const HINT_TEXT = "Hint: the computer would play the marked pit";

const char* side_name(Side side) { return side == Side::NORTH ? "North" : "South"; }

Colour side_colour(Side side) {
  return side == Side::NORTH ? map_colour(255, 255, 255) : map_colour(0, 240, 240);
}

}  // namespace

void format_rules_line(const BoardScene& scene, char* text, size_t size) {
  // Any value other than AWARI reads as Bantoro here, the same split rules_index makes.
  const char* rules = scene.game_rules == Rules::AWARI ? "Awari" : "Bantoro";
  // MASTER_LEVEL is 11, above the ten numbered levels, so it is shown by name: level 10 gives
  // "Awari - level 10", level 11 gives "Awari - Master".
  if (scene.level == MASTER_LEVEL) {
    std::snprintf(text, size, "%s - Master", rules);
  } else {
    std::snprintf(text, size, "%s - level %d", rules, static_cast<int>(scene.level));
  }
}

void format_turn_line(const GameState& game, GameMode game_mode, char* text, size_t size) {
  const Side side = game.side_to_move;
  // The ended game still gets an empty string written, because draw_status passes its buffer to
  // draw_text without looking at the result.
  if (game.end_state != EndState::PLAYING) {
    std::snprintf(text, size, "%s", "");
  } else if (game_mode == GameMode::HUMAN_VS_COMPUTER) {
    std::snprintf(text, size, "%s to play (%s)", side == game.computer_side ? "Computer" : "You",
                  side_name(side));
  } else {
    // Two humans and two computers share this form: in neither mode is one side "You".
    std::snprintf(text, size, "%s to play", side_name(side));
  }
}

void format_extra_turn_line(const GameState& game, GameMode game_mode, char* text, size_t size) {
  // is_extra_turn holds only when the last seed fell in the store of the side to move, so that
  // side also names the store. With South to move, last_seed_place must be 12 + 0.
  const Side side = game.side_to_move;
  if (!is_extra_turn(game)) {
    std::snprintf(text, size, "%s", "");
  } else if (game_mode == GameMode::HUMAN_VS_COMPUTER) {
    std::snprintf(text, size, "Extra turn: last seed in %s store",
                  side == game.computer_side ? "the computer's" : "your");
  } else {
    std::snprintf(text, size, "Extra turn: last seed in %s's store", side_name(side));
  }
}

const char* notice_line(const BoardScene& scene) {
  // A notice hides the hint's text while both are set; the hint's shows again once the notice is
  // NONE.
  if (scene.notice != Notice::NONE) return notice_text(scene.notice);
  if (scene.hinted_column != NO_HINT) return HINT_TEXT;
  return "";
}

const char* const REPETITION_TEXT = "Repetition: each side takes its own seeds";

void format_analysis_line(const BoardScene& scene, char* text, size_t size) {
  std::snprintf(text, size, "Analysis, level %d: seeds each pit gains",
                static_cast<int>(scene.level));
}

void draw_status(const GameState& game, const BoardScene& scene) {
  const Colour yellow = map_colour(255, 255, 0);
  const Colour white = map_colour(255, 255, 255);
  // One buffer serves every formatted line, so each text must be drawn before the next is
  // formatted. The longest extra-turn line, "Extra turn: last seed in the computer's store", takes
  // 45 characters and its terminator; snprintf would cut anything past 63.
  char text[64];
  draw_text(STATUS_X, MODE_Y, game_mode_label(scene.game_mode), yellow);
  format_rules_line(scene, text, sizeof text);
  draw_text(STATUS_X, RULES_Y, text, map_colour(176, 176, 176));
  // The end of the game comes before a review, and a review before the computer's turn; when none
  // holds, nothing is drawn on this row.
  if (game.end_state != EndState::PLAYING)
    draw_text(STATUS_X, STATE_Y, "GAME OVER !", yellow);
  else if (scene.is_review)
    draw_text(STATUS_X, STATE_Y, "Review", map_colour(0, 255, 255));
  else if (is_computer_turn(game, scene.game_mode))
    draw_text(STATUS_X, STATE_Y, "CPU Thinking", white);
  format_turn_line(game, scene.game_mode, text, sizeof text);
  draw_text(STATUS_X, TURN_Y, text, side_colour(game.side_to_move));
  // Two digits at least keep the line's width steady as the score grows: stores of 7 and 12 give
  // "North 07 South 12".
  std::snprintf(text, sizeof text, "North %02d South %02d", game.stores[side_index(Side::NORTH)],
                game.stores[side_index(Side::SOUTH)]);
  draw_text(STATUS_X, SCORE_Y, text, white);
  format_extra_turn_line(game, scene.game_mode, text, sizeof text);
  draw_text(STATUS_X, EXTRA_TURN_Y, text, map_colour(255, 160, 0));
  // Green is left for the hint alone: with no notice and no hint, notice_line returns "" and this
  // colour goes unused.
  const Colour notice_colour = scene.notice == Notice::GAME_RESUMED ? yellow
                               : scene.notice != Notice::NONE       ? map_colour(255, 64, 64)
                                                                    : map_colour(0, 224, 0);
  const char* notice = notice_line(scene);
  if (*notice != '\0') {
    draw_text(NOTICE_X, NOTICE_Y, notice, notice_colour);
  } else if (game.ended_by_repetition && game.end_state != EndState::PLAYING && !scene.is_review) {
    // A review writes its own lines on this row, and says the repetition under them.
    draw_text(NOTICE_X, NOTICE_Y, REPETITION_TEXT, yellow);
  } else if (scene.analysis.shown && game.end_state == EndState::PLAYING) {
    format_analysis_line(scene, text, sizeof text);
    draw_text(NOTICE_X, NOTICE_Y, text, white);
  }
}
