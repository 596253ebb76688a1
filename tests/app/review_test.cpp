// The review of a game as the player steps through it: each step shows the position after that
// move exactly as the board draws it, the ends stop the steps, leaving returns to the end of the
// game or to the menu it was opened from; and the tally's page counts as the tally does.
#include "app/review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/main_loop.h"
#include "app/menu_opening.h"
#include "app/player_records.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/review_screen.h"
#include "game/record_notation.h"
#include "game/sowing.h"
#include "records/game_records.h"
#include "screens/options_menu.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// Five moves of Awari with four seeds, South first: c, C, d, E, b.
const uint8_t MOVES[] = {2, 8, 3, 10, 1};
constexpr int32_t MOVE_COUNT = 5;

class ReviewTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4, PACE_INSTANT};
    record_ = GameRecord{};
    std::snprintf(record_.date, sizeof record_.date, "2026-12-22 10:00:00");
    record_.game_rules = Rules::AWARI;
    record_.init_stones = 4;
    record_.game_mode = GameMode::HUMAN_VS_HUMAN;
    record_.level = 1;
    record_.computer_side = Side::NORTH;
    std::memcpy(record_.moves, MOVES, MOVE_COUNT);
    record_.move_count = MOVE_COUNT;
    record_.has_moves = true;
    record_.winner = Winner::SOUTH;
    record_.has_resigned = true;
    record_.resigned_side = Side::NORTH;
  }
  // The digest of the review's screen at `move`, drawn from the moves replayed on their own.
  uint64_t expected_frame(int32_t move) {
    GameState position{};
    EXPECT_TRUE(replay_moves(&position, Rules::AWARI, 4, MOVES, move));
    position.computer_side = Side::NORTH;
    const BoardScene scene{
        GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, Notice::NONE, NO_HINT, NO_COUNTDOWN,
        session.controls};
    EXPECT_TRUE(draw_review_screen(&session.board_pictures, session.storage, position, scene, move,
                                   MOVE_COUNT,
                                   move == MOVE_COUNT ? "North resigned: South wins 0-0" : ""));
    return script::screen_digest();
  }
  GameRecord record_;
};

TEST_F(ReviewTest, StepsBackAndForthThroughThePositionsAsTheyWere) {
  // Back past the start (the extra presses change nothing), forward twice, then leave.
  int t = 100;
  for (int i = 0; i < MOVE_COUNT + 2; ++i, t += 300) script::tap_button(t, BUTTON_INDEX_L);
  script::tap_button(t, BUTTON_INDEX_R);
  script::tap_button(t + 300, BUTTON_INDEX_RIGHT);
  script::tap_button(t + 600, BUTTON_INDEX_START);
  script::set_time_limit_ms(10000);
  review_record(session, record_);
  std::vector<uint64_t> shown = script::presented_frames();
  std::vector<uint64_t> expected;
  for (int32_t move = MOVE_COUNT; move >= 0; --move) expected.push_back(expected_frame(move));
  expected.push_back(expected_frame(1));
  expected.push_back(expected_frame(2));
  EXPECT_EQ(shown, expected);
}

// A game ended by a third repetition: its last position says so on a row of its own, not over
// the review's "Move N of N".
TEST_F(ReviewTest, TheEndByRepetitionHasARowOfItsOwn) {
  GameState last{};
  ASSERT_TRUE(replay_moves(&last, Rules::AWARI, 4, MOVES, MOVE_COUNT));
  last.end_state = EndState::REPEATED;
  last.ended_by_repetition = 1;
  const BoardScene scene{
      GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, Notice::NONE, NO_HINT, NO_COUNTDOWN,
      session.controls};
  ASSERT_TRUE(draw_review_screen(&session.board_pictures, session.storage, last, scene, MOVE_COUNT,
                                 MOVE_COUNT, "Draw 24-24"));
  // Each row holds the colour of one line: the move's cyan, the keys' grey, the result's and
  // the repetition's yellow.
  const Colour yellow = map_colour(255, 255, 0);
  const auto count_in_row = [](int top, Colour colour) {
    int count = 0;
    for (int y = top; y < top + 10; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) count += *pixel_address(x, y) == colour;
    }
    return count;
  };
  EXPECT_EQ(count_in_row(REVIEW_TEXT_Y, yellow), 0) << "the move's row holds a second line";
  EXPECT_GT(count_in_row(REVIEW_TEXT_Y, map_colour(0, 255, 255)), 0);
  EXPECT_GT(count_in_row(REVIEW_TEXT_Y + 30, yellow), 0) << "the repetition is not said";
}

TEST(ResultLine, SaysTheWinnerAndTheCount) {
  const int32_t stores[2] = {25, 23};
  char text[64];
  format_result_line(Winner::SOUTH, false, Side::SOUTH, stores, text, sizeof text);
  EXPECT_STREQ(text, "South wins 25-23");
  format_result_line(Winner::DRAW, false, Side::SOUTH, stores, text, sizeof text);
  EXPECT_STREQ(text, "Draw 25-23");
  format_result_line(Winner::NORTH, true, Side::SOUTH, stores, text, sizeof text);
  EXPECT_STREQ(text, "South resigned: North wins 25-23");
}

