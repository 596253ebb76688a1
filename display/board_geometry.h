// Where the board lies on the 320 x 240 screen: the pits' cells, the rows, the cursor arrows,
// the count labels and the last move's marks. The board's drawing, its lights, the analysis and
// the taps on a pit all measure from here.
#pragma once

#include "display/draw.h"

constexpr int PIT_SIZE = 50;
constexpr int BOARD_LEFT = 10;
constexpr int NORTH_ROW_TOP = 56;
constexpr int SOUTH_ROW_TOP = 106;
constexpr Colour FRAME_COLOUR = 0;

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
