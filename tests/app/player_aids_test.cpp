// Undo, redo and the hint as a player uses them from the board: what each button gives back,
// and that they wait for the player's own turn.
#include "app/player_aids.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ai/ai_test_support.h"
#include "ai/computer_player.h"
#include "app/main_loop.h"
#include "app/session.h"
#include "app/turns.h"
#include "game/game_state.h"
#include "game/repetition.h"
#include "game/sowing.h"
#include "platform/platform.h"
#include "records/history.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();
GameState& game_state = session.game_state;

bool same_position(const GameState& a, const GameState& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class PlayerAidsTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4};
    new_game(&game_state, session.active_settings.game_rules, session.active_settings.init_stones);
  }
  // Runs passes until the clock reaches end_ms; a press of SELECT, which the game screen leaves
  // alone, gives the last polls something to take, so the last pass returns.
  static void run_until(uint32_t end_ms) {
    script::tap_button(end_ms, BUTTON_INDEX_SELECT);
    while (script::now_ms() < end_ms) main_loop_pass(session);
  }
};

// The computer's reply is taken back with the player's move, and the screen is the one shown
// before the move: the same frame, down to the marks of the move before it.
TEST_F(PlayerAidsTest, UndoAfterTheComputersReplyShowsTheScreenBeforeTheMove) {
  game_state.cursor[side_index(Side::SOUTH)] = 2;
  run_until(5);
  const GameState before = game_state;
  const uint64_t frame_before = script::presented_frames().back();
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(5000);
  ASSERT_EQ(game_state.side_to_move, Side::SOUTH);
  ASSERT_EQ(session.history.undo_count, 2);  // South's move and North's reply
  const GameState after_reply = game_state;

  script::tap_button(5100, BUTTON_INDEX_L);
  run_until(5400);
  EXPECT_TRUE(same_position(game_state, before));
  EXPECT_EQ(script::presented_frames().back(), frame_before);

  script::tap_button(5500, BUTTON_INDEX_R);
  run_until(5800);
  EXPECT_TRUE(same_position(game_state, after_reply));
}

// Undo, redo and undo again, as the desktop's u, r and l give them (each the console button it
// stands for: L, R, L; the key map is tested in tests/platform).
TEST_F(PlayerAidsTest, UndoRedoAndUndoAgain) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_HUMAN;
  const GameState start = game_state;
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(2000);
  const GameState after_move = game_state;
  const int buttons[] = {BUTTON_INDEX_L, BUTTON_INDEX_R, BUTTON_INDEX_L};
  const GameState* expected[] = {&start, &after_move, &start};
  uint32_t t = 2100;
  for (int i = 0; i < 3; ++i, t += 300) {
    script::tap_button(t, buttons[i]);
    run_until(t + 250);
    EXPECT_TRUE(same_position(game_state, *expected[i])) << i;
  }
}

struct ScoringMove {
  const char* name;
  Rules rules;
  Side side;   // the side to move, which plays
  int column;  // its screen column
  std::array<int32_t, 12> pits;
};

class UndoOfAScoringMove : public PlayerAidsTest,
                           public ::testing::WithParamInterface<ScoringMove> {};

std::vector<int32_t> pits_of(const GameState& game) {
  return std::vector<int32_t>(game.pits, game.pits + BOARD_PITS);
}

// A move that puts seeds into a store is taken back store and all, and played again store and
// all: both stores start with seeds of their own, so one left as the move made it shows.
TEST_P(UndoOfAScoringMove, BringsBackTheStoresAsWellAsThePits) {
  const ScoringMove& c = GetParam();
  session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, c.rules, 1, 4};
  game_state.rules = c.rules;
  for (int pit = 0; pit < BOARD_PITS; ++pit) game_state.pits[pit] = c.pits[pit];
  game_state.stores[side_index(Side::SOUTH)] = 3;
  game_state.stores[side_index(Side::NORTH)] = 5;
  game_state.side_to_move = c.side;
  game_state.cursor[side_index(c.side)] = c.column;
  run_until(5);
  const GameState before = game_state;
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(4000);
  const GameState after = game_state;
  ASSERT_EQ(session.history.undo_count, 1);
  ASSERT_GT(after.stores[side_index(c.side)], before.stores[side_index(c.side)])
      << "the move scored nothing";

  script::tap_button(4100, BUTTON_INDEX_L);
  run_until(4400);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], before.stores[side_index(Side::SOUTH)]);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)], before.stores[side_index(Side::NORTH)]);
  EXPECT_EQ(pits_of(game_state), pits_of(before));
  EXPECT_TRUE(same_position(game_state, before));

  script::tap_button(4500, BUTTON_INDEX_R);
  run_until(4800);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], after.stores[side_index(Side::SOUTH)]);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)], after.stores[side_index(Side::NORTH)]);
  EXPECT_EQ(pits_of(game_state), pits_of(after));
  EXPECT_TRUE(same_position(game_state, after));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UndoOfAScoringMove,
    ::testing::Values(
        // Two seeds make 2 and 2 in North's first pits: South takes 4.
        ScoringMove{"AwariCaptureIntoSouthsStore",
                    Rules::AWARI,
                    Side::SOUTH,
                    5,
                    {2, 3, 1, 0, 0, 2, 1, 1, 4, 4, 4, 4}},
        // North's pit 11 sows its first seed into North's store, the others into South's row.
        ScoringMove{"BantoroSownIntoNorthsStore",
                    Rules::BANTORO,
                    Side::NORTH,
                    0,
                    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}},
        // The last seed falls into South's empty pit 3 and takes it and the 5 opposite.
        ScoringMove{"BantoroCaptureIntoSouthsStore",
                    Rules::BANTORO,
                    Side::SOUTH,
                    1,
                    {0, 2, 1, 0, 3, 1, 2, 2, 5, 2, 2, 2}}),
    [](const ::testing::TestParamInfo<ScoringMove>& info) { return std::string(info.param.name); });

