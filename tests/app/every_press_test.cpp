// Every press and every click counts on the board: quick taps of a key each move the cursor, a
// press or a click over between two polls still acts, and START pressed while a move is shown
// opens the menu once the move is over, while the other keys of that time stay dropped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/main_loop.h"
#include "app/session.h"
#include "game/game_state.h"
#include "platform/platform.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

class EveryPressTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4};
    new_game(&session.game_state, session.active_settings.game_rules,
             session.active_settings.init_stones);
    session.redraw_requested = false;
    // A screen left waiting for input the script never gives fails fast instead of spinning.
    script::set_time_limit_ms(60000);
  }
  // Passes until the clock reaches end_ms; then a finger rests on the corner, so the last pass
  // has something to take and returns.
  static void run_until(uint32_t end_ms) {
    script::touch(end_ms, 0, 0);
    while (script::now_ms() < end_ms) main_loop_pass(session);
  }
};

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct BoardCase {
  const char* name;
  void (*script)();
  int expected_cursor;  // South's
  Side expected_side;   // to move at the end: North once South has played
};

class QuickPressOnTheBoard : public EveryPressTest,
                             public ::testing::WithParamInterface<BoardCase> {};

// South to move on a fresh board; the board waits between polls, so every press below falls
// between two of them or within the stick's repeat time.
TEST_P(QuickPressOnTheBoard, Acts) {
  const BoardCase& c = GetParam();
  c.script();
  run_until(2000);
  EXPECT_EQ(session.game_state.cursor[side_index(Side::SOUTH)], c.expected_cursor);
  EXPECT_EQ(session.game_state.side_to_move, c.expected_side);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, QuickPressOnTheBoard,
    ::testing::Values(BoardCase{"TwoRightTapsSixtyMsApart",
                                [] {
                                  script::tap_button(10, BUTTON_INDEX_RIGHT, 30);
                                  script::tap_button(70, BUTTON_INDEX_RIGHT, 30);
                                },
                                2, Side::SOUTH},
                      BoardCase{"ThreeRightTapsFortyMsApart",
                                [] {
                                  for (uint32_t at : {10u, 50u, 90u}) {
                                    script::tap_button(at, BUTTON_INDEX_RIGHT, 20);
                                  }
                                },
                                3, Side::SOUTH},
                      BoardCase{"TwoLeftTapsInOneBatchEach",
                                [] {
                                  script::tap_button(105, BUTTON_INDEX_LEFT, 0);
                                  script::tap_button(165, BUTTON_INDEX_LEFT, 0);
                                },
                                4, Side::SOUTH},
                      BoardCase{"RightPressedAndReleasedInsideOnePoll",
                                [] { script::tap_button(105, BUTTON_INDEX_RIGHT, 0); }, 1,
                                Side::SOUTH},
                      BoardCase{"BPressedAndReleasedInsideOnePollPlays",
                                [] { script::tap_button(105, BUTTON_INDEX_B, 0); }, 0, Side::NORTH},
                      BoardCase{"RightThenAQuickBPlaysTheNextPit",
                                [] {
                                  script::tap_button(10, BUTTON_INDEX_RIGHT, 20);
                                  script::tap_button(40, BUTTON_INDEX_B, 0);
                                },
                                1, Side::NORTH},
                      // South's column 5 spans x 260 to 309 on its row, y 106 to 155.
                      BoardCase{"ClickShorterThanAPollPlaysThePit",
                                [] { script::click(105, 285, 130, 0); }, 5, Side::NORTH},
                      BoardCase{"ClickSeenOnTheStatePlaysThePit",
                                [] { script::click(105, 135, 130, 100); }, 2, Side::NORTH}),
    case_name<BoardCase>);

struct StartCase {
  const char* name;
  GameMode game_mode;
  Side side_to_move;
  void (*script)();
  Side expected_side;  // to move once the menu has been left
};

class StartDuringAMove : public EveryPressTest, public ::testing::WithParamInterface<StartCase> {};

