// What the pruned search orders its moves by and remembers: the game's ranking of a move without
// making it, and the table of proved bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "ai/ai_test_support.h"
#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/move_simulators.h"
#include "ai/search_ops.h"
#include "ai/search_position.h"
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

// The ranking is the move itself done in registers: twice the seeds its store gains, plus one
// when the turn stays, on every move of random boards under both rule sets.
TEST_F(SearchOrderTest, RankIsWhatTheMoveWinsAndWhetherItKeepsTheTurn) {
  std::mt19937 gen(12);
  GameState game{};
  int checked = 0;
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
      const int next = bantoro ? make_move_bantoro(stack(), side, moves[m])
                               : make_move_awari(stack(), side, moves[m]);
      const int gain = top().stores[side] - before;
      pop_position(stack());
      const int rank = bantoro ? rank_move_bantoro(*stack(), side, moves[m])
                               : rank_move_awari(*stack(), side, moves[m]);
      ASSERT_EQ(rank, 2 * gain + (next == side ? 1 : 0))
          << describe_board(board) << " side " << side << " row index " << *moves[m]
          << (bantoro ? " Bantoro" : " Awari");
      ++checked;
    }
  }
  EXPECT_GT(checked, 3000);
}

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
