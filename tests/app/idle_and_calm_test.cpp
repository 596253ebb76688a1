// A game that waits for its player rests between polls and answers within a fiftieth of a second;
// what the player does while a move is animated or the computer thinks is not played afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/main_loop.h"
#include "app/menu_opening.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/draw.h"
#include "game/game_state.h"
#include "input/input.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// The most a rest between polls may add to the answer to a key or a tap.
constexpr uint32_t MAX_ADDED_LATENCY_MS = 20;

class IdleAndCalmTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4};
    new_game(&session.game_state, session.active_settings.game_rules,
             session.active_settings.init_stones);
    session.redraw_requested = 0;
  }
  // Passes until the clock reaches end_ms; then a finger rests on the corner, so the last pass
  // has something to take and returns.
  static void run_until(uint32_t end_ms) {
    script::touch(end_ms, 0, 0);
    while (script::now_ms() < end_ms) main_loop_pass(session);
  }
  // The clock at the first present at or after at_ms.
  static uint32_t first_present_after(uint32_t at_ms) {
    for (uint32_t t : script::present_times_ms()) {
      if (t >= at_ms) return t;
    }
    return UINT32_MAX;
  }
};

// Five seconds on the waiting board: nearly all of it asleep, nothing drawn, and the key that
// ends the wait answered within MAX_ADDED_LATENCY_MS.
TEST_F(IdleAndCalmTest, WaitingBoardSleepsAndAnswersQuickly) {
  const uint32_t key_ms = 5003;
  script::tap_button(key_ms, BUTTON_INDEX_RIGHT);
  run_until(6000);
  EXPECT_GE(script::total_sleep_us(), 5000u * 1000u * 85 / 100);
  ASSERT_FALSE(script::present_times_ms().empty());
  EXPECT_GE(script::present_times_ms().front(), key_ms);
  EXPECT_LE(first_present_after(key_ms) - key_ms, MAX_ADDED_LATENCY_MS);
  EXPECT_EQ(session.game_state.cursor[side_index(Side::SOUTH)], 1);
}

// The idle menu draws its frame once and then sleeps until a key changes something.
TEST_F(IdleAndCalmTest, IdleMenuDrawsOnceAndSleeps) {
  const uint32_t key_ms = 5007;
  script::tap_button(key_ms, BUTTON_INDEX_DOWN);
  script::tap_button(6000, BUTTON_INDEX_A);
  run_options_menu(session);
  EXPECT_GE(script::total_sleep_us(), 5000u * 1000u * 85 / 100);
  const std::vector<uint32_t>& presents = script::present_times_ms();
  ASSERT_GE(presents.size(), 2u);
  EXPECT_LT(presents[0], 100u);
  EXPECT_GE(presents[1], key_ms);
  EXPECT_LE(presents[1] - key_ms, MAX_ADDED_LATENCY_MS);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_SAVE_CONFIG);
}

// A finished CPU vs CPU game has nobody left to move: the loop rests between its passes, and
// the final screen, once shown, is not drawn again; only its panel's count of the seconds to the
// next game, once a second.
TEST_F(IdleAndCalmTest, FinishedComputerGameRests) {
  session.active_settings.game_mode = GameMode::COMPUTER_VS_COMPUTER;
  for (int pit = 0; pit < ROW_PITS; ++pit) session.game_state.pits[pit] = 0;
  main_loop_pass(session);
  main_loop_pass(session);  // the final position, presented
  const uint64_t final_screen = script::screen_digest();
  const size_t presents = script::presented_frames().size();
  const uint32_t start_ms = script::now_ms();
  ASSERT_EQ(session.feedback.next_game_seconds, 5);
  const uint16_t corner = *pixel_address(0, 0);
  *pixel_address(0, 0) ^= 0xFFFF;  // a redraw of the board would put this pixel back
  for (int pass = 0; pass < 100; ++pass) main_loop_pass(session);
  EXPECT_GE(script::sleeps_us().size(), 99u);
  // One present for each second the panel counted down, and no more.
  const int32_t counted = 5 - session.feedback.next_game_seconds;
  EXPECT_EQ(script::presented_frames().size(), presents + counted);
  EXPECT_LE(static_cast<uint32_t>(counted), (script::now_ms() - start_ms) / 1000 + 1);
  EXPECT_NE(script::screen_digest(), final_screen);
  EXPECT_EQ(*pixel_address(0, 0), static_cast<uint16_t>(corner ^ 0xFFFF));
}

