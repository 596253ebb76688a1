// Turn control: cursor moves and their repeat, what each button and tap does, the end of the game,
// the computer's turns and the screenshot pass.
#include "app/main_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/feedback.h"
#include "app/game_end.h"
#include "app/lifecycle.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/end_panel.h"
#include "display/notices.h"
#include "display/screenshot.h"
#include "display/status_panel.h"
#include "game/game_state.h"
#include "game/repetition.h"
#include "game/sowing.h"
#include "input/input.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();
GameState& game_state = session.game_state;
Settings& active_settings = session.active_settings;
bool& redraw_requested = session.redraw_requested;
bool& screenshot_requested = session.screenshot_requested;

class MainLoopTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4};
    new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
    redraw_requested = 0;
    screenshot_requested = 0;
  }
  // Runs passes until the clock reaches end_ms. From then on a finger rests on the screen's corner,
  // which gives every poll something to take (and nothing to do), so the last pass returns.
  static void run_until(uint32_t end_ms) {
    script::touch(end_ms, 0, 0);
    while (script::now_ms() < end_ms) main_loop_pass(session);
  }
};

TEST_F(MainLoopTest, HeldStickRightWrapsAndRepeatsEveryTwoHundredMilliseconds) {
  game_state.cursor[side_index(Side::SOUTH)] = 5;
  script::press_button(10, BUTTON_INDEX_RIGHT);
  script::release_button(1000, BUTTON_INDEX_RIGHT);
  run_until(1100);
  // Accepted at about 9, 210, 411, 612 and 813 ms: 5 -> 0 -> 1 -> 2 -> 3 -> 4.
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 4);
}

struct ButtonCase {
  const char* name;
  int first;   // pressed at 10 ms and held
  int second;  // pressed at 50 ms while the first is held; -1 for none
  int expected_cursor;
  Side expected_side_to_move;
};

class ButtonDispatch : public MainLoopTest, public ::testing::WithParamInterface<ButtonCase> {};

// Only an exact LEFT or RIGHT moves the cursor; B wins over a direction held with it.
TEST_P(ButtonDispatch, FirstMatchingRuleActs) {
  const ButtonCase& c = GetParam();
  script::press_button(10, c.first);
  if (c.second >= 0) script::press_button(50, c.second);
  // The second button is let go first, so the first one alone never makes a mask of its own.
  if (c.second >= 0) script::release_button(100, c.second);
  script::release_button(110, c.first);
  run_until(200);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], c.expected_cursor);
  EXPECT_EQ(game_state.side_to_move, c.expected_side_to_move);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ButtonDispatch,
    ::testing::Values(
        // LEFT moves the cursor to column 5, then B with LEFT still held plays pit 5.
        ButtonCase{"LeftThenB", BUTTON_INDEX_LEFT, BUTTON_INDEX_B, 5, Side::NORTH},
        ButtonCase{"UpLeftDiagonal", BUTTON_INDEX_UP_LEFT, -1, 0, Side::SOUTH},
        ButtonCase{"LeftWithUp", BUTTON_INDEX_UP, BUTTON_INDEX_LEFT, 0, Side::SOUTH},
        ButtonCase{"A", BUTTON_INDEX_A, -1, 0, Side::SOUTH},  // A analyses, Y hints, L and R undo
        ButtonCase{"X", BUTTON_INDEX_X, -1, 0, Side::NORTH}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(MainLoopTest, StartOpensTheMenuBeforeAnyDirection) {
  script::press_button(10, BUTTON_INDEX_R);
  script::press_button(50, BUTTON_INDEX_START);  // R and START held together
  script::release_button(100, BUTTON_INDEX_START);
  script::release_button(100, BUTTON_INDEX_R);
  script::tap_button(300, BUTTON_INDEX_DOWN);  // in the menu: "Back to game" -> "Save config"
  script::tap_button(600, BUTTON_INDEX_A);     // leave without applying
  run_until(900);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_SAVE_CONFIG);
  EXPECT_EQ(game_state.side_to_move, Side::SOUTH);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 0);
}

struct TapCase {
  const char* name;
  Side side_to_move;
  uint16_t x;
  uint16_t y;
  int expected_result;
  int expected_cursor;  // of the side to move
};