TEST_F(PlayerAidsTest, ANewMoveEndsWhatCouldBeRedone) {
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(5000);
  script::tap_button(5100, BUTTON_INDEX_L);
  run_until(5400);
  ASSERT_EQ(session.history.redo_count, 2);
  script::tap_button(5500, BUTTON_INDEX_RIGHT);
  script::tap_button(5800, BUTTON_INDEX_B);  // a different move from the same position
  run_until(10000);
  EXPECT_EQ(session.history.redo_count, 0);
  const GameState now = game_state;
  EXPECT_EQ(request_redo(session), 0);
  EXPECT_TRUE(same_position(game_state, now));
}

TEST_F(PlayerAidsTest, UndoWithNothingToUndoDoesNothing) {
  run_until(5);
  const GameState before = game_state;
  const size_t frames = script::presented_frames().size();
  script::tap_button(10, BUTTON_INDEX_L);
  script::tap_button(300, BUTTON_INDEX_R);
  run_until(600);
  EXPECT_TRUE(same_position(game_state, before));
  EXPECT_EQ(script::presented_frames().size(), frames);
}

// Between two humans each undo takes back one move, each redo plays one again.
TEST_F(PlayerAidsTest, BetweenHumansUndoTakesBackOneMoveAtATime) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_HUMAN;
  const GameState start = game_state;
  script::tap_button(10, BUTTON_INDEX_B);
  script::tap_button(2000, BUTTON_INDEX_X);
  run_until(4000);
  ASSERT_EQ(session.history.undo_count, 2);
  const GameState after_first = session.history.undo[1];
  script::tap_button(4100, BUTTON_INDEX_L);
  run_until(4400);
  EXPECT_TRUE(same_position(game_state, after_first));
  EXPECT_EQ(game_state.side_to_move, Side::NORTH);
  script::tap_button(4500, BUTTON_INDEX_L);
  run_until(4800);
  EXPECT_TRUE(same_position(game_state, start));
}

// An old game's moves are not undone into a new one.
TEST_F(PlayerAidsTest, UndoForgetsTheMovesOfAnEarlierGame) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_HUMAN;
  script::tap_button(10, BUTTON_INDEX_B);
  run_until(2000);
  new_game(&game_state, Rules::AWARI, 4);  // as the menu's "New game" does
  const GameState fresh = game_state;
  EXPECT_EQ(request_undo(session), 0);
  EXPECT_TRUE(same_position(game_state, fresh));
}

struct HintCase {
  const char* name;
  Rules rules;
  int32_t level;
  Side side;
  std::array<int32_t, 12> pits;
};

constexpr unsigned HINT_SEED = 12345;

class Hint : public PlayerAidsTest, public ::testing::WithParamInterface<HintCase> {};

// The hint is the computer's best move at the current level: the cursor goes there and nothing
// is played. Of equally good moves it takes the first and draws no number, so the computer's own
// draws are left where they were.
TEST_P(Hint, MovesTheCursorToTheComputersChoiceWithoutPlaying) {
  const HintCase& c = GetParam();
  session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, c.rules, c.level, 4};
  game_state.rules = c.rules;
  for (int pit = 0; pit < 12; ++pit) game_state.pits[pit] = c.pits[pit];
  game_state.side_to_move = c.side;
  GameState expected = game_state;
  ComputerPlayer computer{};
  const int column = pit_to_column(expected, computer_suggest_move(&computer, expected, c.level));
  expected.cursor[side_index(c.side)] = column;
  std::srand(HINT_SEED);
  EXPECT_EQ(request_hint(session), 1);
  EXPECT_EQ(rand_calls_since(HINT_SEED), 0);
  EXPECT_TRUE(same_position(game_state, expected));
  EXPECT_TRUE(is_pit_playable(game_state, column_to_pit(game_state, column)));
  EXPECT_EQ(session.history.undo_count, 0);
}

