// The game screen: the board picture, the frame, the twelve pits as stone pictures, both cursor
// arrows and the status panel.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/draw.h"
#include "game/game_state.h"

struct Storage;

constexpr int PIT_SIZE = 50;
constexpr int BOARD_LEFT = 10;
constexpr int NORTH_ROW_TOP = 56;
constexpr int SOUTH_ROW_TOP = 106;
constexpr Color FRAME_COLOR = 0;

// The arrow pictures are square, this many pixels a side.
constexpr int ARROW_SIZE = 12;
// The count labels: each pit's at its cell's top-left corner, where the round pit leaves the
// corner free; each store's beside the side's name on the board picture.
constexpr int COUNT_LABEL_INSET = 1;
constexpr int STORE_LABEL_RIGHT = 272;  // the first column after a store's count
constexpr int NORTH_STORE_LABEL_Y = 31;
constexpr int SOUTH_STORE_LABEL_Y = 171;
// The last-move marks: squares MARK_SIZE wide beside the cursor arrows, MARK_OFFSET from the
// column's left edge; a store's left of its label (two digits at most, as no game holds 100).
constexpr int MARK_SIZE = 9;
constexpr int MARK_OFFSET = 26;
constexpr int STORE_MARK_X = 248;

// From a column's left edge (the board's own margin not counted) to the centre of its arrow.
constexpr int ARROW_OFFSET = 25;

// The stone picture for `count` seeds with the cell's corner at (x, y): counts above ten stack
// ten-stone pictures one pixel apart diagonally, topped by the remainder.
void draw_pit(const Storage& storage, int x, int y, int count);
// Arrow `kind` (ARROW_DOWN or ARROW_UP), 12 pixels wide, centred on x.
void draw_cursor_arrow(const Storage& storage, int x, int y, int kind);
void draw_board(const Storage& storage, const GameState& game);
// The mode, whose turn it is, the score and, once counted, the result.
void draw_status(const GameState& game, int32_t game_mode);
// Where the result of a finished game is written, between the score line and the game-over line.
constexpr int RESULT_TEXT_X = 10;
constexpr int RESULT_TEXT_Y = 190;
// The result of a counted game: "South wins 26 to 22", "North wins ...", or "A draw, 24 to 24".
void format_game_result(const GameState& game, char* text, size_t size);
// The one redraw of the game screen, its pictures from the storage's data folder; it does not
// present. 0 when a picture of the board could not be loaded (the reason is on standard error),
// after which the game cannot go on.
int draw_board_and_status(const Storage& storage, const GameState& game, int32_t game_mode);