class TouchSelectPit : public MainLoopTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TouchSelectPit, HitsOnlyThePitsOfTheSideToMove) {
  const TapCase& c = GetParam();
  game_state.side_to_move = c.side_to_move;
  EXPECT_EQ(touch_select_pit(session, c.x, c.y), c.expected_result);
  EXPECT_EQ(game_state.cursor[side_index(c.side_to_move)], c.expected_cursor);
  EXPECT_EQ(redraw_requested, c.expected_result);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TouchSelectPit,
    ::testing::Values(TapCase{"SouthRightEdge", Side::SOUTH, 309, 106, 1, 5},
                      TapCase{"SouthLeftEdge", Side::SOUTH, 10, 155, 1, 0},
                      TapCase{"RightOfTheBoard", Side::SOUTH, 310, 120, 0, 0},
                      TapCase{"LeftOfTheBoard", Side::SOUTH, 9, 120, 0, 0},
                      TapCase{"BelowTheBoard", Side::SOUTH, 100, 156, 0, 0},
                      TapCase{"AboveTheBoard", Side::NORTH, 100, 55, 0, 0},
                      TapCase{"SouthTapsNorthsRow", Side::SOUTH, 100, 60, 0, 0},
                      TapCase{"NorthTapsSouthsRow", Side::NORTH, 100, 150, 0, 0},
                      TapCase{"NorthSecondColumn", Side::NORTH, 60, 105, 1, 1}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(MainLoopTest, TapOnAPitSelectsAndPlaysIt) {
  script::tap_screen(10, 309, 130);
  run_until(400);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 5);
  EXPECT_EQ(game_state.pits[5], 0);
  EXPECT_EQ(game_state.side_to_move, Side::NORTH);
}

TEST_F(MainLoopTest, AfterTheEndTheCursorStillMoves) {
  game_state.end_state = EndState::SHOWN;
  const GameState before = game_state;
  script::tap_button(400, BUTTON_INDEX_LEFT);
  run_until(600);
  EXPECT_EQ(game_state.side_to_move, before.side_to_move);
  for (int pit = 0; pit < 12; ++pit) EXPECT_EQ(game_state.pits[pit], before.pits[pit]) << pit;
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 5);
}

TEST_F(MainLoopTest, ResignationIsCountedAndShownOnTheNextPass) {
  resign_game(&game_state, Side::SOUTH);
  run_until(1);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], 24);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)], 24);
  // A second pass shows the end again without counting again.
  run_until(script::now_ms() + 10);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], 24);
}

TEST_F(MainLoopTest, ComputerVsComputerFlipsTheComputersSideAfterEveryMove) {
  active_settings.game_mode = GameMode::COMPUTER_VS_COMPUTER;
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  ASSERT_EQ(game_state.computer_side, Side::NORTH);
  main_loop_pass(session);
  EXPECT_EQ(game_state.computer_side, Side::SOUTH);
  EXPECT_EQ(game_state.side_to_move, Side::NORTH);
  main_loop_pass(session);
  EXPECT_EQ(game_state.computer_side, Side::NORTH);
  EXPECT_EQ(game_state.side_to_move, Side::SOUTH);
}

TEST_F(MainLoopTest, ComputerVsComputerIgnoresThePlayButtons) {
  active_settings.game_mode = GameMode::COMPUTER_VS_COMPUTER;
  game_state.end_state = EndState::PLAYING;
  request_human_move(session);
  EXPECT_EQ(game_state.side_to_move, Side::SOUTH);
  EXPECT_EQ(game_state.pits[0], 4);
}

// Against a human, a computer move that earns another turn is followed at once: in the child
// below the only input is a closed window a minute later, long after the computer's moves, which
// ends the process at the poll that takes it.
TEST_F(MainLoopTest, ComputerPlaysItsExtraTurnsWithoutWaitingForInput) {
  GTEST_FLAG_SET(death_test_style, "fast");
  active_settings = Settings{GameMode::HUMAN_VS_COMPUTER, Rules::BANTORO, 1, 4};
  game_state.rules = active_settings.game_rules;
  const int32_t pits[12] = {2, 2, 2, 2, 2, 2, 0, 0, 0, 3, 0, 1};
  for (int pit = 0; pit < 12; ++pit) game_state.pits[pit] = pits[pit];
  game_state.side_to_move = Side::NORTH;
  script::push_quit(60000);
  EXPECT_EXIT(
      {
        install_window_closed_action(&session);
        std::atexit([] {
          const bool computer_done =
              game_state.side_to_move == Side::SOUTH || game_state.end_state != EndState::PLAYING;
          std::fprintf(stderr, computer_done ? "computer done\n" : "computer still to move\n");
        });
        for (;;) main_loop_pass(session);
      },
      ::testing::ExitedWithCode(0), "computer done");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
}

