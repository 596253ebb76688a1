// What the game screen tells the player as they play: why a move was refused (for a moment, or
// until the next input, the position and the history untouched), the pit a hint chose (until
// the next input), and the seconds before two computers play again (once a second).
#include "app/feedback.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_end.h"
#include "app/main_loop.h"
#include "app/session.h"
#include "display/board_view.h"
#include "display/status_panel.h"
#include "game/game_state.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();
GameState& game_state = session.game_state;

// The most a rest between polls may add before a change reaches the screen.
constexpr uint32_t MAX_ADDED_LATENCY_MS = 20;

bool same_position(const GameState& a, const GameState& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The game screen for the session as it stands, drawn afresh.
uint64_t fresh_screen() {
  draw_board_and_status(&session.board_pictures, session.storage, game_state, board_scene(session));
  return script::screen_digest();
}

class FeedbackTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4};
    new_game(&game_state, session.active_settings.game_rules, session.active_settings.init_stones);
  }
  // Passes until the clock reaches end_ms; SELECT, which the board leaves alone, then gives the
  // last polls something to take.
  static void run_until(uint32_t end_ms) {
    script::tap_button(end_ms, BUTTON_INDEX_SELECT);
    while (script::now_ms() < end_ms) main_loop_pass(session);
  }
  static void set_pits(const std::array<int32_t, 12>& pits) {
    for (int pit = 0; pit < BOARD_PITS; ++pit) game_state.pits[pit] = pits[pit];
  }
};

struct RefusalCase {
  const char* name;
  Side side;
  int column;
  bool by_tap;  // else B
  std::array<int32_t, 12> pits;
  const char* text;
};

class RefusedMove : public FeedbackTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused pit plays nothing and keeps no history; the reason shows under the score at once,
// and goes by itself after its moment, though the player does nothing: one frame when it comes,
// one when it goes, and rest in between.
TEST_P(RefusedMove, SaysWhyForAMomentAndChangesNothing) {
  const RefusalCase& c = GetParam();
  set_pits(c.pits);
  game_state.side_to_move = c.side;
  game_state.cursor[side_index(c.side)] = c.column;
  run_until(5);
  const GameState before = game_state;
  const uint64_t frame_before = script::presented_frames().back();
  if (c.by_tap) {
    const int y = c.side == Side::SOUTH ? SOUTH_ROW_TOP + 25 : NORTH_ROW_TOP + 25;
    script::tap_screen(10, BOARD_LEFT + PIT_SIZE * c.column + 25, y);
  } else {
    script::tap_button(10, BUTTON_INDEX_B);
  }
  run_until(400);
  EXPECT_TRUE(same_position(game_state, before));
  EXPECT_EQ(session.history.undo_count, 0);
  EXPECT_EQ(session.history.redo_count, 0);
  EXPECT_STREQ(notice_line(board_scene(session)), c.text);
  const uint64_t frame_with_notice = script::presented_frames().back();
  EXPECT_EQ(frame_with_notice, fresh_screen());
  EXPECT_NE(frame_with_notice, frame_before);

  const size_t presents = script::presented_frames().size();
  const uint32_t shown_at = session.feedback.notice_shown_at_ms;
  const uint64_t slept = script::total_sleep_us();
  run_until(shown_at + NOTICE_MS + 200);
  EXPECT_EQ(session.feedback.notice, Notice::NONE);
  EXPECT_STREQ(notice_line(board_scene(session)), "");
  ASSERT_EQ(script::presented_frames().size(), presents + 1);
  EXPECT_EQ(script::presented_frames().back(), frame_before);
  const uint32_t gone_at = script::present_times_ms().back();
  EXPECT_GE(gone_at, shown_at + NOTICE_MS);
  EXPECT_LE(gone_at, shown_at + NOTICE_MS + MAX_ADDED_LATENCY_MS);
  // The wait was spent asleep, as the waiting board's is.
  EXPECT_GE(script::total_sleep_us() - slept, (NOTICE_MS - 400) * 1000ull * 85 / 100);
  EXPECT_TRUE(same_position(game_state, before));
}