// A game against the computer played twice from the same seed, the second time with a hint before
// every move of the player: the computer answers with the same moves, so the boards agree at
// every turn. Bantoro at level 3 from the opening, where the computer meets many equal moves.
TEST_F(PlayerAidsTest, HintsLeaveTheComputersMovesAsTheyWouldHaveBeen) {
  auto play = [](bool with_hints) {
    reset_all_state();
    session.active_settings = Settings{GameMode::HUMAN_VS_COMPUTER, Rules::BANTORO, 3, 4};
    start_new_game(session.active_settings, &game_state);
    std::srand(HINT_SEED);
    std::vector<GameState> boards;
    for (int turn = 0; turn < 40 && !is_game_over(game_state); ++turn) {
      if (is_computer_to_move(session)) {
        EXPECT_TRUE(computer_move(session));
      } else {
        if (with_hints) {
          EXPECT_TRUE(request_hint(session));
        }
        // The player always plays the first pit the rules accept, hint or not.
        const int column = first_playable_column(game_state, 0);
        game_state.cursor[side_index(game_state.side_to_move)] = column;
        EXPECT_TRUE(play_move(&game_state, column_to_pit(game_state, column), nullptr, nullptr));
      }
      boards.push_back(game_state);
    }
    return boards;
  };
  const std::vector<GameState> without = play(false);
  const std::vector<GameState> with = play(true);
  ASSERT_EQ(with.size(), without.size());
  ASSERT_GT(without.size(), 10u);
  for (size_t i = 0; i < with.size(); ++i) {
    EXPECT_TRUE(same_position(with[i], without[i])) << "turn " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Hint,
    ::testing::Values(
        HintCase{"AwariCaptureAtLevelOne",
                 Rules::AWARI,
                 1,
                 Side::SOUTH,
                 {0, 0, 0, 0, 0, 2, 1, 1, 4, 4, 4, 4}},
        HintCase{"BantoroNorthAtLevelFour",
                 Rules::BANTORO,
                 4,
                 Side::NORTH,
                 {3, 0, 5, 1, 0, 2, 1, 6, 0, 2, 3, 1}},
        // The search does not know the feeding rule: the hint lands on a pit that feeds.
        HintCase{"MustFeedTheEmptyRow",
                 Rules::AWARI,
                 2,
                 Side::SOUTH,
                 {1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// On the computer's turn, and between two computers always, the three buttons do nothing.
TEST_F(PlayerAidsTest, NothingOnTheComputersTurn) {
  game_state.side_to_move = Side::NORTH;  // the computer's side in Human vs CPU
  session.history.undo[0] = game_state;
  session.history.undo[0].side_to_move = Side::SOUTH;
  session.history.undo_count = 1;
  const GameState before = game_state;
  EXPECT_EQ(request_undo(session), 0);
  EXPECT_EQ(request_redo(session), 0);
  EXPECT_EQ(request_hint(session), 0);
  EXPECT_EQ(request_analysis(session), 0);
  session.active_settings.game_mode = GameMode::COMPUTER_VS_COMPUTER;
  game_state.side_to_move = Side::SOUTH;
  EXPECT_EQ(request_undo(session), 0);
  EXPECT_EQ(request_hint(session), 0);
  EXPECT_EQ(request_analysis(session), 0);
  EXPECT_FALSE(session.feedback.analysis.shown);
  game_state.side_to_move = before.side_to_move;
  EXPECT_TRUE(same_position(game_state, before));
}

// Whether the analysis on show is the computer's rating of the position on the board.
void expect_analysis_of_the_board() {
  const MoveRatings& shown = session.feedback.analysis;
  ASSERT_TRUE(shown.shown);
  int32_t values[ROW_PITS];
  bool rated[ROW_PITS];
  ComputerPlayer computer{};
  const Settings& settings = session.active_settings;
  computer_rate_moves(&computer, game_state, settings.level, values, rated);
  for (int column = 0; column < ROW_PITS; ++column) {
    EXPECT_EQ(shown.rated[column], rated[column]) << column;
    EXPECT_EQ(shown.values[column], values[column]) << column;
  }
}

struct AnalysisCase {
  const char* name;
  int then;  // the button pressed at 300 ms, after A at 10 ms
  bool expected_shown;
  int expected_undo_count;
};

class Analysis : public PlayerAidsTest, public ::testing::WithParamInterface<AnalysisCase> {};

// Two moves between two players at level 3, then A: the analysis of the position shows, and
// what follows decides whether it stays. Undo and redo show the new position's.
TEST_P(Analysis, ShowsUntilTheNextInputAndFollowsUndoAndRedo) {
  const AnalysisCase& c = GetParam();
  session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 3, 4, PACE_INSTANT};
  new_game(&game_state, Rules::AWARI, 4);
  GameState after_first = game_state;
  ASSERT_TRUE(play_move(&after_first, 2, nullptr, nullptr));
  record_move(&session.history, game_state, 2);
  game_state = after_first;
  if (c.then == BUTTON_INDEX_R) {
    // Something to redo: the second move taken back already.
    GameState after_second = game_state;
    ASSERT_TRUE(play_move(&after_second, 8, nullptr, nullptr));
    session.history.redo[0] = after_second;
    session.history.redo_count = 1;
  }
  script::tap_button(10, BUTTON_INDEX_A);
  run_until(200);
  expect_analysis_of_the_board();
  script::tap_button(300, c.then);
  run_until(600);
  EXPECT_EQ(session.feedback.analysis.shown, c.expected_shown);
  EXPECT_EQ(session.history.undo_count, c.expected_undo_count);
  if (c.expected_shown) expect_analysis_of_the_board();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Analysis,
    ::testing::Values(AnalysisCase{"UndoShowsTheEarlierPosition", BUTTON_INDEX_L, true, 0},
                      AnalysisCase{"RedoShowsTheLaterPosition", BUTTON_INDEX_R, true, 2},
                      AnalysisCase{"ASecondAPutsItAway", BUTTON_INDEX_A, false, 1},
                      AnalysisCase{"TheCursorPutsItAway", BUTTON_INDEX_RIGHT, false, 1},
                      AnalysisCase{"AHintPutsItAway", BUTTON_INDEX_Y, false, 1},
                      // SELECT does nothing on the board, and the analysis stays.
                      AnalysisCase{"SelectLeavesIt", BUTTON_INDEX_SELECT, true, 1}),
    [](const ::testing::TestParamInfo<AnalysisCase>& info) {
      return std::string(info.param.name);
    });

// The menu's "Analysis" leaves the menu and shows the analysis of the board, at the level the
// menu has just applied.
TEST_F(PlayerAidsTest, TheMenusAnalysisShowsItOnTheBoard) {
  session.menu.selected = MENU_ITEM_LEVEL;
  script::tap_button(10, BUTTON_INDEX_RIGHT);  // level 1 -> 2
  for (int down = 0; down < MENU_ITEM_ANALYSIS - MENU_ITEM_LEVEL; ++down) {
    script::tap_button(200 + 200 * down, BUTTON_INDEX_DOWN);
  }
  script::tap_button(1200, BUTTON_INDEX_B);
  open_options_menu(session);
  EXPECT_EQ(session.active_settings.level, 2);
  expect_analysis_of_the_board();
}

// Undo takes a game ended by repetition back to the move before, still being played, and redo
// ends it again: each position in the history keeps its own count.
TEST_F(PlayerAidsTest, UndoAndRedoOverAnEndByRepetition) {
  session.active_settings.game_mode = GameMode::HUMAN_VS_HUMAN;
  const int32_t chase[BOARD_PITS] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  for (int pit = 0; pit < BOARD_PITS; ++pit) game_state.pits[pit] = chase[pit];
  for (int move = 0; move < 24; ++move) {
    const int column = first_playable_column(game_state, 0);
    const int pit = column_to_pit(game_state, column);
    record_move(&session.history, game_state, pit);
    ASSERT_TRUE(play_move(&game_state, pit, nullptr, nullptr));
  }
  ASSERT_EQ(game_state.end_state, EndState::REPEATED);
  ASSERT_TRUE(request_undo(session));
  EXPECT_EQ(game_state.end_state, EndState::PLAYING);
  EXPECT_FALSE(game_state.ended_by_repetition);
  EXPECT_EQ(count_earlier_showings(game_state), 1);
  ASSERT_TRUE(request_redo(session));
  EXPECT_EQ(game_state.end_state, EndState::REPEATED);
  // Played again instead of redone, the same move ends it the same way.
  ASSERT_TRUE(request_undo(session));
  const int column = first_playable_column(game_state, 0);
  ASSERT_TRUE(play_move(&game_state, column_to_pit(game_state, column), nullptr, nullptr));
  EXPECT_EQ(game_state.end_state, EndState::REPEATED);
}

}  // namespace
