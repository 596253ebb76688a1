// Lights drawn as a few lines over the board after its pictures: cheap enough for every redraw.
#include "display/board_lights.h"

#include "display/board_geometry.h"
#include "display/draw.h"

namespace {

constexpr int ROW_LEFT = BOARD_LEFT - 1;                         // 9, outside the frame
constexpr int ROW_RIGHT = BOARD_LEFT + ROW_PITS * PIT_SIZE + 1;  // 311
constexpr int LIGHT_WIDTH = 2;

// A lit line on `y` from ROW_LEFT to ROW_RIGHT, broken where the arrow of `column` stands.
void draw_edge_around_arrow(int y, int column, Colour colour) {
  const int arrow_left = PIT_SIZE * column + ARROW_OFFSET - ARROW_SIZE / 2;
  const int arrow_right = arrow_left + ARROW_SIZE - 1;
  fill_rect(ROW_LEFT, y, arrow_left - ROW_LEFT, 1, colour);
  fill_rect(arrow_right + 1, y, ROW_RIGHT - arrow_right, 1, colour);
}

}  // namespace

void draw_turn_light(const GameState& game) {
  if (game.end_state != EndState::PLAYING) return;
  const Side side = game.side_to_move;
  const Colour colour = side == Side::NORTH ? map_colour(255, 255, 255) : map_colour(0, 240, 240);
  // The outer edge lies on the frame and just outside it, where the side's arrow stands.
  const int outer = side == Side::NORTH ? NORTH_ROW_TOP - LIGHT_WIDTH : SOUTH_ROW_TOP + PIT_SIZE;
  for (int y = outer; y < outer + LIGHT_WIDTH; ++y)
    draw_edge_around_arrow(y, game.cursor[side_index(side)], colour);
  // The inner edge is the row's own last line next to the other row; one pixel, for the count
  // labels start on the line after it.
  const int inner = side == Side::NORTH ? NORTH_ROW_TOP + PIT_SIZE - 1 : SOUTH_ROW_TOP;
  fill_rect(ROW_LEFT, inner, ROW_RIGHT - ROW_LEFT + 1, 1, colour);
  // The sides, on the frame and outside it, from the outer edge to the inner one.
  const int first = side == Side::NORTH ? outer : inner;
  const int height = side == Side::NORTH ? inner - outer + 1 : outer + LIGHT_WIDTH - inner;
  fill_rect(ROW_LEFT, first, LIGHT_WIDTH, height, colour);
  fill_rect(ROW_RIGHT - LIGHT_WIDTH + 1, first, LIGHT_WIDTH, height, colour);
}

void draw_hint_mark(const GameState& game, int column) {
  if (column < 0 || column >= ROW_PITS) return;
  const bool north = game.side_to_move == Side::NORTH;
  const int x = BOARD_LEFT + PIT_SIZE * column + HINT_MARK_OFFSET;
  const int y = north ? NORTH_ROW_TOP - 2 - MARK_SIZE : SOUTH_ROW_TOP + PIT_SIZE + 2;
  const Colour green = map_colour(0, 224, 0);
  // A diamond: its rows widen by two pixels to the middle one, then narrow again.
  const int half = MARK_SIZE / 2;
  for (int row = 0; row < MARK_SIZE; ++row) {
    const int reach = half - (row < half ? half - row : row - half);
    fill_rect(x + half - reach, y + row, 2 * reach + 1, 1, green);
  }
}
