/*
 * Draws the pages that show stored games: a position under review, and a plain page of text lines.
 * For a review, the board and its status go down first from a quietened copy of the scene, then up
 * to four rows of text go over them. The text page clears the screen itself and needs no pictures,
 * so it cannot fail.
 */
#include "display/review_screen.h"

#include <cstdio>

#include "display/board_view.h"
#include "display/draw.h"
#include "display/notices.h"
#include "display/status_panel.h"
#include "game/record_notation.h"

namespace {

constexpr int LINE_HEIGHT = 10;
constexpr int PAGE_X = 4;

}  // namespace

void format_review_line(int32_t move, int32_t count, char* text, int size) {
  if (move == REVIEW_MOVES_NOT_KEPT) {
    // The marker is -1, so it is told apart from move 0, the position before any move; count is
    // not used here.
    std::snprintf(text, static_cast<size_t>(size), "The end alone: moves past %d not kept",
                  static_cast<int>(MAX_GAME_MOVES));
  } else if (move == 0) {
    std::snprintf(text, static_cast<size_t>(size), "Start of the game (%d moves)",
                  static_cast<int>(count));
  } else {
    std::snprintf(text, static_cast<size_t>(size), "Move %d of %d", static_cast<int>(move),
                  static_cast<int>(count));
  }
}

const char* review_keys_line(Controls controls) {
  return controls == Controls::CONSOLE ? "L/R: step  START: back"
                                       : "Left/Right: step  Escape: back";
}

bool draw_review_screen(BoardPictures* pictures, const Storage& storage, const GameState& position,
                        const BoardScene& scene, int32_t move, int32_t count, const char* result) {
  // The caller's scene stays unchanged. The copy drops its notice because the review's first line
  // takes the same place, at y 200.
  BoardScene quiet = scene;
  quiet.notice = Notice::NONE;
  quiet.hinted_column = NO_HINT;
  quiet.next_game_seconds = NO_COUNTDOWN;
  quiet.is_review = true;
  if (!draw_board_and_status(pictures, storage, position, quiet)) return false;
  char text[64];
  format_review_line(move, count, text, sizeof text);
  draw_text(NOTICE_X, REVIEW_TEXT_Y, text, map_colour(0, 255, 255));
  draw_text(NOTICE_X, REVIEW_TEXT_Y + LINE_HEIGHT, review_keys_line(scene.controls),
            map_colour(176, 176, 176));
  draw_text(NOTICE_X, REVIEW_TEXT_Y + 2 * LINE_HEIGHT, result, map_colour(255, 255, 0));
  // A position still in play gets no such line, even with the flag set. The row is at y 230.
  if (position.ended_by_repetition && position.end_state != EndState::PLAYING) {
    draw_text(NOTICE_X, REVIEW_TEXT_Y + 3 * LINE_HEIGHT, REPETITION_TEXT, map_colour(255, 255, 0));
  }
  return true;
}

void draw_text_page(const char* title, const char* const* lines, int count, const char* footer) {
  fill_screen(map_colour(0, 0, 0));
  draw_text(PAGE_X, 0, title, map_colour(0, 255, 255));
  const Colour white = map_colour(255, 255, 255);
  for (int i = 0; i < count && i < TEXT_PAGE_LINES; ++i) {
    draw_text(PAGE_X, (i + 2) * LINE_HEIGHT, lines[i], white);
  }
  draw_text(PAGE_X, SCREEN_HEIGHT - LINE_HEIGHT, footer, map_colour(176, 176, 176));
}
