// The lights on the board: the row of the side to move outlined in its arrow's colour, leaving the
// arrows, the counts and the last-move marks as they are; the hint's mark beside its arrow, a
// shape and a place of its own.
#include "display/board_lights.h"

#include <gtest/gtest.h>

#include <string>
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

// How many pixels of the region are of the colour.
int count_colour(int x, int y, int w, int h, Colour colour) {
  int found = 0;
  for (uint16_t pixel : region(x, y, w, h)) found += pixel == static_cast<uint16_t>(colour);
  return found;
}

class BoardLightsTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    new_game(&game, Rules::AWARI, 4);
    game.cursor[side_index(Side::SOUTH)] = 2;
    game.cursor[side_index(Side::NORTH)] = 4;
    game.has_last_move = 1;
    game.last_move_pit = 2;    // South's column 2
    game.last_seed_place = 7;  // North's column 4
  }
  GameState game{};
};

struct LightCase {
  const char* name;
  Side side;
  int outer_y;  // the first of the two lit lines on and outside the frame
  int inner_y;  // the lit line between the rows
  int arrow_y;  // the top of the side's arrow
  int other_outer_y;
};

class TurnLight : public BoardLightsTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(TurnLight, OutlinesTheRowOfTheSideToMoveOnly) {
  const LightCase& c = GetParam();
  game.side_to_move = c.side;
  const Colour colour = c.side == Side::NORTH ? map_colour(255, 255, 255) : map_colour(0, 240, 240);
  draw_board(loaded_board_pictures(), game);
  const Pixels unlit = region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  const int arrow_x = PIT_SIZE * game.cursor[side_index(c.side)] + ARROW_OFFSET - ARROW_SIZE / 2;
  const Pixels arrow = region(arrow_x, c.arrow_y, ARROW_SIZE, ARROW_SIZE);
  const Pixels marks_north = region(BOARD_LEFT, 45, 300, MARK_SIZE);
  const Pixels marks_south = region(BOARD_LEFT, 158, 300, MARK_SIZE);
  // Inside the frame: the count labels start a pixel in from the cells' corners.
  const Pixels labels = region(BOARD_LEFT + 1, 57, 298, 10);
  const Pixels south_labels = region(BOARD_LEFT + 1, 107, 298, 10);
  draw_turn_light(game);

  // Both outer lines, from x 9 to 311, save under the arrow; the inner line whole; both sides.
  for (int y = c.outer_y; y < c.outer_y + 2; ++y) {
    EXPECT_EQ(count_colour(9, y, 303, 1, colour), 303 - ARROW_SIZE) << "outer line y " << y;
  }
  EXPECT_EQ(count_colour(9, c.inner_y, 303, 1, colour), 303);
  const int top = c.side == Side::NORTH ? c.outer_y : c.inner_y;
  for (int x : {9, 10, 310, 311}) EXPECT_EQ(count_colour(x, top, 1, 52, colour), 52) << x;
  // What the light leaves alone.
  EXPECT_EQ(region(arrow_x, c.arrow_y, ARROW_SIZE, ARROW_SIZE), arrow);
  EXPECT_EQ(region(BOARD_LEFT, 45, 300, MARK_SIZE), marks_north);
  EXPECT_EQ(region(BOARD_LEFT, 158, 300, MARK_SIZE), marks_south);
  EXPECT_EQ(region(BOARD_LEFT + 1, 57, 298, 10), labels);
  EXPECT_EQ(region(BOARD_LEFT + 1, 107, 298, 10), south_labels);
  // The other row keeps its black frame, here between the two arrows.
  EXPECT_EQ(count_colour(140, c.other_outer_y, 70, 1, 0), 70);
  // Nothing else changed: every changed pixel is of the light's colour.
  const Pixels lit = region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  for (size_t i = 0; i < lit.size(); ++i) {
    if (lit[i] != unlit[i]) {
      ASSERT_EQ(lit[i], static_cast<uint16_t>(colour))
          << i % SCREEN_WIDTH << "," << i / SCREEN_WIDTH;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, TurnLight,
                         ::testing::Values(LightCase{"North", Side::NORTH, 54, 105, 44, 156},
                                           LightCase{"South", Side::SOUTH, 156, 106, 156, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardLightsTest, NoLightOnceTheGameHasEnded) {
  game.end_state = EndState::SHOWN;
  draw_board(loaded_board_pictures(), game);
  const Pixels before = region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  draw_turn_light(game);
  EXPECT_EQ(region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT), before);
}

struct HintCase {
  const char* name;
  Side side;
  int column;
  int mark_y;
};

class HintMark : public BoardLightsTest, public ::testing::WithParamInterface<HintCase> {};

// A green diamond left of the arrow: the arrow and the last-move marks stay as they were, and the
// mark differs in colour and shape from a last-move mark.
TEST_P(HintMark, SitsBesideTheArrowAndLooksLikeNoLastMoveMark) {
  const HintCase& c = GetParam();
  game.side_to_move = c.side;
  game.cursor[side_index(c.side)] = c.column;
  draw_board(loaded_board_pictures(), game);
  const Pixels before = region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  draw_hint_mark(game, c.column);
  const Pixels after = region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  const int left = BOARD_LEFT + PIT_SIZE * c.column + HINT_MARK_OFFSET;
  const Colour green = map_colour(0, 224, 0);
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    ++changed;
    const int x = static_cast<int>(i % SCREEN_WIDTH);
    const int y = static_cast<int>(i / SCREEN_WIDTH);
    ASSERT_TRUE(x >= left && x < left + MARK_SIZE && y >= c.mark_y && y < c.mark_y + MARK_SIZE)
        << x << "," << y;
    ASSERT_EQ(after[i], static_cast<uint16_t>(green));
  }
  // A diamond: 1 + 3 + 5 + 7 + 9 + 7 + 5 + 3 + 1 pixels, its corners left as they were.
  EXPECT_EQ(changed, 41);
  EXPECT_EQ(count_colour(left, c.mark_y, MARK_SIZE, MARK_SIZE, green), 41);
  EXPECT_NE(*pixel_address(left, c.mark_y), static_cast<uint16_t>(green));
  // Clear of the arrow, which starts at the column's edge plus 9.
  EXPECT_LT(left + MARK_SIZE - 1, PIT_SIZE * c.column + ARROW_OFFSET - ARROW_SIZE / 2);
}

INSTANTIATE_TEST_SUITE_P(Places, HintMark,
                         ::testing::Values(HintCase{"SouthFirstColumn", Side::SOUTH, 0, 158},
                                           HintCase{"SouthLastColumn", Side::SOUTH, 5, 158},
                                           HintCase{"NorthThirdColumn", Side::NORTH, 2, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
