/*
 * Draws a signed number in the corner of each rated pit of the side to move: the value becomes
 * text, the text's length sets where it starts, and its glyphs are drawn from there left to right.
 */
#include "display/analysis_view.h"

#include <cstdio>
#include <cstring>

#include "display/board_geometry.h"
#include "display/draw.h"

// Zero has its own case because %+d would print it as "+0"; 3 gives "+3" and -2 gives "-2".
void format_move_rating(int32_t value, char* text, size_t size) {
  if (value == 0) {
    std::snprintf(text, size, "=");
  } else {
    std::snprintf(text, size, "%+d", static_cast<int>(value));
  }
}

// The text is right-aligned: each further character moves x one glyph width left, so the right
// edge stays put.
void move_rating_corner(Side side, int column, int length, int* x, int* y) {
  const int top = side == Side::NORTH ? NORTH_ROW_TOP : SOUTH_ROW_TOP;
  *x = BOARD_LEFT + PIT_SIZE * column + PIT_SIZE - COUNT_LABEL_INSET - length * GAME_FONT.width;
  // One row above the cell's last line: North's last is the lit line between the rows.
  *y = top + PIT_SIZE - 1 - COUNT_LABEL_INSET - GAME_FONT.height;
}

// Ratings are indexed by board column, not by pit, and go into the row of game.side_to_move, so
// ratings kept after the turn passes would appear in the wrong row.
void draw_move_ratings(const GameState& game, const MoveRatings& ratings) {
  if (!ratings.shown || game.end_state != EndState::PLAYING) return;
  // Mapped once a drawing: the labels are a few glyphs, their colours three.
  const Colour gain = map_colour(0, 224, 0);
  const Colour loss = map_colour(255, 96, 96);
  const Colour even = map_colour(255, 255, 255);
  const Colour cell = map_colour(0, 0, 0);
  for (int column = 0; column < ROW_PITS; ++column) {
    if (!ratings.rated[column]) continue;
    const int32_t value = ratings.values[column];
    // Twelve bytes just hold the longest value, -2147483648: a sign, ten digits and the
    // terminating null.
    char text[12];
    format_move_rating(value, text, sizeof text);
    const int length = static_cast<int>(std::strlen(text));
    int x = 0;
    int y = 0;
    move_rating_corner(game.side_to_move, column, length, &x, &y);
    const Colour colour = value > 0 ? gain : value < 0 ? loss : even;
    for (int i = 0; i < length; ++i) {
      draw_glyph(x + i * GAME_FONT.width, y, colour, cell, static_cast<unsigned char>(text[i]),
                 true, true);
    }
  }
}
