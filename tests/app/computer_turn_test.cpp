// The computer's move on the live game: the pause, the search, the column played through the
// live rules with the fallback to the next columns, checked against the independent model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "ai/ai_test_support.h"
#include "ai/computer_player.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/pictures.h"
#include "game/game_state.h"
#include "game/sowing.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();
GameState& game_state = session.game_state;
Settings& active_settings = session.active_settings;

// Every frame of the move is a real redraw of the board, so the suite runs on the screen with
// the game's pictures, installed once for all its tests.
class ComputerMoveTest : public GameScreenSuite {
 protected:
  void SetUp() override { reset_all_state(); }
  void load(const ModelBoard& board, int side, bool bantoro, int level) {
    active_settings.game_rules = bantoro ? Rules::BANTORO : Rules::AWARI;
    active_settings.level = level;
    load_board(board, side, &game_state);
    game_state.rules = active_settings.game_rules;
    game_state.cursor[0] = 2;
    game_state.cursor[1] = 3;
  }
};

TEST_F(ComputerMoveTest, GameOverReturnsAtOnceWithoutPauseOrCursorChange) {
  // North to move with an empty row; and a resigned game with seeds on both sides.
  const ModelBoard empty_north = {{3, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0}, {0, 0}};
  load(empty_north, 1, false, 3);
  EXPECT_EQ(computer_move(session), 0);
  const ModelBoard both = {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {0, 0}};
  load(both, 0, true, 3);
  game_state.end_state = EndState::RESIGNED;
  EXPECT_EQ(computer_move(session), 0);
  EXPECT_TRUE(script::sleeps_us().empty());
  EXPECT_EQ(game_state.cursor[0], 2);
  EXPECT_EQ(game_state.cursor[1], 3);
  EXPECT_EQ(game_state.pits[0], 4);
}

// With South's row empty the search likes North's pit 6 (column 5) best, since its two seeds stay
// in North's row and the line ends with every seed North's; the live rules refuse it because it
// does not feed South. Column 0 after the wrap, pit 11, feeds South and is played.
TEST_F(ComputerMoveTest, RefusedChoiceWrapsToTheNextPlayableColumn) {
  const ModelBoard board = {{0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, {0, 0}};
  load(board, 1, false, 1);
  ComputerPlayer computer{};
  init_search_stack(&computer.stack, game_state);
  ASSERT_EQ(*run_search(&computer, Side::NORTH, active_settings.level, active_settings.game_rules),
            5);
  load(board, 1, false, 1);
  EXPECT_EQ(computer_move(session), 1);
  EXPECT_EQ(game_state.cursor[1], 0);
  EXPECT_EQ(game_state.pits[11], 0);
  EXPECT_EQ(game_state.pits[0], 1);
  EXPECT_EQ(game_state.pits[6], 2);
  EXPECT_EQ(game_state.side_to_move, Side::SOUTH);
  ASSERT_FALSE(script::sleeps_us().empty());
  EXPECT_EQ(script::sleeps_us()[0], COMPUTER_PAUSE_US);
  for (size_t i = 1; i < script::sleeps_us().size(); ++i) {
    EXPECT_EQ(script::sleeps_us()[i], ANIMATION_STEP_US);
  }
}

struct PaceCase {
  const char* name;
  int32_t pace;
  uint64_t computer_pause_us;  // 0: none
  uint64_t frame_us;           // 0: the move is not animated
};

class ComputerMovePace : public ComputerMoveTest, public ::testing::WithParamInterface<PaceCase> {};

// The pace scales the computer's pause and each frame of its move alike; at the instant pace the
// move is neither paused nor animated, and it is the same move.
TEST_P(ComputerMovePace, ScalesThePauseAndEveryFrame) {
  const PaceCase& c = GetParam();
  const ModelBoard board = {{0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, {0, 0}};
  load(board, 1, false, 1);
  active_settings.pace = c.pace;
  script::reset();
  ASSERT_TRUE(computer_move(session));
  EXPECT_EQ(game_state.pits[11], 0);
  std::vector<uint64_t> expected;
  if (c.computer_pause_us != 0) expected.push_back(c.computer_pause_us);
  if (c.frame_us != 0) expected.push_back(c.frame_us);  // one seed sown, one frame
  EXPECT_EQ(script::sleeps_us(), expected);
  EXPECT_EQ(script::presented_frames().size(), c.frame_us != 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, ComputerMovePace,
    ::testing::Values(PaceCase{"Slow", PACE_SLOW, 3000000, 600000},
                      PaceCase{"Normal", PACE_NORMAL, COMPUTER_PAUSE_US, ANIMATION_STEP_US},
                      PaceCase{"Fast", PACE_FAST, 500000, 100000},
                      PaceCase{"Instant", PACE_INSTANT, 0, 0}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

// On random boards, many with one row empty, and every level: the pause comes first, the column
// played is the model's choice or the first playable one after it, the board after the move is
// the model's, and the rand() calls are the model's.
TEST_F(ComputerMoveTest, PlaysAsTheModelOnRandomBoards) {
  std::mt19937 gen(7031);
  int failures = 0;
  int played = 0;
  int fallbacks = 0;
  for (int i = 0; i < 200 && failures < 5; ++i) {
    const int level = 1 + i % 10;
    const BoardShape shape = level <= 6 ? BoardShape{60, 6, 60} : BoardShape{16, 3, 60};
    const ModelBoard board = random_board(gen, shape);
    const int side = static_cast<int>(gen() % 2);
    const bool bantoro = gen() % 2 == 1;
    const unsigned seed = 500 + i;
    std::srand(seed);
    const ModelChoice model = model_choose(board, side, level, bantoro);
    script::reset();
    load(board, side, bantoro, level);
    std::srand(seed);
    const int result = computer_move(session);
    const int rand_calls = rand_calls_since(seed);
    if (model.played < 0) {
      EXPECT_EQ(result, 0) << describe_board(board) << " side " << side;
      EXPECT_TRUE(script::sleeps_us().empty());
      continue;
    }
    ++played;
    if (model.played != model.column) ++fallbacks;
    ModelBoard after = board;
    const int pit = side == 0 ? model.played : 11 - model.played;
    const int next = model_sow(&after, side, pit, bantoro);
    bool same_board = side_index(game_state.side_to_move) == next &&
                      game_state.stores[0] == after.stores[0] &&
                      game_state.stores[1] == after.stores[1];
    for (int p = 0; p < 12; ++p) same_board = same_board && game_state.pits[p] == after.pits[p];
    const bool paused_first =
        !script::sleeps_us().empty() && script::sleeps_us()[0] == COMPUTER_PAUSE_US;
    if (result != 1 || game_state.cursor[side] != model.played || !same_board ||
        rand_calls != model.rand_calls || !paused_first) {
      ++failures;
      ADD_FAILURE() << describe_board(board) << " side " << side << " level " << level
                    << (bantoro ? " Bantoro" : " Awari") << ": played column "
                    << game_state.cursor[side] << " (model " << model.played << ", chosen "
                    << model.column << "), rand calls " << rand_calls << " (model "
                    << model.rand_calls << "), board as the model's: " << same_board;
    }
  }
  // The boards are drawn so that most allow a move and a good share of choices are refused.
  EXPECT_GT(played, 100) << played;
  EXPECT_GT(fallbacks, 10) << fallbacks;
}

}  // namespace