INSTANTIATE_TEST_SUITE_P(Reasons, RefusedMove,
                         ::testing::Values(RefusalCase{"EmptyPitByB",
                                                       Side::SOUTH,
                                                       1,
                                                       false,
                                                       {4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                       "Empty pit"},
                                           RefusalCase{"EmptyPitByTap",
                                                       Side::NORTH,
                                                       2,
                                                       true,
                                                       {4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4},
                                                       "Empty pit"},
                                           // North's row is empty and South's third pit's three
                                           // seeds stop in South's row.
                                           RefusalCase{"MustFeedByB",
                                                       Side::SOUTH,
                                                       2,
                                                       false,
                                                       {0, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0},
                                                       "Must feed the opponent"},
                                           RefusalCase{"MustFeedByTap",
                                                       Side::SOUTH,
                                                       2,
                                                       true,
                                                       {0, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0},
                                                       "Must feed the opponent"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the player does next ends the notice at once: here a step of the cursor.
TEST_F(FeedbackTest, TheNextInputEndsTheNotice) {
  game_state.pits[0] = 0;
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(300);
  ASSERT_EQ(session.feedback.notice, Notice::EMPTY_PIT);
  script::tap_button(400, BUTTON_INDEX_RIGHT);
  run_until(500);
  EXPECT_EQ(session.feedback.notice, Notice::NONE);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 1);
  EXPECT_EQ(script::presented_frames().back(), fresh_screen());
  EXPECT_LT(script::present_times_ms().back(), 400 + MAX_ADDED_LATENCY_MS);
}

// A key pressed and let go between two of the notice's rests is taken whole: its press is left
// for the loop's own poll, not swallowed by the wait.
TEST_F(FeedbackTest, AQuickKeyDuringTheNoticeIsNotLost) {
  game_state.pits[0] = 0;
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(300);
  ASSERT_EQ(session.feedback.notice, Notice::EMPTY_PIT);
  script::tap_button(500, BUTTON_INDEX_RIGHT, 1);
  run_until(700);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 1);
}

// A hint marks its pit until the next input, however long the player waits, even when the
// cursor stood there already; the next input takes the mark away.
TEST_F(FeedbackTest, HintMarkStaysUntilTheNextInput) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_COMPUTER;
  // The only pit that captures is South's sixth: level 1 plays it, and the cursor is there.
  set_pits({0, 0, 0, 0, 0, 2, 1, 1, 4, 4, 4, 4});
  game_state.cursor[side_index(Side::SOUTH)] = 5;
  run_until(5);
  const uint64_t unmarked = script::presented_frames().back();
  script::tap_button(100, BUTTON_INDEX_Y);
  run_until(5000);
  EXPECT_EQ(session.feedback.hinted_column, 5);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 5);
  EXPECT_NE(script::presented_frames().back(), unmarked);
  EXPECT_EQ(script::presented_frames().back(), fresh_screen());
  EXPECT_STREQ(notice_line(board_scene(session)), "Hint: the computer would play the marked pit");

  script::tap_button(5100, BUTTON_INDEX_LEFT);
  run_until(5300);
  EXPECT_EQ(session.feedback.hinted_column, NO_HINT);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 4);
  EXPECT_EQ(script::presented_frames().back(), fresh_screen());
  EXPECT_STREQ(notice_line(board_scene(session)), "");
}

// The mark goes with a move too, so the computer's reply is never drawn with it.
TEST_F(FeedbackTest, HintMarkGoesWhenThePitIsPlayed) {
  script::tap_button(10, BUTTON_INDEX_Y);
  run_until(300);
  ASSERT_NE(session.feedback.hinted_column, NO_HINT);
  script::tap_button(400, BUTTON_INDEX_B);
  run_until(3000);
  EXPECT_EQ(session.feedback.hinted_column, NO_HINT);
  EXPECT_EQ(session.history.undo_count, 1);
}

// Between two computers the panel counts the seconds down, drawing itself again once a second
// and only then, and the next game comes when it reaches nothing.
TEST_F(FeedbackTest, TwoComputersCountDownOnceASecond) {
  session.active_settings.game_mode = GameMode::COMPUTER_VS_COMPUTER;
  for (int pit = 0; pit < ROW_PITS; ++pit) game_state.pits[pit] = 0;
  const int32_t game_number = game_state.game_number;
  main_loop_pass(session);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  const uint32_t shown_at = session.game_shown_at_ms;
  std::vector<int32_t> counts = {session.feedback.next_game_seconds};
  std::vector<uint32_t> changed_at;
  size_t presents = script::presented_frames().size();
  while (game_state.game_number == game_number && script::now_ms() < shown_at + 6000) {
    main_loop_pass(session);
    if (session.feedback.next_game_seconds != counts.back() &&
        game_state.game_number == game_number) {
      counts.push_back(session.feedback.next_game_seconds);
      changed_at.push_back(script::present_times_ms().back());
      // The count is its own frame, and the only one of that second.
      EXPECT_EQ(script::presented_frames().size(), presents + 1);
    }
    if (game_state.game_number == game_number) presents = script::presented_frames().size();
  }
  EXPECT_EQ(counts, (std::vector<int32_t>{5, 4, 3, 2, 1}));
  for (size_t i = 0; i < changed_at.size(); ++i) {
    EXPECT_GE(changed_at[i], shown_at + 1000 * (i + 1)) << i;
    EXPECT_LE(changed_at[i], shown_at + 1000 * (i + 1) + MAX_ADDED_LATENCY_MS) << i;
  }
  EXPECT_EQ(game_state.game_number, game_number + 1);
  EXPECT_EQ(session.feedback.next_game_seconds, NO_COUNTDOWN);
}

// The end panel names the controls of the machine the session says, whatever the build: the
// console's buttons and the desktop's keys take the same line.
TEST_F(FeedbackTest, TheEndPanelNamesTheSessionsControls) {
  for (int pit = 0; pit < ROW_PITS; ++pit) game_state.pits[pit] = 0;
  run_until(10);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  session.controls = Controls::CONSOLE;
  EXPECT_EQ(board_scene(session).controls, Controls::CONSOLE);
  const uint64_t console = fresh_screen();
  session.controls = Controls::DESKTOP;
  EXPECT_EQ(board_scene(session).controls, Controls::DESKTOP);
  EXPECT_NE(fresh_screen(), console);
}

// Against a human the end does not count: it waits, and says what to press instead.
TEST_F(FeedbackTest, AHumanEndDoesNotCount) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_COMPUTER;
  for (int pit = 0; pit < ROW_PITS; ++pit) game_state.pits[pit] = 0;
  run_until(10);
  ASSERT_EQ(game_state.end_state, EndState::SHOWN);
  const size_t presents = script::presented_frames().size();
  run_until(3000);
  EXPECT_EQ(board_scene(session).next_game_seconds, NO_COUNTDOWN);
  EXPECT_EQ(script::presented_frames().size(), presents);
}

}  // namespace