// The end of a game: L opens the review of that game at its last move, the next L steps back,
// START leaves it, and
// the end is on the screen again, waiting as before.
TEST_F(ReviewTest, FromTheEndOfAGameAndBackToIt) {
  GameState& game = session.game_state;
  start_new_game(session.active_settings, &game);
  clear_history(&session.history);
  for (int32_t i = 0; i < MOVE_COUNT; ++i) {
    const GameState before = game;
    ASSERT_TRUE(play_move(&game, MOVES[i], nullptr, nullptr));
    record_move(&session.history, before, MOVES[i]);
  }
  resign_game(&game, Side::NORTH);
  main_loop_pass(session);
  ASSERT_EQ(game.end_state, EndState::SHOWN);
  const uint32_t at = script::now_ms();
  script::tap_button(at + 100, BUTTON_INDEX_L);
  script::tap_button(at + 400, BUTTON_INDEX_L);
  script::tap_button(at + 700, BUTTON_INDEX_START);
  // A button the end has no use for, so the loop's last wait has an end.
  script::tap_button(at + 1200, BUTTON_INDEX_SELECT);
  const size_t frames_before = script::presented_frames().size();
  while (script::now_ms() < at + 1200) main_loop_pass(session);
  const std::vector<uint64_t>& shown = script::presented_frames();
  ASSERT_GE(shown.size(), frames_before + 3);
  // Left, the end is drawn again over the board.
  const uint64_t end_again = shown.back();
  // The stores after the end's count: what the review's last line says.
  char result[64];
  format_result_line(Winner::SOUTH, true, Side::NORTH, game.stores, result, sizeof result);
  GameState last{};
  ASSERT_TRUE(replay_moves(&last, Rules::AWARI, 4, MOVES, MOVE_COUNT));
  last.computer_side = Side::NORTH;
  const BoardScene scene{
      GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, Notice::NONE, NO_HINT, NO_COUNTDOWN,
      session.controls};
  ASSERT_TRUE(draw_review_screen(&session.board_pictures, session.storage, last, scene, MOVE_COUNT,
                                 MOVE_COUNT, result));
  // The end may be drawn again first; then the last move, and the step back from it.
  const std::vector<uint64_t> steps = {script::screen_digest(), expected_frame(MOVE_COUNT - 1)};
  EXPECT_NE(std::search(shown.begin() + static_cast<long>(frames_before), shown.end(),
                        steps.begin(), steps.end()),
            shown.end());
  EXPECT_EQ(game.end_state, EndState::SHOWN);
  EXPECT_EQ(game.stores[side_index(Side::SOUTH)] + game.stores[side_index(Side::NORTH)], 48);
  EXPECT_EQ(end_again, shown[frames_before - 1]) << "the end is not on the screen again";
}

// A game that ran past the moves a record keeps: "Last game" shows its end, the final count in
// the stores, and says why there is nothing to step through.
TEST_F(ReviewTest, ALastGameWithoutItsMovesShowsItsEnd) {
  GameRecord record = record_;
  record.has_moves = false;
  record.move_count = 0;
  record.has_resigned = false;
  record.winner = Winner::SOUTH;
  record.stores[side_index(Side::SOUTH)] = 30;
  record.stores[side_index(Side::NORTH)] = 18;
  char line[RECORD_LINE_SIZE];
  ASSERT_TRUE(format_record(record, line, sizeof line));
  ASSERT_TRUE(append_record_line("games.txt", line, std::strlen(line)));
  session.menu.selected = MENU_ITEM_REVIEW;
  script::tap_button(100, BUTTON_INDEX_B);
  script::tap_button(400, BUTTON_INDEX_START);
  script::tap_button(700, BUTTON_INDEX_A);
  script::set_time_limit_ms(5000);
  EXPECT_EQ(run_options_menu(session), MenuResult::BACK);
  GameState end{};
  new_game(&end, record.game_rules, record.init_stones);
  for (int32_t& pit : end.pits) pit = 0;
  end.stores[side_index(Side::SOUTH)] = 30;
  end.stores[side_index(Side::NORTH)] = 18;
  end.end_state = EndState::RESIGNED;
  const BoardScene scene{record.game_mode, record.game_rules, record.level,    Notice::NONE,
                         NO_HINT,          NO_COUNTDOWN,      session.controls};
  ASSERT_TRUE(draw_review_screen(&session.board_pictures, session.storage, end, scene,
                                 REVIEW_MOVES_NOT_KEPT, 0, "South wins 30-18"));
  const std::vector<uint64_t>& shown = script::presented_frames();
  EXPECT_NE(std::find(shown.begin(), shown.end(), script::screen_digest()), shown.end())
      << "the end of the game was never shown";
  std::remove("games.txt");
}

// "Last game" in the menu reviews the last record of games.txt; leaving it shows the menu again
// on the same item.
TEST_F(ReviewTest, TheMenusLastGameReturnsToTheMenu) {
  char line[RECORD_LINE_SIZE];
  ASSERT_TRUE(format_record(record_, line, sizeof line));
  ASSERT_TRUE(append_record_line("games.txt", line, std::strlen(line)));
  session.menu.selected = MENU_ITEM_REVIEW;
  script::tap_button(100, BUTTON_INDEX_B);
  script::tap_button(400, BUTTON_INDEX_L);
  script::tap_button(700, BUTTON_INDEX_START);
  script::tap_button(1000, BUTTON_INDEX_A);
  script::set_time_limit_ms(5000);
  EXPECT_EQ(run_options_menu(session), MenuResult::BACK);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_REVIEW);
  const std::vector<uint64_t>& shown = script::presented_frames();
  EXPECT_NE(std::find(shown.begin(), shown.end(), expected_frame(MOVE_COUNT - 1)), shown.end())
      << "the review's step back was never shown";
  std::remove("games.txt");
}

}  // namespace
