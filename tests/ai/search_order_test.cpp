// What the pruned search orders its moves by and remembers: the game's ranking of a move without
// making it, and the table of proved bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "ai/ai_test_support.h"
#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/move_simulators.h"
#include "ai/search_ops.h"
#include "ai/search_position.h"
#include "ai/search_pruned.h"
#include "ai/search_table.h"
#include "game/game_state.h"

namespace {

class SearchOrderTest : public ::testing::Test {
 protected:
  SearchStack* stack() { return &computer.stack; }
  SearchPosition& top() { return computer.stack.positions[computer.stack.top]; }
  ComputerPlayer computer{};
  SearchTable& table() { return computer.memory.table; }
};

// Seeds in the mover's row less those in the opponent's.
int row_difference(const SearchPosition& position, int side) {
  int difference = 0;
  for (int k = 0; k < ROW_PITS; ++k)
    difference += position.rows[side][k] - position.rows[1 - side][k];
  return difference;
}

// The ranking is the move itself worked out without making it: whether the turn stays, the seeds
// its store gains, and how the seeds of the mover's row less the opponent's change (in Awari the
// sowing's change weighed by awari_rows_key, what a capture takes added as it is), on every move
// of random boards under both rule sets; a kept turn ranks above any gain, a gain above any
// change in the rows.
TEST_F(SearchOrderTest, RankIsTheKeptTurnThenTheGainThenTheRows) {
  std::mt19937 gen(12);
  GameState game{};
  int checked = 0;
  int captures = 0;
  for (int i = 0; i < 3000; ++i) {
    const ModelBoard board = random_board(gen, BoardShape{96, 6, 10});
    const int side = static_cast<int>(gen() % 2);
    const bool bantoro = gen() % 2 == 0;
    load_board(board, side, &game, stack());
    int count = 0;
    const MoveRef* moves = generate_moves(*stack(), side, &count);
    for (int m = 0; m < count; ++m) {
      push_position(stack());
      const int before = top().stores[side];
      const int rows_before = row_difference(top(), side);
      const int next = bantoro ? make_move_bantoro(stack(), side, moves[m])
                               : make_move_awari(stack(), side, moves[m]);
      const int gain = top().stores[side] - before;
      const int rows_change = row_difference(top(), side) - rows_before;
      pop_position(stack());
      const int rank = bantoro ? rank_move_bantoro(*stack(), side, moves[m])
                               : rank_move_awari(*stack(), side, moves[m]);
      const int seeds = top().rows[side][*moves[m]];
      const int rows_key =
          bantoro ? rows_change
                  : awari_rows_key(rows_change - gain, seeds, *moves[m]) + gain;  // gain: taken
      ASSERT_EQ(rank, make_rank(next == side, gain, rows_key))
          << describe_board(board) << " side " << side << " row index " << *moves[m]
          << (bantoro ? " Bantoro" : " Awari");
      if (gain > 1) ++captures;
      ++checked;
    }
  }
  EXPECT_GT(checked, 3000);
  EXPECT_GT(captures, 100);  // the boards hold captures of both rule sets, not sowings alone
}

struct RankOrderCase {
  const char* name;
  bool first_keeps_turn;
  int first_gain;
  int first_rows;
  bool second_keeps_turn;
  int second_gain;
  int second_rows;
};

void PrintTo(const RankOrderCase& c, std::ostream* os) { *os << c.name; }

class RankOrder : public ::testing::TestWithParam<RankOrderCase> {};

// The keys never spill into each other, at the ends of their ranges.
TEST_P(RankOrder, FirstRanksAboveSecond) {
  const RankOrderCase& c = GetParam();
  EXPECT_GT(make_rank(c.first_keeps_turn, c.first_gain, c.first_rows),
            make_rank(c.second_keeps_turn, c.second_gain, c.second_rows));
}

constexpr int MOST = move_simulation::MAX_SEEDS;

INSTANTIATE_TEST_SUITE_P(
    Keys, RankOrder,
    ::testing::Values(
        RankOrderCase{"KeptTurnAboveTheLargestGain", true, 0, -MOST, false, MOST, MOST},
        RankOrderCase{"OneSeedAboveTheBestRows", false, 1, -MOST, false, 0, MOST},
        RankOrderCase{"RowsBreakEqualGains", false, 3, 1, false, 3, 0},
        RankOrderCase{"AGainAboveTheSameGainWithWorseRows", false, MOST, MOST, false, MOST, -MOST},
        // Awari: two seeds from row index 1 and four from index 3 each give the opponent one.
        RankOrderCase{"AwariShorterSowingOfEqualGiftFirst", false, 0, awari_rows_key(-2, 2, 1),
                      false, 0, awari_rows_key(-2, 4, 3)},
        RankOrderCase{"AwariLongestSowingAboveLessGain", false, 1,
                      awari_rows_key(-2 * MOST, MOST, ROW_PITS - 1), false, 0,
                      awari_rows_key(0, 1, 0)}),
    [](const ::testing::TestParamInfo<RankOrderCase>& info) {
      return std::string(info.param.name);
    });

// The killer's place in a ranked list: in Bantoro above the rows' change, below a larger gain
// or a kept turn; in Awari above nothing but an equal rank.
struct KillerKeyCase {
  const char* name;
  int killer_bits;
  int killer_rank;
  int other_rank;
  bool killer_first;
};

void PrintTo(const KillerKeyCase& c, std::ostream* os) { *os << c.name; }

class KillerKey : public ::testing::TestWithParam<KillerKeyCase> {};

TEST_P(KillerKey, KillerGoesWhereItsRuleSetPutsIt) {
  const KillerKeyCase& c = GetParam();
  const int killer = search_pruned::order_key(c.killer_rank, true, c.killer_bits);
  const int other = search_pruned::order_key(c.other_rank, false, c.killer_bits);
  EXPECT_EQ(killer > other, c.killer_first);
  EXPECT_NE(killer, other);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KillerKey,
    ::testing::Values(KillerKeyCase{"BantoroAboveBetterRows", BANTORO_KILLER_RANK_BITS,
                                    make_rank(false, 2, -MOST), make_rank(false, 2, MOST), true},
                      KillerKeyCase{"BantoroBelowOneSeedMore", BANTORO_KILLER_RANK_BITS,
                                    make_rank(false, 2, MOST), make_rank(false, 3, -MOST), false},
                      KillerKeyCase{"BantoroBelowAKeptTurn", BANTORO_KILLER_RANK_BITS,
                                    make_rank(false, MOST, MOST), make_rank(true, 0, -MOST), false},
                      KillerKeyCase{"BantoroAboveACaptureOfEqualGain", BANTORO_KILLER_RANK_BITS,
                                    make_rank(false, 0, -3) + capture_rank(4, -2),
                                    make_rank(false, 4, MOST), true},
                      KillerKeyCase{"AwariAboveAnEqualRank", AWARI_KILLER_RANK_BITS,
                                    make_rank(false, 2, 1), make_rank(false, 2, 1), true},
                      KillerKeyCase{"AwariBelowBetterRows", AWARI_KILLER_RANK_BITS,
                                    make_rank(false, 2, 0), make_rank(false, 2, 1), false}),
    [](const ::testing::TestParamInfo<KillerKeyCase>& info) {
      return std::string(info.param.name);
    });

// The move that pushes as it goes makes the same child record, and the parent stays as it was;
// the leaf's score made on the side is the one evaluated on the stack.
TEST_F(SearchOrderTest, PushAndMakeAndLeafScoreMatchTheMoveOnTheStack) {
  std::mt19937 gen(13);
  GameState game{};
  for (int i = 0; i < 3000; ++i) {
    const ModelBoard board = random_board(gen, BoardShape{96, 6, 10});
    const int side = static_cast<int>(gen() % 2);
    const bool bantoro = gen() % 2 == 0;
    load_board(board, side, &game, stack());
    int count = 0;
    const MoveRef* moves = generate_moves(*stack(), side, &count);
    for (int m = 0; m < count; ++m) {
      push_position(stack());
      const int next = bantoro ? make_move_bantoro(stack(), side, moves[m])
                               : make_move_awari(stack(), side, moves[m]);
      const SearchPosition made = top();
      const int score = evaluate_position(stack(), side);
      pop_position(stack());
      EXPECT_EQ(bantoro ? score_move_bantoro(*stack(), side, moves[m])
                        : score_move_awari(*stack(), side, moves[m]),
                score);
      ASSERT_EQ(computer.stack.top, 0);
      const SearchPosition parent = top();
      const int fused_next = bantoro ? push_and_make_move_bantoro(stack(), side, moves[m])
                                     : push_and_make_move_awari(stack(), side, moves[m]);
      ASSERT_EQ(computer.stack.top, 1);
      EXPECT_EQ(fused_next, next);
      EXPECT_EQ(std::memcmp(&computer.stack.positions[1], &made, sizeof made), 0)
          << describe_board(board) << " side " << side << " row index " << *moves[m];
      pop_position(stack());
      EXPECT_EQ(std::memcmp(&computer.stack.positions[0], &parent, sizeof parent), 0);
    }
  }
}

// A Bantoro leaf is scored from the stores and the tables only while each row keeps seeds in
// two pits; at the edges of that, with the last seeds of a row sown or taken, it still scores as
// the move made and evaluated on the stack (an ended line swept into the stores).
struct SparseLeafCase {
  const char* name;
  ModelBoard board;
  int side;
};

void PrintTo(const SparseLeafCase& c, std::ostream* os) { *os << c.name; }

class SparseLeaf : public ::testing::TestWithParam<SparseLeafCase> {
 protected:
  ComputerPlayer computer{};
};

TEST_P(SparseLeaf, ScoresAsTheMoveMadeOnTheStack) {
  const SparseLeafCase& c = GetParam();
  GameState game{};
  load_board(c.board, c.side, &game, &computer.stack);
  int count = 0;
  const MoveRef* moves = generate_moves(computer.stack, c.side, &count);
  ASSERT_GT(count, 0);
  for (int m = 0; m < count; ++m) {
    push_position(&computer.stack);
    make_move_bantoro(&computer.stack, c.side, moves[m]);
    const int made = evaluate_position(&computer.stack, c.side);
    pop_position(&computer.stack);
    EXPECT_EQ(score_move_bantoro(computer.stack, c.side, moves[m]), made)
        << describe_board(c.board) << " row index " << *moves[m];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SparseLeaf,
    ::testing::Values(
        SparseLeafCase{"OnePitEachRow", {{0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0}, {5, 7}}, 0},
        SparseLeafCase{"TwoPitsEachRow", {{1, 0, 0, 0, 4, 0, 0, 2, 0, 0, 0, 6}, {3, 3}}, 0},
        SparseLeafCase{"TwoPitsEachRowNorth", {{1, 0, 0, 0, 4, 0, 0, 2, 0, 0, 0, 6}, {3, 3}}, 1},
        SparseLeafCase{"MoversOneSeedAtOneEnd", {{1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2}, {1, 1}}, 0},
        SparseLeafCase{
            "MoversOneSeedAtTheOtherEnd", {{0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2}, {1, 1}}, 0},
        SparseLeafCase{"MoversFewSeedsAtOneEnd", {{3, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2}, {1, 1}}, 0},
        SparseLeafCase{
            "MoversFewSeedsAtTheOtherEnd", {{0, 0, 0, 0, 0, 3, 2, 2, 2, 2, 2, 2}, {1, 1}}, 0},
        SparseLeafCase{"NorthsOneSeedAtOneEnd", {{2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0}, {1, 1}}, 1},
        SparseLeafCase{
            "NorthsOneSeedAtTheOtherEnd", {{2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1}, {1, 1}}, 1},
        SparseLeafCase{
            "OpponentsOnePitFacingACapture", {{0, 1, 0, 1, 0, 1, 4, 0, 0, 0, 0, 0}, {0, 9}}, 0},
        SparseLeafCase{"OpponentsOnePitFacingACaptureNorth",
                       {{0, 0, 0, 0, 0, 4, 1, 0, 1, 0, 1, 0}, {9, 0}},
                       1},
        SparseLeafCase{
            "OneMoverPitFullOpponent", {{0, 0, 0, 0, 13, 0, 1, 2, 0, 3, 1, 2}, {4, 1}}, 0},
        SparseLeafCase{"EveryPitOneSeed", {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0}}, 1}),
    [](const ::testing::TestParamInfo<SparseLeafCase>& info) {
      return std::string(info.param.name);
    });

SearchKey key_of(uint32_t first) { return SearchKey{{first, 2, 3, 4}}; }

TEST_F(SearchOrderTest, TableFindsOnlyTheSamePositionSideAndPlies) {
  start_search_table(&table());
  store_search_entry(&table(), key_of(1), 0, 5, -3, 7, 2);
  const SearchTableEntry* entry = find_search_entry(table(), key_of(1), 0, 5);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->lower, -3);
  EXPECT_EQ(entry->upper, 7);
  EXPECT_EQ(entry->best_slot, 2);
  EXPECT_EQ(find_search_entry(table(), key_of(1), 1, 5), nullptr);
  EXPECT_EQ(find_search_entry(table(), key_of(1), 0, 4), nullptr);
  EXPECT_EQ(find_search_entry(table(), key_of(9), 0, 5), nullptr);
}

