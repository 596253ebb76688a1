// The computer player's positions, simulators and score, and its choice against an independent
// model of the rules and the search.
#include "ai/computer_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ai/ai_test_support.h"
#include "ai/evaluation.h"
#include "ai/move_simulators.h"
#include "ai/search_ops.h"
#include "ai/search_position.h"
#include "game/game_state.h"
#include "settings/settings.h"

namespace {

GameState game_state;
Settings active_settings;

class ComputerPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_state = GameState{};
    active_settings = DEFAULT_SETTINGS;
    init_search_stack(&computer.stack, game_state);
  }
  SearchStack* stack() { return &computer.stack; }
  SearchPosition& top() { return computer.stack.positions[computer.stack.top]; }
  // Sets the top record from two rows of counts by row index and both stores.
  void set_top(std::vector<int> south, std::vector<int> north, int south_store = 0,
               int north_store = 0) {
    for (int k = 0; k < 6; ++k) {
      top().rows[0][k] = static_cast<uint8_t>(south[k]);
      top().rows[1][k] = static_cast<uint8_t>(north[k]);
    }
    top().stores[0] = static_cast<uint8_t>(south_store);
    top().stores[1] = static_cast<uint8_t>(north_store);
  }
  std::vector<int> row(int side) {
    return std::vector<int>(top().rows[side], top().rows[side] + 6);
  }
  ComputerPlayer computer{};
};

