// The end of a game as the player meets it: the result stays on the screen, X, B or a tap start
// the next game, START still opens the menu, and two computers start their next game by
// themselves after a pause.
#include "app/game_end.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/main_loop.h"
#include "app/session.h"
#include "display/end_panel.h"
#include "game/game_state.h"
#include "platform/platform.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();
GameState& game_state = session.game_state;

class GameEndTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 5};
    new_game(&game_state, Rules::AWARI, 4);
    // South has nothing to sow: the game is over, and North's last 6 seeds go to South.
    for (int pit = 0; pit < 12; ++pit) game_state.pits[pit] = 0;
    game_state.pits[8] = 6;
    game_state.stores[side_index(Side::SOUTH)] = 20;
    game_state.stores[side_index(Side::NORTH)] = 22;
  }
  static void run_until(uint32_t end_ms) {
    script::tap_button(end_ms, BUTTON_INDEX_SELECT);
    while (script::now_ms() < end_ms) main_loop_pass(session);
  }
  static bool is_fresh_game(int32_t seeds) {
    for (int32_t pit : game_state.pits) {
      if (pit != seeds) return false;
    }
    return game_state.end_state == EndState::PLAYING &&
           game_state.stores[side_index(Side::SOUTH)] == 0 &&
           game_state.stores[side_index(Side::NORTH)] == 0;
  }
};

// The headline of the end panel: the winner and the margin, "you" against the computer, and a
// resignation named as such whatever the count.
TEST(GameResult, SaysWhoWonAndByHowMuch) {
  struct Case {
    GameMode mode;
    int32_t south, north;
    int resigner;  // the side_index of the side that resigned; -1: nobody
    const char* text;
  };
  for (const Case& c : {
           Case{GameMode::HUMAN_VS_HUMAN, 26, 22, -1, "South wins by 4 seeds"},
           Case{GameMode::COMPUTER_VS_COMPUTER, 0, 96, -1, "North wins by 96 seeds"},
           Case{GameMode::HUMAN_VS_HUMAN, 24, 25, -1, "North wins by 1 seed"},
           Case{GameMode::HUMAN_VS_HUMAN, 24, 24, -1, "A draw"},
           Case{GameMode::HUMAN_VS_HUMAN, 27, 21, side_index(Side::SOUTH),
                "South resigns: North wins"},
           Case{GameMode::COMPUTER_VS_COMPUTER, 24, 24, side_index(Side::NORTH),
                "North resigns: South wins"},
           Case{GameMode::HUMAN_VS_COMPUTER, 26, 22, -1, "You win by 4 seeds"},
           Case{GameMode::HUMAN_VS_COMPUTER, 21, 27, -1, "The computer wins by 6 seeds"},
           Case{GameMode::HUMAN_VS_COMPUTER, 24, 24, -1, "A draw"},
           Case{GameMode::HUMAN_VS_COMPUTER, 27, 21, side_index(Side::SOUTH),
                "You resigned: the computer wins"},
       }) {
    GameState game{};
    new_game(&game, Rules::AWARI, 4);
    if (c.resigner >= 0) resign_game(&game, side_at(c.resigner));
    game.stores[side_index(Side::SOUTH)] = c.south;
    game.stores[side_index(Side::NORTH)] = c.north;
    char text[48];
    format_game_result(game, c.mode, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

// The end stays on the screen, pass after pass, until the player asks for the next game.
TEST_F(GameEndTest, TheResultStaysUntilThePlayerGoesOn) {
  run_until(10);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], 26);
  const uint64_t end_frame = script::presented_frames().back();
  run_until(1000);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
  EXPECT_EQ(script::presented_frames().back(), end_frame);
}

struct GoOnCase {
  const char* name;
  int button;  // -1: a tap on the screen
  int x;
  int y;
};

class GoOn : public GameEndTest, public ::testing::WithParamInterface<GoOnCase> {};

// "press X to continue": X, B or a tap anywhere start a game with the settings played by.
TEST_P(GoOn, StartsTheNextGameWithTheCurrentSettings) {
  const GoOnCase& c = GetParam();
  main_loop_pass(session);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  if (c.button >= 0)
    script::tap_button(100, c.button);
  else
    script::tap_screen(100, c.x, c.y);
  run_until(600);
  EXPECT_TRUE(is_fresh_game(5));
  EXPECT_EQ(session.history.undo_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GoOn,
                         ::testing::Values(GoOnCase{"X", BUTTON_INDEX_X, 0, 0},
                                           GoOnCase{"B", BUTTON_INDEX_B, 0, 0},
                                           GoOnCase{"TapOnAPit", -1, 35, 130},
                                           GoOnCase{"TapBesideTheBoard", -1, 160, 220}),
                         [](const ::testing::TestParamInfo<GoOnCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GameEndTest, StartStillOpensTheMenu) {
  run_until(10);
  script::tap_button(100, BUTTON_INDEX_START);
  script::tap_button(400, BUTTON_INDEX_A);  // leave the menu without applying
  run_until(800);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_BACK);
}

TEST_F(GameEndTest, OtherButtonsLeaveTheEndOnTheScreen) {
  run_until(10);
  script::tap_button(100, BUTTON_INDEX_A);
  script::tap_button(400, BUTTON_INDEX_L);
  script::tap_button(700, BUTTON_INDEX_Y);
  run_until(1000);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
}

// Two computers leave their final position on the screen for a while, then play on.
TEST_F(GameEndTest, TwoComputersStartTheirNextGameAfterAPause) {
  session.active_settings.game_mode = GameMode::COMPUTER_VS_COMPUTER;
  const int32_t game_number = game_state.game_number;
  main_loop_pass(session);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  const uint32_t shown_at = session.game_shown_at_ms;
  while (script::now_ms() < shown_at + NEXT_GAME_PAUSE_MS - 100) main_loop_pass(session);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
  EXPECT_EQ(game_state.game_number, game_number);
  while (game_state.game_number == game_number && script::now_ms() < shown_at + 6000)
    main_loop_pass(session);
  EXPECT_EQ(game_state.game_number, game_number + 1);
  EXPECT_GE(script::now_ms(), shown_at + NEXT_GAME_PAUSE_MS);
  EXPECT_TRUE(is_fresh_game(5));
}

// Against a human the end waits for the human, however long.
TEST_F(GameEndTest, AgainstAHumanTheEndWaits) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_COMPUTER;
  run_until(3 * NEXT_GAME_PAUSE_MS);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
}

}  // namespace
