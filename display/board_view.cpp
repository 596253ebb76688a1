#include "display/board_view.h"

#include <SDL.h>

#include <cstdio>

#include "display/pictures.h"

void draw_pit(int x, int y, int count) {
  load_stone_images_once();
  SDL_Rect source = {0, 0, PIT_SIZE, PIT_SIZE};
  int k = 0;
  while (count > 10) {
    SDL_Rect place = {static_cast<Sint16>(x + k), static_cast<Sint16>(y + k), 0, 0};
    SDL_BlitSurface(stone_images[10], &source, screen, &place);
    count -= 10;
    ++k;
  }
  SDL_Rect place = {static_cast<Sint16>(x + k), static_cast<Sint16>(y + k), 0, 0};
  SDL_BlitSurface(stone_images[count], &source, screen, &place);
}

void draw_cursor_arrow(int x, int y, int kind) {
  load_arrow_images_once();
  // The down arrow ends on the row above y, the up arrow begins on row y.
  const int top = kind == ARROW_DOWN ? y - ARROW_SIZE : y;
  SDL_Rect source = {0, 0, ARROW_SIZE, ARROW_SIZE};
  SDL_Rect place = {static_cast<Sint16>(x - ARROW_SIZE / 2), static_cast<Sint16>(top), 0, 0};
  SDL_BlitSurface(arrow_images[kind], &source, screen, &place);
}

void draw_board(const GameState& game) {
  show_board_image();
  draw_rect(BOARD_LEFT, NORTH_ROW_TOP - 1, 300, 101, FRAME_COLOR);
  // Every pit shows the empty hollow first, so a stone picture with open corners sits in it.
  for (int col = 0; col < ROW_PITS; ++col) {
    draw_pit(BOARD_LEFT + PIT_SIZE * col, NORTH_ROW_TOP, 0);
    draw_pit(BOARD_LEFT + PIT_SIZE * col, NORTH_ROW_TOP, game.pits[LAST_PIT - col]);
  }
  for (int col = 0; col < ROW_PITS; ++col) {
    draw_pit(BOARD_LEFT + PIT_SIZE * col, SOUTH_ROW_TOP, 0);
    draw_pit(BOARD_LEFT + PIT_SIZE * col, SOUTH_ROW_TOP, game.pits[col]);
  }
  draw_cursor_arrow(PIT_SIZE * game.cursor[NORTH] + ARROW_OFFSET, NORTH_ROW_TOP, ARROW_DOWN);
  draw_cursor_arrow(PIT_SIZE * game.cursor[SOUTH] + ARROW_OFFSET, SOUTH_ROW_TOP + PIT_SIZE,
                    ARROW_UP);
  // The pictures of column 0 cover the frame's left edge.
  draw_rect(BOARD_LEFT, NORTH_ROW_TOP, 0, 100, FRAME_COLOR);
}

void draw_status(const GameState& game, int32_t game_mode) {
  const Color yellow = map_color(255, 255, 0);
  const Color white = map_color(255, 255, 255);
  draw_text(10, 10, game_mode_label(game_mode), yellow);
  if (game.end_state != END_STATE_PLAYING)
    draw_text(10, 20, "GAME OVER !", yellow);
  else if (is_cpu_turn(game, game_mode))
    draw_text(10, 20, "CPU Thinking", white);
  if (game.side_to_move == NORTH)
    draw_text(10, 30, "North to play", white);
  else
    draw_text(10, 30, "South to play", map_color(0, 240, 240));
  char score[48];
  std::snprintf(score, sizeof score, "North %02d South %02d", game.stores[NORTH],
                game.stores[SOUTH]);
  draw_text(10, 180, score, white);
}

int draw_board_and_status(const GameState& game, int32_t game_mode) {
  draw_board(game);
  draw_status(game, game_mode);
  return are_pictures_loaded();
}