// Both bounds of a position are proved, so a second store keeps the tighter of each.
TEST_F(SearchOrderTest, TableTightensTheBoundsOfAPositionItHolds) {
  start_search_table(&table());
  store_search_entry(&table(), key_of(1), 0, 5, 2, SEARCH_TABLE_NO_UPPER, 1);
  store_search_entry(&table(), key_of(1), 0, 5, SEARCH_TABLE_NO_LOWER, 4, 3);
  const SearchTableEntry* entry = find_search_entry(table(), key_of(1), 0, 5);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->lower, 2);
  EXPECT_EQ(entry->upper, 4);
  EXPECT_EQ(entry->best_slot, 3);
}

// Each root call starts with nothing remembered: no bound crosses into another search.
TEST_F(SearchOrderTest, TableForgetsEverythingAtTheNextRootCall) {
  start_search_table(&table());
  store_search_entry(&table(), key_of(1), 0, 5, 2, 2, 0);
  start_search_table(&table());
  EXPECT_EQ(find_search_entry(table(), key_of(1), 0, 5), nullptr);
  for (int call = 0; call < 300; ++call) start_search_table(&table());  // the generation wraps
  EXPECT_EQ(find_search_entry(table(), key_of(1), 0, 5), nullptr);
}

}  // namespace