// The move under way (four seeds: the computer's pause to 1.5 s and its frames to 2.7 s, or a
// player's move sown from 0.1 s to 1.3 s) is played to its end, then the menu opens: the Down at
// 3 s selects "Save config" in it and the A at 3.2 s leaves it. The passes run up to the one that
// took that A, the script's last event: a menu opened before the move would leave the move
// unplayed by then, one that did not open would not see the Down. The Right tapped during the
// move is dropped, as ever.
TEST_P(StartDuringAMove, OpensTheMenuOnceTheMoveIsOver) {
  const StartCase& c = GetParam();
  session.active_settings.game_mode = c.game_mode;
  session.game_state.side_to_move = c.side_to_move;
  c.script();
  script::tap_button(3000, BUTTON_INDEX_DOWN, 20);
  script::tap_button(3200, BUTTON_INDEX_A, 20);
  // A finger on the corner ends the wait of a pass that would find no key.
  script::touch(3300, 0, 0);
  while (script::events_left() > 0) main_loop_pass(session);
  const GameState& game = session.game_state;
  EXPECT_EQ(session.menu.selected, MENU_ITEM_SAVE_CONFIG);
  EXPECT_EQ(game.side_to_move, c.expected_side);
  EXPECT_EQ(game.cursor[side_index(game.side_to_move)], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StartDuringAMove,
    ::testing::Values(
        StartCase{"InTheComputersPause", GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                  [] {
                    script::tap_button(600, BUTTON_INDEX_RIGHT, 20);
                    script::tap_button(700, BUTTON_INDEX_START, 20);
                  },
                  Side::SOUTH},
        StartCase{"WhileTheComputersMoveIsSown", GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                  [] {
                    script::tap_button(1900, BUTTON_INDEX_RIGHT, 20);
                    script::tap_button(2000, BUTTON_INDEX_START, 0);
                  },
                  Side::SOUTH},
        StartCase{"HeldThroughTheComputersMove", GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                  [] {
                    script::tap_button(600, BUTTON_INDEX_RIGHT, 20);
                    script::tap_button(700, BUTTON_INDEX_START, 2100);
                  },
                  Side::SOUTH},
        StartCase{"InThePauseBetweenTwoComputers", GameMode::COMPUTER_VS_COMPUTER, Side::SOUTH,
                  [] {
                    script::tap_button(600, BUTTON_INDEX_RIGHT, 20);
                    script::tap_button(700, BUTTON_INDEX_START, 20);
                  },
                  Side::NORTH},
        StartCase{"WhileAComputersMoveIsSownBetweenTwo", GameMode::COMPUTER_VS_COMPUTER,
                  Side::SOUTH,
                  [] {
                    script::tap_button(1900, BUTTON_INDEX_RIGHT, 20);
                    script::tap_button(2000, BUTTON_INDEX_START, 20);
                  },
                  Side::NORTH},
        // During the first move's last frame, behind an event of no meaning (the
        // mouse moved): the loop's one poll of that pass takes the other event, and
        // the START opens the menu before the second computer moves.
        StartCase{"BehindAnotherEventBetweenTwoComputers", GameMode::COMPUTER_VS_COMPUTER,
                  Side::SOUTH,
                  [] {
                    script::push_event(2600, PlatformEvent{PLATFORM_EVENT_OTHER, -1});
                    script::tap_button(2650, BUTTON_INDEX_START, 20);
                  },
                  Side::NORTH},
        StartCase{"WhileAPlayersMoveIsSown", GameMode::HUMAN_VS_HUMAN, Side::SOUTH,
                  [] {
                    script::tap_button(100, BUTTON_INDEX_B, 20);
                    script::tap_button(400, BUTTON_INDEX_RIGHT, 20);
                    script::tap_button(500, BUTTON_INDEX_START, 20);
                  },
                  Side::NORTH}),
    case_name<StartCase>);

}  // namespace