// Two level-1 computers under Awari from the opening, their ties drawn from srand(13), fall into a
// cycle: the 64th move shows a position for the third time, and the game ends there with each
// side taking its own row, says so under the score, and the next game follows five seconds on.
TEST_F(MainLoopTest, RepetitionEndsACyclingGameBetweenComputers) {
  active_settings = Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_INSTANT};
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  std::srand(13);
  for (int pass = 0; pass < 200 && game_state.end_state != EndState::SHOWN; ++pass) {
    main_loop_pass(session);
  }
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  EXPECT_TRUE(game_state.ended_by_repetition);
  EXPECT_EQ(session.history.undo_count, 64);
  EXPECT_EQ(count_earlier_showings(game_state), 2);
  // The count: every seed is in a store, and the rows each went to their own side.
  const GameState& before_end = session.history.undo[session.history.undo_count - 1];
  GameState replayed = before_end;
  ASSERT_TRUE(play_move(&replayed, game_state.last_move_pit, nullptr, nullptr));
  int32_t rows[2] = {0, 0};
  for (int pit = 0; pit < BOARD_PITS; ++pit)
    rows[side_index(pit < NORTH_FIRST_PIT ? Side::SOUTH : Side::NORTH)] += replayed.pits[pit];
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)],
            replayed.stores[side_index(Side::SOUTH)] + rows[side_index(Side::SOUTH)]);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)],
            replayed.stores[side_index(Side::NORTH)] + rows[side_index(Side::NORTH)]);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)] + game_state.stores[side_index(Side::NORTH)],
            48);
  // The rule is said in yellow on the notice row of the frame shown.
  const Colour yellow = map_colour(255, 255, 0);
  int yellow_pixels = 0;
  for (int y = NOTICE_Y; y < NOTICE_Y + 10; ++y) {
    for (int x = NOTICE_X; x < NOTICE_X + 6 * 41; ++x)
      yellow_pixels += *pixel_address(x, y) == yellow;
  }
  EXPECT_GT(yellow_pixels, 150);
  // The end stays until the pause is over, then a fresh game starts with no count behind it.
  const int32_t game_number = game_state.game_number;
  const uint32_t shown_at = script::now_ms();
  while (game_state.game_number == game_number) main_loop_pass(session);
  EXPECT_GE(script::now_ms() - shown_at, NEXT_GAME_PAUSE_MS);
  EXPECT_EQ(game_state.end_state, EndState::PLAYING);
  EXPECT_FALSE(game_state.ended_by_repetition);
  EXPECT_EQ(game_state.quiet_move_count, 0);
}

// The digest of the game screen for the position as it stands, drawn afresh.
uint64_t fresh_board_digest() {
  draw_board_and_status(&session.board_pictures, session.storage, game_state, board_scene(session));
  return script::screen_digest();
}

// The end is told by the panel over the pits, and nothing says whose turn it is any more.
TEST_F(MainLoopTest, FinishedGameShowsTheEndPanel) {
  for (int pit = 0; pit < 6; ++pit) game_state.pits[pit] = 0;
  game_state.side_to_move = Side::SOUTH;  // South has nothing to sow: the game is over
  run_until(1);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  ASSERT_FALSE(script::presented_frames().empty());
  EXPECT_EQ(script::presented_frames().back(), script::screen_digest());
  // The panel's yellow frame runs all round it, over the pits.
  const Colour yellow = map_colour(255, 255, 0);
  for (int x = END_PANEL_X; x < END_PANEL_X + END_PANEL_WIDTH; ++x) {
    ASSERT_EQ(*pixel_address(x, END_PANEL_Y), yellow) << x;
    ASSERT_EQ(*pixel_address(x, END_PANEL_Y + END_PANEL_HEIGHT - 1), yellow) << x;
  }
  // Its first line is the result, in yellow too; the turn line is empty.
  int yellow_pixels = 0;
  for (int y = END_PANEL_TEXT_Y; y < END_PANEL_TEXT_Y + 10; ++y) {
    for (int x = END_PANEL_TEXT_X; x < END_PANEL_TEXT_X + 6 * 20; ++x) {
      yellow_pixels += *pixel_address(x, y) == yellow ? 1 : 0;
    }
  }
  EXPECT_GT(yellow_pixels, 100);
  char turn[48];
  format_turn_line(game_state, active_settings.game_mode, turn, sizeof turn);
  EXPECT_STREQ(turn, "");
}

