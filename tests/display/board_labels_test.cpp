// The counts written on the board and the marks of the last move: every count from 0 to 96 is
// written in digits on every pit and store, and a mark never changes how a pit looks.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "app/session.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "game/game_state.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

using Pixels = std::vector<uint16_t>;

Pixels region(int x, int y, int w, int h) {
  Pixels pixels;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) pixels.push_back(*pixel_address(column, row));
  }
  return pixels;
}

// The count's digits as the font draws them, white on black, read from a cleared screen.
Pixels digits_as_drawn(int count, int x, int y) {
  fill_screen(map_colour(40, 40, 40));
  char digits[4];
  std::snprintf(digits, sizeof digits, "%d", count);
  for (int i = 0; digits[i] != '\0'; ++i) {
    draw_glyph(x + 6 * i, y, map_colour(255, 255, 255), map_colour(0, 0, 0), digits[i], true, true);
  }
  return region(x, y, 6 * (count > 9 ? 2 : 1), 10);
}

class BoardLabelsTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    new_game(&game, Rules::AWARI, 4);
  }
  GameState game{};
};

// Each pit's count sits in its cell's corner and each store's just left of the side's name.
TEST_F(BoardLabelsTest, EveryCountIsWrittenInDigits) {
  struct Place {
    const char* name;
    int32_t* count;
    int x;  // where the label begins, for a two-digit count
    int y;
  };
  const Place places[] = {
      {"North's pit 11", &game.pits[11], 11, 57},
      {"North's pit 6", &game.pits[6], 261, 57},
      {"South's pit 0", &game.pits[0], 11, 107},
      {"South's pit 5", &game.pits[5], 261, 107},
      {"North's store", &game.stores[side_index(Side::NORTH)], STORE_LABEL_RIGHT - 12,
       NORTH_STORE_LABEL_Y},
      {"South's store", &game.stores[side_index(Side::SOUTH)], STORE_LABEL_RIGHT - 12,
       SOUTH_STORE_LABEL_Y},
  };
  for (const Place& place : places) {
    for (int count = 0; count <= 96; ++count) {
      *place.count = count;
      draw_board(loaded_board_pictures(), game);
      const bool pit = place.y > 50 && place.y < 150;
      // One digit begins where two would for a pit, and ends where two would for a store.
      const int x = count > 9 || pit ? place.x : place.x + 6;
      const Pixels drawn = region(x, place.y, count > 9 ? 12 : 6, 10);
      ASSERT_EQ(drawn, digits_as_drawn(count, x, place.y)) << place.name << " holding " << count;
    }
    *place.count = 4;
  }
}

// The marks lie beside the pits: every cell looks the same with and without them, and the mark
// of the pit played differs in shape from the mark of the last seed.
TEST_F(BoardLabelsTest, MarksBesideThePitsNotOnThem) {
  draw_board(loaded_board_pictures(), game);
  std::vector<Pixels> cells;
  for (int row_top : {NORTH_ROW_TOP, SOUTH_ROW_TOP}) {
    for (int col = 0; col < 6; ++col) cells.push_back(region(10 + 50 * col, row_top, 50, 50));
  }
  const Pixels unmarked_north = region(10, 44, 300, 11);
  const Pixels unmarked_south = region(10, 157, 300, 11);
  game.has_last_move = 1;
  game.last_move_pit = 2;    // South's column 2
  game.last_seed_place = 7;  // North's column 4
  draw_board(loaded_board_pictures(), game);
  size_t i = 0;
  for (int row_top : {NORTH_ROW_TOP, SOUTH_ROW_TOP}) {
    for (int col = 0; col < 6; ++col) {
      ASSERT_EQ(region(10 + 50 * col, row_top, 50, 50), cells[i++]) << "cell " << col;
    }
  }
  EXPECT_NE(region(10, 44, 300, 11), unmarked_north);
  EXPECT_NE(region(10, 157, 300, 11), unmarked_south);
  const Pixels played = region(10 + 50 * 2 + MARK_OFFSET, 158, MARK_SIZE, MARK_SIZE);
  game.last_move_pit = 7;
  game.last_seed_place = 2;
  draw_board(loaded_board_pictures(), game);
  EXPECT_NE(region(10 + 50 * 2 + MARK_OFFSET, 158, MARK_SIZE, MARK_SIZE), played);
}

TEST_F(BoardLabelsTest, ALastSeedInAStoreIsMarkedBesideItsCount) {
  draw_board(loaded_board_pictures(), game);
  const Pixels unmarked = region(STORE_MARK_X, SOUTH_STORE_LABEL_Y, MARK_SIZE, MARK_SIZE);
  game.has_last_move = 1;
  game.last_move_pit = 2;
  game.last_seed_place = STORE_PLACE + side_index(Side::SOUTH);
  draw_board(loaded_board_pictures(), game);
  EXPECT_NE(region(STORE_MARK_X, SOUTH_STORE_LABEL_Y, MARK_SIZE, MARK_SIZE), unmarked);
}

}  // namespace
