// The analysis of a position: every pit the side to move may play, rated by the computer's search
// at the level, checked against the full search that visits every line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "ai/ai_test_support.h"
#include "ai/computer_player.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "game/game_state.h"

namespace {

struct RatingCase {
  const char* name;
  Rules rules;
  int level;
  BoardShape shape;
  int boards;
};

class MoveRatingTest : public ::testing::TestWithParam<RatingCase> {
 protected:
  ComputerPlayer computer{};
  SearchStack reference_stack{};
};

// Each playable column's value is the full search's value of that move, and the best of them is
// the value of the pit the hint shows whenever the search's own choice may be played.
TEST_P(MoveRatingTest, ValuesAreTheFullSearchsAndTheHintIsTheBest) {
  const RatingCase& c = GetParam();
  std::mt19937 gen(20261222u + static_cast<unsigned>(c.level));
  const SearchOps ops = search_ops_for_rules(c.rules);
  for (int n = 0; n < c.boards; ++n) {
    const ModelBoard board = random_board(gen, c.shape);
    const Side side = n % 2 == 0 ? Side::SOUTH : Side::NORTH;
    GameState game{};
    game.rules = c.rules;
    load_board(board, side_index(side), &game);
    int32_t values[ROW_PITS];
    bool rated[ROW_PITS];
    const unsigned seed = 17u + static_cast<unsigned>(n);
    std::srand(seed);
    computer_rate_moves(&computer, game, c.level, values, rated);
    ASSERT_EQ(rand_calls_since(seed), 0) << "an analysis draws no chance";
    int best = SEARCH_WORST_SCORE;
    for (int column = 0; column < ROW_PITS; ++column) {
      const int pit = column_to_pit(game, column);
      ASSERT_EQ(rated[column], is_pit_playable(game, pit)) << describe_board(board);
      if (!rated[column]) {
        EXPECT_EQ(values[column], 0);
        continue;
      }
      init_search_stack(&reference_stack, game);
      const int32_t move = side == Side::NORTH ? column : ROW_PITS - 1 - column;
      const int expected =
          search_node(&ops, &reference_stack, side_index(side), &move, c.level - 1);
      ASSERT_EQ(values[column], expected)
          << describe_board(board) << " side " << side_index(side) << " column " << column;
      if (expected > best) best = expected;
    }
    const int hint = computer_suggest_move(&computer, game, c.level);
    if (hint < 0) continue;
    // The search's choice may be one the feeding rule refuses, and the hint walks on from it.
    const int hinted_column = pit_to_column(game, hint);
    init_search_stack(&computer.stack, game);
    const MoveRef choice = run_search(&computer, side, c.level, c.rules, keep_earlier_of_ties);
    ASSERT_NE(choice, nullptr);
    const int chosen_column = side == Side::NORTH ? *choice : ROW_PITS - 1 - *choice;
    if (chosen_column == hinted_column) {
      EXPECT_EQ(values[hinted_column], best) << describe_board(board);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MoveRatingTest,
    ::testing::Values(RatingCase{"AwariLevel1", Rules::AWARI, 1, {96, 6, 10}, 400},
                      RatingCase{"AwariLevel4", Rules::AWARI, 4, {48, 6, 20}, 300},
                      RatingCase{"AwariLevel6", Rules::AWARI, 6, {24, 4, 20}, 80},
                      RatingCase{"BantoroLevel1", Rules::BANTORO, 1, {96, 6, 10}, 400},
                      RatingCase{"BantoroLevel4", Rules::BANTORO, 4, {48, 6, 20}, 300},
                      RatingCase{"BantoroLevel6", Rules::BANTORO, 6, {24, 4, 20}, 80}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.name); });

}  // namespace