struct BusyCase {
  const char* name;
  GameMode game_mode;
  Side side_to_move;
  int button;  // tapped while the move is animated or the computer thinks
};

class InputWhileBusy : public IdleAndCalmTest, public ::testing::WithParamInterface<BusyCase> {};

// A key pressed and released while South's move is animated (Human vs Human) or while the
// computer pauses and thinks (Human vs CPU) is not played once the board waits again.
TEST_P(InputWhileBusy, IsNotPlayedAfterwards) {
  const BusyCase& c = GetParam();
  session.active_settings.game_mode = c.game_mode;
  session.game_state.side_to_move = c.side_to_move;
  if (c.side_to_move == Side::SOUTH) script::tap_button(10, BUTTON_INDEX_B);
  // Inside the 1.5 s pause of the computer, or the 1.2 s of South's four-seed move.
  script::tap_button(700, c.button);
  // Both moves end by 2.7 s; a replayed B would still be sowing at 3 s.
  run_until(3000);
  const GameState& game = session.game_state;
  EXPECT_EQ(game.side_to_move, Side::NORTH == c.side_to_move ? Side::SOUTH : Side::NORTH);
  // The cursor of the side now to move has not moved either.
  EXPECT_EQ(game.cursor[side_index(game.side_to_move)], 0);
  EXPECT_EQ(script::events_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputWhileBusy,
    ::testing::Values(BusyCase{"RightDuringTheAnimation", GameMode::HUMAN_VS_HUMAN, Side::SOUTH,
                               BUTTON_INDEX_RIGHT},
                      BusyCase{"BDuringTheAnimation", GameMode::HUMAN_VS_HUMAN, Side::SOUTH,
                               BUTTON_INDEX_B},
                      BusyCase{"BWhileTheComputerThinks", GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                               BUTTON_INDEX_B},
                      BusyCase{"RightWhileTheComputerThinks", GameMode::HUMAN_VS_COMPUTER,
                               Side::NORTH, BUTTON_INDEX_RIGHT}),
    [](const auto& info) { return std::string(info.param.name); });

// A finger put on South's pit while the computer's move is animated (its last frame shows at
// 2.4 s) and lifted just after the move (by 2.7 s) plays nothing either.
TEST_F(IdleAndCalmTest, TapBegunWhileTheComputerMovesIsNotPlayed) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_COMPUTER;
  session.game_state.side_to_move = Side::NORTH;
  script::tap_screen(2300, 135, 130, 500);  // South's column 2
  run_until(3000);
  EXPECT_EQ(session.game_state.side_to_move, Side::SOUTH);
  EXPECT_EQ(session.game_state.cursor[side_index(Side::SOUTH)], 0);
}

// A key pressed once the move's last frame is on the screen (the computer's four-seed reply
// shows it at 2.4 s and ends at 2.7 s) acts on the board the player sees.
TEST_F(IdleAndCalmTest, KeyAfterTheLastFrameIsKept) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_COMPUTER;
  session.game_state.side_to_move = Side::NORTH;
  script::tap_button(2500, BUTTON_INDEX_RIGHT);
  run_until(3000);
  EXPECT_EQ(session.game_state.side_to_move, Side::SOUTH);
  EXPECT_EQ(session.game_state.cursor[side_index(Side::SOUTH)], 1);
}

// B let go while its move was sown: the first key after the move (which ends at 1.2 s) acts,
// and is not swallowed by the wait for B's release.
TEST_F(IdleAndCalmTest, KeyJustAfterAMoveIsNotSwallowed) {
  script::tap_button(10, BUTTON_INDEX_B);
  script::tap_button(1300, BUTTON_INDEX_RIGHT);
  run_until(2000);
  EXPECT_EQ(session.game_state.side_to_move, Side::NORTH);
  EXPECT_EQ(session.game_state.cursor[side_index(Side::NORTH)], 1);
}

}  // namespace