TEST_F(ComputerPlayerTest, InitSearchCopiesThePitsByRowIndexWithEmptyStores) {
  for (int p = 0; p < 12; ++p) game_state.pits[p] = p;
  game_state.stores[0] = 9;
  game_state.stores[1] = 4;
  computer.stack.top = 7;
  init_search_stack(stack(), game_state);
  EXPECT_EQ(computer.stack.top, 0);
  EXPECT_EQ(row(0), (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(row(1), (std::vector<int>{11, 10, 9, 8, 7, 6}));
  EXPECT_EQ(top().stores[0], 0);
  EXPECT_EQ(top().stores[1], 0);
}

// Moves come from the pit beside the mover's store outwards, every pit with seeds, no feeding
// test; each stack level keeps its own list while a deeper level generates.
TEST_F(ComputerPlayerTest, GenerateMovesListsNonEmptyPitsPerLevel) {
  set_top({3, 0, 1, 2, 0, 5}, {0, 0, 0, 0, 0, 0});  // South's pits 1 and 4 empty, North empty
  int count = 0;
  const MoveRef* south = generate_moves(*stack(), 0, &count);
  ASSERT_EQ(count, 4);
  std::vector<int> found;
  for (int i = 0; i < count; ++i) found.push_back(*south[i]);
  EXPECT_EQ(found, (std::vector<int>{0, 2, 3, 5}));

  push_position(stack());
  EXPECT_EQ(generate_moves(*stack(), 1, &count), nullptr);  // North's row is empty
  EXPECT_EQ(count, 0);
  set_top({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 1});
  const MoveRef* north = generate_moves(*stack(), 1, &count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(*north[0], 4);
  EXPECT_EQ(*north[1], 5);
  pop_position(stack());
  EXPECT_EQ(*south[0], 0);
  EXPECT_EQ(*south[3], 5);
  EXPECT_EQ(row(0), (std::vector<int>{3, 0, 1, 2, 0, 5}));  // the record below is untouched
}

struct SowCase {
  const char* name;
  bool bantoro;
  int side;
  int origin;  // row index
  std::vector<int> south, north;
  std::vector<int> south_after, north_after;
  int stores_after[2];
  int next;
};

class SearchSimulator : public ComputerPlayerTest, public ::testing::WithParamInterface<SowCase> {};

TEST_P(SearchSimulator, SowsCapturesAndPassesTheTurn) {
  const SowCase& c = GetParam();
  set_top(c.south, c.north, 1, 2);
  const int32_t entry = c.origin;
  const int next = c.bantoro ? make_move_bantoro(stack(), c.side, &entry)
                             : make_move_awari(stack(), c.side, &entry);
  EXPECT_EQ(next, c.next);
  EXPECT_EQ(row(0), c.south_after);
  EXPECT_EQ(row(1), c.north_after);
  EXPECT_EQ(top().stores[0], 1 + c.stores_after[0]);
  EXPECT_EQ(top().stores[1], 2 + c.stores_after[1]);
}

// Rows by row index, South's then North's, before and after; the stores' gains (the record
// starts with 1 and 2 in them); the side to move next.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchSimulator,
    ::testing::Values(
        SowCase{"BantoroLastSeedInOwnStoreKeepsTurn", true, 0, 3,
                {1, 1, 1, 4, 1, 1}, {1, 1, 1, 1, 1, 1},
                {2, 2, 2, 0, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 0}, 0},
        SowCase{"BantoroThirteenSeedsCaptureInTheOrigin", true, 0, 5,
                {0, 0, 0, 0, 0, 13}, {2, 0, 0, 0, 0, 0},
                {1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1}, {1 + 1 + 3, 0}, 1},
        SowCase{"BantoroNorthPassesSouthsStoreByEmpty", true, 1, 1,
                {0, 0, 0, 0, 0, 0}, {0, 10, 0, 0, 2, 0},
                {1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 3, 1}, {0, 1}, 0},
        SowCase{"BantoroEmptyFacingPitTakesNothing", true, 0, 2,
                {0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 3},
                {0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 3}, {0, 0}, 1},
        SowCase{"BantoroOccupiedLandingTakesNothing", true, 0, 2,
                {0, 2, 1, 0, 0, 0}, {4, 4, 4, 4, 4, 4},
                {0, 3, 0, 0, 0, 0}, {4, 4, 4, 4, 4, 4}, {0, 0}, 1},
        SowCase{"BantoroLastSeedInOpponentsRowTakesNothing", true, 0, 0,
                {2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, {1, 0}, 1},
        SowCase{"AwariTwelveSeedsSkipTheOrigin", false, 0, 3,
                {0, 0, 0, 12, 0, 0}, {0, 0, 0, 0, 0, 0},
                {1, 1, 2, 0, 1, 1}, {1, 1, 1, 1, 1, 1}, {0, 0}, 1},
        SowCase{"AwariCaptureChainStopsAtFour", false, 0, 0,
                {4, 0, 0, 0, 0, 0}, {5, 5, 2, 1, 3, 0},
                {0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 4, 1}, {5, 0}, 1},
        SowCase{"AwariChainNeverEntersTheMoversRow", false, 1, 1,
                {1, 1, 1, 1, 1, 2}, {2, 3, 0, 0, 0, 0},
                {1, 1, 1, 1, 0, 0}, {3, 0, 0, 0, 0, 0}, {0, 5}, 0},
        SowCase{"AwariWholeOpponentRowMayBeTaken", false, 0, 5,
                {0, 0, 0, 0, 0, 11}, {1, 1, 1, 1, 1, 1},
                {1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, {12, 0}, 1},
        SowCase{"AwariLastSeedInOwnRowTakesNothing", false, 0, 3,
                {0, 1, 0, 2, 0, 0}, {2, 2, 2, 2, 2, 2},
                {0, 2, 1, 0, 0, 0}, {2, 2, 2, 2, 2, 2}, {0, 0}, 1}),
    [](const ::testing::TestParamInfo<SowCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ComputerPlayerTest, EvaluateCreditsEachRowToItsOwnerWhenOneIsEmpty) {
  set_top({0, 0, 0, 0, 0, 0}, {1, 2, 0, 4, 0, 0}, 2, 5);
  EXPECT_EQ(evaluate_position(stack(), 0), -10);
  EXPECT_EQ(top().stores[0], 2);
  EXPECT_EQ(top().stores[1], 12);
  EXPECT_EQ(row(1), (std::vector<int>(6, 0)));
  EXPECT_EQ(evaluate_position(stack(), 1), 10);

  set_top({1, 0, 0, 0, 0, 0}, {1, 2, 0, 4, 0, 0}, 2, 5);  // both rows hold seeds: no credit
  EXPECT_EQ(evaluate_position(stack(), 1), 3);
  EXPECT_EQ(row(1), (std::vector<int>{1, 2, 0, 4, 0, 0}));
}

TEST_F(ComputerPlayerTest, PushCopiesTheTopAndPopAbandonsIt) {
  set_top({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 3, 4);
  push_position(stack());
  EXPECT_EQ(computer.stack.top, 1);
  EXPECT_EQ(std::memcmp(&computer.stack.positions[1], &computer.stack.positions[0],
                        sizeof(SearchPosition)),
            0);
  const int32_t origin = 2;
  make_move_awari(stack(), 0, &origin);
  pop_position(stack());
  EXPECT_EQ(computer.stack.top, 0);
  EXPECT_EQ(row(0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// South playing row index 1 is pit 4 and column 4; North's row index 1 is pit 10, column 1.
// In each position that pit, holding 2 seeds, alone ends in the mover's store.
TEST_F(ComputerPlayerTest, ChosenRowIndexBecomesTheSidesColumn) {
  active_settings.game_rules = Rules::BANTORO;
  game_state.rules = active_settings.game_rules;
  const int south_board[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3};
  const int north_board[12] = {3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0};
  for (int side : {0, 1}) {
    std::memcpy(game_state.pits, side == 0 ? south_board : north_board, sizeof south_board);
    game_state.side_to_move = side_at(side);
    const int pit = computer_choose_move(&computer, game_state, active_settings.level);
    EXPECT_EQ(pit_to_column(game_state, pit), side == 0 ? 4 : 1);
  }
}

// Level 1 makes each root move once and scores it at once. South's pit 5 drops its seed into
// South's store and keeps the turn: 1. Pit 0's seed lands in the empty pit 1 and takes it with
// North's only seeds, 1 + 4; North's row is then empty, so the line ends and South's last seed
// in pit 5 is credited to South before the score: 6.
TEST_F(ComputerPlayerTest, LevelOneScoresEachMoveAtOnceWithTheEndOfLineCredit) {
  const ModelBoard board = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 4, 0}, {0, 0}};
  load_board(board, 0, &game_state, stack());
  CountingSearch counting = counting_search(search_ops_for_rules(Rules::BANTORO), stack());
  EXPECT_EQ(*search_best_move_plain(&counting.ops, &counting, 0, 1), 5);
  EXPECT_EQ(counting.counts.generations, 1);
  EXPECT_EQ(counting.counts.moves_made, 2);
  EXPECT_EQ(counting.counts.evaluations, 2);
  int count = 0;
  const MoveRef* moves = generate_moves(*stack(), 0, &count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(search_node(&counting.ops, &counting, 0, moves[0], 0), 1);
  EXPECT_EQ(search_node(&counting.ops, &counting, 0, moves[1], 0), 6);
}

// Whatever level arrives, the search stays within the stack and never starts at depth 0.
TEST_F(ComputerPlayerTest, RunSearchKeepsTheDepthWithinTheStack) {
  // Single seeds that creep round the board keep lines going far beyond 20 plies.
  const ModelBoard board = {{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {0, 0}};
  struct Clamp {
    int level;
    int depth;
  };
  for (const Clamp& c : {Clamp{-3, 1}, Clamp{0, 1}, Clamp{35, SEARCH_STACK_SIZE - 1}}) {
    load_board(board, 0, &game_state, stack());
    const ModelChoice model = model_choose(board, 0, c.depth, false);
    CountingSearch counting = counting_search(search_ops_for_rules(Rules::AWARI), stack());
    std::srand(7);
    const MoveRef move = search_best_move_plain(&counting.ops, &counting, 0, c.depth);
    EXPECT_EQ(counting.counts.deepest_top, c.depth);
    EXPECT_EQ(counting.counts.moves_made, model.nodes);
    std::srand(7);
    EXPECT_EQ(run_search(&computer, Side::SOUTH, c.level, Rules::AWARI), move)
        << "level " << c.level;
    EXPECT_EQ(computer.stack.top, 0);
  }
}

// The search on the game's operations against the model, over boards of every kind and all
// levels, with the generator in a known state: the search's column, the column the computer
// plays (the first one onwards that the rules accept), and the rand() calls at the ties.
TEST_F(ComputerPlayerTest, ChoiceMatchesTheModelOnRandomBoards) {
  std::mt19937 gen(20240611);
  int failures = 0;
  for (int i = 0; i < 400 && failures < 5; ++i) {
    const int level = 1 + i % 10;
    // Deeper levels get sparser boards, so that the model's full tree stays small.
    const BoardShape shape = level <= 5   ? BoardShape{96, 6, 10}
                             : level <= 7 ? BoardShape{24, 3, 10}
                                          : BoardShape{10, 2, 10};
    const ModelBoard board = random_board(gen, shape);
    const int side = static_cast<int>(gen() % 2);
    const bool bantoro = gen() % 2 == 1;
    if (model_choose(board, side, 1, bantoro).column < 0) continue;  // the mover has no seeds
    const unsigned seed = 1000 + i;
    std::srand(seed);
    const ModelChoice model = model_choose(board, side, level, bantoro);
    active_settings.game_rules = bantoro ? Rules::BANTORO : Rules::AWARI;
    active_settings.level = level;
    load_board(board, side, &game_state);
    game_state.rules = active_settings.game_rules;
    std::srand(seed);
    const int pit = computer_choose_move(&computer, game_state, active_settings.level);
    const int rand_calls = rand_calls_since(seed);
    const int played = pit < 0 ? -1 : pit_to_column(game_state, pit);
    init_search_stack(stack(), game_state);
    std::srand(seed);
    const MoveRef move = run_search(&computer, side_at(side), level, active_settings.game_rules);
    const int column = move == nullptr ? -1 : side == 0 ? 5 - *move : *move;
    if (column != model.column || played != model.played || rand_calls != model.rand_calls) {
      ++failures;
      ADD_FAILURE() << describe_board(board) << " side " << side << " level " << level
                    << (bantoro ? " Bantoro" : " Awari") << ": column " << column << " (model "
                    << model.column << "), played " << played << " (model " << model.played
                    << "), rand calls " << rand_calls << " (model " << model.rand_calls << ")";
    }
  }
}

}  // namespace
