// The game screen: the board picture, the frame, the twelve pits as stone pictures, both cursor
// arrows and the status panel.
#pragma once

#include "display/draw.h"

constexpr int PIT_SIZE = 50;
constexpr int BOARD_LEFT = 10;
constexpr int NORTH_ROW_TOP = 56;
constexpr int SOUTH_ROW_TOP = 106;
constexpr Color FRAME_COLOR = 0;

// Set when the game screen is stale; the main loop clears it, redraws and presents.
extern int redraw_requested;

// The stone picture for `count` seeds with the cell's corner at (x, y): counts above ten stack
// ten-stone pictures one pixel apart diagonally, topped by the remainder.
void draw_pit(int x, int y, int count);
// Arrow `kind` (ARROW_DOWN or ARROW_UP), 12 pixels wide, centred on x.
void draw_cursor_arrow(int x, int y, int kind);
void draw_board();
void draw_status();
// The one redraw of the game screen; it does not present.
void draw_board_and_status();