// A B held through the whole sowing plays once: the loop waits for its release before it takes
// another input, so the held button never plays for the other side.
TEST_F(MainLoopTest, HeldBPlaysOnceAndTheLoopWaitsForItsRelease) {
  script::press_button(10, BUTTON_INDEX_B);
  script::release_button(3000, BUTTON_INDEX_B);
  run_until(3100);
  EXPECT_EQ(game_state.pits[0], 0);
  EXPECT_EQ(game_state.pits[11], 4);
  EXPECT_EQ(game_state.side_to_move, Side::NORTH);
}

// Each seed sown is a frame on the screen, and the board after the move one more.
TEST_F(MainLoopTest, MovePresentsEveryFrameItDraws) {
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(1500);
  ASSERT_EQ(game_state.side_to_move, Side::NORTH);
  const std::vector<uint64_t> presented = script::presented_frames();
  const GameState after = game_state;
  std::vector<uint64_t> expected;
  // While the seeds are sown the board marks no move: this one is marked once it is played.
  game_state.has_last_move = 0;
  game_state.side_to_move = Side::SOUTH;
  game_state.pits[0] = 0;
  for (int pit = 1; pit <= 4; ++pit) game_state.pits[pit] = 4;
  for (int pit = 1; pit <= 4; ++pit) {
    game_state.pits[pit] = 5;
    expected.push_back(fresh_board_digest());
  }
  game_state = after;
  expected.push_back(fresh_board_digest());
  EXPECT_EQ(presented, expected);
}

TEST_F(MainLoopTest, LeavingTheMenuOpenedWithStartShowsTheBoardAgain) {
  script::tap_button(10, BUTTON_INDEX_START);
  script::tap_button(400, BUTTON_INDEX_A);
  run_until(800);
  ASSERT_FALSE(script::presented_frames().empty());
  EXPECT_EQ(script::presented_frames().back(), fresh_board_digest());
}

// The app, not the menu, ends the program once "Exit" is confirmed.
TEST_F(MainLoopTest, ConfirmedExitInTheMenuEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "fast");
  session.menu.selected = MENU_ITEM_EXIT;
  script::tap_button(10, BUTTON_INDEX_B);
  script::tap_button(200, BUTTON_INDEX_X);
  EXPECT_EXIT(open_options_menu(session), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
}

TEST_F(MainLoopTest, AnimationStepShowsTheBoardAndPausesOnce) {
  game_state.pits[3] = 0;
  animation_step(game_state, &session);
  EXPECT_EQ(script::sleeps_us(), std::vector<uint64_t>{ANIMATION_STEP_US});
  ASSERT_EQ(script::presented_frames().size(), 1u);
  EXPECT_EQ(script::presented_frames()[0], fresh_board_digest());
}

// The screenshot pass saves the board screen exactly as drawn, through the 5-6-5 shifts.
TEST_F(MainLoopTest, ScreenshotPassSavesTheBoard) {
  screenshot_requested = 1;
  script::touch(0, 0, 0);
  main_loop_pass(session);
  EXPECT_EQ(screenshot_requested, 0);
  EXPECT_EQ(session.next_screenshot, 1);
  SDL_Surface* shot = IMG_Load("scr/screenshot_0.png");
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, SCREEN_WIDTH);
  ASSERT_EQ(shot->h, SCREEN_HEIGHT);
  const SDL_PixelFormat* f = screen->format;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const uint16_t p = *pixel_address(x, y);
      const uint8_t* rgb = static_cast<uint8_t*>(shot->pixels) + y * shot->pitch + x * 3;
      ASSERT_EQ(rgb[0], static_cast<uint8_t>(((p & f->Rmask) >> f->Rshift) << 3)) << x << "," << y;
      ASSERT_EQ(rgb[1], static_cast<uint8_t>(((p & f->Gmask) >> f->Gshift) << 2)) << x << "," << y;
      ASSERT_EQ(rgb[2], static_cast<uint8_t>(((p & f->Bmask) >> f->Bshift) << 3)) << x << "," << y;
    }
  }
  EXPECT_EQ(*pixel_address(10, 55), 0);  // the frame is on the saved screen
  SDL_FreeSurface(shot);
  session.next_screenshot = 0;
}

}  // namespace
