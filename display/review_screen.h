// The pages the game shows over its own records: a position of a game under review, drawn as
// the board always is with the move's number and the keys that step, and a page of text lines
// (the tally) on black.
#pragma once

#include <cstdint>

#include "display/board_scene.h"
#include "display/pictures.h"
#include "game/game_state.h"

struct Storage;

// Where the review writes its lines: the notice row and the two under it.
constexpr int REVIEW_TEXT_Y = 200;
// The most lines a text page holds under its title.
constexpr int TEXT_PAGE_LINES = 20;

// What a review shows as its move when the record kept no moves (a game past MAX_GAME_MOVES):
// the final position alone.
constexpr int32_t REVIEW_MOVES_NOT_KEPT = -1;
// The line under the board during a review: "Move 12 of 40" ("Start of the game (40 moves)"
// before the first move, "The end alone: moves past 1000 not kept" for REVIEW_MOVES_NOT_KEPT).
void format_review_line(int32_t move, int32_t count, char* text, int size);
// The keys of the review as the machine names them: "L/R: step  START: back" on the console,
// "Left/Right: step  Escape: back" on the desktop.
const char* review_keys_line(Controls controls);
// The board and its panel at `position`, with the review's lines in the notice row and under
// it; `result` (may be "") under them, and under all, the end by repetition where it came. Does not
// present; false when a picture of the board could not be loaded.
bool draw_review_screen(BoardPictures* pictures, const Storage& storage, const GameState& position,
                        const BoardScene& scene, int32_t move, int32_t count, const char* result);
// A page of `count` lines (at most TEXT_PAGE_LINES) under `title`, and `footer` on the last row,
// on black. Does not present.
void draw_text_page(const char* title, const char* const* lines, int count, const char* footer);
