// The menu's selected row is told by shape as well as by colour: an arrow in the margin beside
// it and beside no other row.
#include <gtest/gtest.h>

#include <vector>

#include "app/menu_opening.h"
#include "app/session.h"
#include "display/draw.h"
#include "screens/options_menu.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// The rows' tops as the menu lays them out.
constexpr int ROW_Y[MENU_ITEM_COUNT] = {15, 25,  35,  45,  55,  65,  75,  85,
                                        95, 105, 115, 135, 145, 155, 165, 185};

std::vector<uint16_t> margin(int row) {
  std::vector<uint16_t> pixels;
  for (int y = ROW_Y[row]; y < ROW_Y[row] + 10; ++y) {
    for (int x = 0; x < 10; ++x) pixels.push_back(*pixel_address(x, y));
  }
  return pixels;
}

class MenuMarkerTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
  }
};

TEST_F(MenuMarkerTest, OnlyTheSelectedRowHasTheArrow) {
  // The margin of every row with nothing selected there, from two different selections.
  std::vector<std::vector<uint16_t>> bare(MENU_ITEM_COUNT);
  session.menu.selected = MENU_ITEM_GAME_MODE;
  draw_options_menu(menu_context(session));
  for (int row = 1; row < MENU_ITEM_COUNT; ++row) bare[row] = margin(row);
  session.menu.selected = MENU_ITEM_EXIT;
  draw_options_menu(menu_context(session));
  bare[0] = margin(0);
  for (int selected = 0; selected < MENU_ITEM_COUNT; ++selected) {
    session.menu.selected = selected;
    draw_options_menu(menu_context(session));
    for (int row = 0; row < MENU_ITEM_COUNT; ++row) {
      if (row == selected)
        EXPECT_NE(margin(row), bare[row]) << "no arrow beside selected row " << row;
      else
        EXPECT_EQ(margin(row), bare[row])
            << "an arrow beside row " << row << ", " << selected << " selected";
    }
  }
}

}  // namespace
