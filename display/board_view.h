// The game screen: the board picture, the frame, the twelve pits as stone pictures, both cursor
// arrows and the status panel.
#pragma once

#include <cstdint>

#include "display/draw.h"
#include "game/game_state.h"

constexpr int PIT_SIZE = 50;
constexpr int BOARD_LEFT = 10;
constexpr int NORTH_ROW_TOP = 56;
constexpr int SOUTH_ROW_TOP = 106;
constexpr Color FRAME_COLOR = 0;

// The arrow pictures are square, this many pixels a side.
constexpr int ARROW_SIZE = 12;
// From a column's left edge (the board's own margin not counted) to the centre of its arrow.
constexpr int ARROW_OFFSET = 25;

// The stone picture for `count` seeds with the cell's corner at (x, y): counts above ten stack
// ten-stone pictures one pixel apart diagonally, topped by the remainder.
void draw_pit(int x, int y, int count);
// Arrow `kind` (ARROW_DOWN or ARROW_UP), 12 pixels wide, centred on x.
void draw_cursor_arrow(int x, int y, int kind);
void draw_board(const GameState& game);
// The mode, whose turn it is and the score.
void draw_status(const GameState& game, int32_t game_mode);
// The one redraw of the game screen; it does not present. 0 when a picture of the board could
// not be loaded (the reason is on standard error), after which the game cannot go on.
int draw_board_and_status(const GameState& game, int32_t game_mode);
