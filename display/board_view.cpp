#include "display/board_view.h"

#include <SDL.h>

#include <cstdio>

#include "display/analysis_view.h"
#include "display/board_lights.h"
#include "display/end_panel.h"
#include "display/pictures.h"
#include "display/status_panel.h"

namespace {

// The count of a pit or a store as digits on a dark cell: readable over any stone picture and
// small enough to leave the stones in view. Two glyphs at most, as no game holds 100 seeds.
// Returns the label's width.
int draw_count_label(int x, int y, int count) {
  char digits[12];
  const int length = std::snprintf(digits, sizeof digits, "%d", count);
  const Colour white = map_colour(255, 255, 255);
  for (int i = 0; digits[i] != '\0'; ++i) {
    draw_glyph(x + i * GAME_FONT.width, y, white, map_colour(0, 0, 0),
               static_cast<unsigned char>(digits[i]), true, true);
  }
  return length * GAME_FONT.width;
}

// A store's count ends just left of the side's name, whatever its number of digits.
void draw_store_label(int y, int count) {
  const int width = count > 9 ? 2 * GAME_FONT.width : GAME_FONT.width;
  draw_count_label(STORE_LABEL_RIGHT - width, y, count);
}

// The top-left corner of the place on the screen where a pit's or a store's mark goes: beside
// the cursor arrow, on the wood outside the pits, so a mark never changes how a pit looks.
void mark_corner(int place, int* x, int* y) {
  if (place >= STORE_PLACE) {
    *x = STORE_MARK_X;
    *y = place == STORE_PLACE + side_index(Side::NORTH) ? NORTH_STORE_LABEL_Y : SOUTH_STORE_LABEL_Y;
    return;
  }
  const bool north = place >= NORTH_FIRST_PIT;
  const int column = north ? LAST_PIT - place : place;
  *x = BOARD_LEFT + PIT_SIZE * column + MARK_OFFSET;
  *y = north ? NORTH_ROW_TOP - 2 - MARK_SIZE : SOUTH_ROW_TOP + PIT_SIZE + 2;
}

// The last move told by shape, not colour alone: a ring beside the pit it took up, a block
// beside the place its last seed fell (a block in a ring when both are the same pit).
void draw_last_move_marks(const GameState& game) {
  if (!game.has_last_move) return;
  const Colour colour = map_colour(255, 160, 0);
  int x = 0;
  int y = 0;
  if (game.last_move_pit >= 0 && game.last_move_pit < BOARD_PITS) {
    mark_corner(game.last_move_pit, &x, &y);
    draw_rect(x, y, MARK_SIZE - 1, MARK_SIZE - 1, colour);
    draw_rect(x + 1, y + 1, MARK_SIZE - 3, MARK_SIZE - 3, colour);
  }
  if (game.last_seed_place >= 0 && game.last_seed_place < STORE_PLACE + 2) {
    mark_corner(game.last_seed_place, &x, &y);
    // Inside the ring the block leaves a gap, so both marks stay apart.
    const int first_inset = game.last_seed_place == game.last_move_pit ? 3 : 1;
    for (int inset = first_inset; inset <= MARK_SIZE / 2; ++inset) {
      draw_rect(x + inset, y + inset, MARK_SIZE - 1 - 2 * inset, MARK_SIZE - 1 - 2 * inset, colour);
    }
  }
}

}  // namespace

void draw_pit(const BoardPictures& pictures, int x, int y, int count) {
  if (count < 0) count = 0;
  if (count > MAX_PIT_SHOWN) count = MAX_PIT_SHOWN;
  const int tens = count / 10;
  const int rest = count % 10;
  SDL_Rect source = {0, 0, PIT_SIZE, PIT_SIZE};
  SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  // SDL_BlitSurface may clip the place it is given: each layer gets a fresh copy.
  SDL_Rect at = place;
  SDL_BlitSurface(pictures.stones[0], &source, screen, &at);
  if (tens > 0) {
    at = place;
    SDL_BlitSurface(pictures.tens[tens - 1], &source, screen, &at);
  }
  if (rest > 0) {
    at = place;
    SDL_BlitSurface(pictures.stones[rest], &source, screen, &at);
  }
}

void draw_cursor_arrow(const BoardPictures& pictures, int x, int y, int kind) {
  // The down arrow ends on the row above y, the up arrow begins on row y.
  const int top = kind == ARROW_DOWN ? y - ARROW_SIZE : y;
  SDL_Rect source = {0, 0, ARROW_SIZE, ARROW_SIZE};
  SDL_Rect place = {static_cast<Sint16>(x - ARROW_SIZE / 2), static_cast<Sint16>(top), 0, 0};
  SDL_BlitSurface(pictures.arrows[kind], &source, screen, &place);
}

void draw_board(const BoardPictures& pictures, const GameState& game) {
  show_board_image(pictures);
  draw_rect(BOARD_LEFT, NORTH_ROW_TOP - 1, 300, 101, FRAME_COLOUR);
  for (int col = 0; col < ROW_PITS; ++col) {
    draw_pit(pictures, BOARD_LEFT + PIT_SIZE * col, NORTH_ROW_TOP, game.pits[LAST_PIT - col]);
    draw_pit(pictures, BOARD_LEFT + PIT_SIZE * col, SOUTH_ROW_TOP, game.pits[col]);
  }
  draw_cursor_arrow(pictures, PIT_SIZE * game.cursor[side_index(Side::NORTH)] + ARROW_OFFSET,
                    NORTH_ROW_TOP, ARROW_DOWN);
  draw_cursor_arrow(pictures, PIT_SIZE * game.cursor[side_index(Side::SOUTH)] + ARROW_OFFSET,
                    SOUTH_ROW_TOP + PIT_SIZE, ARROW_UP);
  // The pictures of column 0 cover the frame's left edge.
  draw_rect(BOARD_LEFT, NORTH_ROW_TOP, 0, 100, FRAME_COLOUR);
  for (int col = 0; col < ROW_PITS; ++col) {
    const int x = BOARD_LEFT + PIT_SIZE * col + COUNT_LABEL_INSET;
    draw_count_label(x, NORTH_ROW_TOP + COUNT_LABEL_INSET, game.pits[LAST_PIT - col]);
    draw_count_label(x, SOUTH_ROW_TOP + COUNT_LABEL_INSET, game.pits[col]);
  }
  draw_store_label(NORTH_STORE_LABEL_Y, game.stores[side_index(Side::NORTH)]);
  draw_store_label(SOUTH_STORE_LABEL_Y, game.stores[side_index(Side::SOUTH)]);
  draw_last_move_marks(game);
}

bool draw_board_and_status(BoardPictures* pictures, const Storage& storage, const GameState& game,
                           const BoardScene& scene) {
  load_board_pictures(pictures, storage);
  draw_board(*pictures, game);
  draw_turn_light(game);
  if (scene.hinted_column != NO_HINT && game.end_state == EndState::PLAYING) {
    draw_hint_mark(game, scene.hinted_column);
  }
  draw_move_ratings(game, scene.analysis);
  draw_status(game, scene);
  if (game.end_state == EndState::SHOWN) draw_end_panel(game, scene);
  return are_pictures_loaded(*pictures);
}
