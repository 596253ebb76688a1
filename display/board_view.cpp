#include "display/board_view.h"

#include <SDL.h>

#include <cstdio>

#include "display/pictures.h"
#include "game/game_state.h"
#include "menu/settings.h"

int redraw_requested = 1;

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
  const int top = kind == ARROW_DOWN ? y - 12 : y;
  SDL_Rect source = {0, 0, 12, 12};
  SDL_Rect place = {static_cast<Sint16>(x - 6), static_cast<Sint16>(top), 0, 0};
  SDL_BlitSurface(arrow_images[kind], &source, screen, &place);
}

void draw_board() {
  show_board_image();
  draw_rect(BOARD_LEFT, NORTH_ROW_TOP - 1, 300, 101, FRAME_COLOR);
  // Every pit shows the empty hollow first, so a stone picture with open corners sits in it.
  for (int col = 0; col < 6; ++col) {
    draw_pit(BOARD_LEFT + PIT_SIZE * col, NORTH_ROW_TOP, 0);
    draw_pit(BOARD_LEFT + PIT_SIZE * col, NORTH_ROW_TOP, game_state.pits[11 - col]);
  }
  for (int col = 0; col < 6; ++col) {
    draw_pit(BOARD_LEFT + PIT_SIZE * col, SOUTH_ROW_TOP, 0);
    draw_pit(BOARD_LEFT + PIT_SIZE * col, SOUTH_ROW_TOP, game_state.pits[col]);
  }
  draw_cursor_arrow(PIT_SIZE * game_state.cursor[NORTH] + 25, NORTH_ROW_TOP, ARROW_DOWN);
  draw_cursor_arrow(PIT_SIZE * game_state.cursor[SOUTH] + 25, SOUTH_ROW_TOP + PIT_SIZE, ARROW_UP);
  // The pictures of column 0 cover the frame's left edge.
  draw_rect(BOARD_LEFT, NORTH_ROW_TOP, 0, 100, FRAME_COLOR);
}

namespace {

const char* game_mode_label(int32_t game_mode) {
  if (game_mode == 0) return "Human vs CPU";
  if (game_mode == 1) return "Human vs Human";
  return "CPU vs CPU";
}

}  // namespace

void draw_status() {
  const Color yellow = map_color(255, 255, 0);
  const Color white = map_color(255, 255, 255);
  draw_text(10, 10, game_mode_label(active_settings.game_mode), yellow);
  if (game_state.end_state != 0)
    draw_text(10, 20, "GAME OVER !", yellow);
  else if (is_cpu_turn())
    draw_text(10, 20, "CPU Thinking", white);
  if (game_state.side_to_move == 1)
    draw_text(10, 30, "North to play", white);
  else
    draw_text(10, 30, "South to play", map_color(0, 240, 240));
  char score[48];
  std::snprintf(score, sizeof score, "North %02d South %02d", game_state.stores[NORTH],
                game_state.stores[SOUTH]);
  draw_text(10, 180, score, white);
}

void draw_board_and_status() {
  draw_board();
  draw_status();
}
