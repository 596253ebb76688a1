// The generic search on a made-up game: a small tree of nodes with fixed scores, whose operation
// table records every call, so the order of calls, the signs and the root's tie-break show.
#include "ai/search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ai/ai_test_support.h"

namespace {

struct FakeNode {
  int next_side;               // who moves after the move that reaches this node
  int score;                   // the node's score for South; North sees its negation
  std::vector<int32_t> moves;  // the nodes that the side to move here can reach
};

// The fake game: node 0 is the root; a move is a reference to a child's number. The search
// hands it back to each operation as the state.
struct FakeGame {
  std::vector<FakeNode> tree;
  std::vector<int> path;  // the saved positions; the current node is path.back()
  std::vector<std::string> calls;
  std::vector<MoveRef> move_lists[64];
  int current() const { return path.back(); }
};

FakeGame& game_of(void* state) { return *static_cast<FakeGame*>(state); }

void fake_push(void* state) {
  FakeGame& g = game_of(state);
  g.calls.push_back("push");
  g.path.push_back(g.current());
}
void fake_pop(void* state) {
  FakeGame& g = game_of(state);
  g.calls.push_back("pop");
  g.path.pop_back();
}
const MoveRef* fake_generate(void* state, int side, int* count) {
  FakeGame& g = game_of(state);
  g.calls.push_back("gen " + std::to_string(side) + " @" + std::to_string(g.current()));
  std::vector<MoveRef>& list = g.move_lists[g.current()];
  list.clear();
  for (const int32_t& child : g.tree[g.current()].moves) list.push_back(&child);
  *count = static_cast<int>(list.size());
  return list.empty() ? nullptr : list.data();
}
int fake_make(void* state, int side, MoveRef move) {
  FakeGame& g = game_of(state);
  g.calls.push_back("make " + std::to_string(side) + " " + std::to_string(*move));
  g.path.back() = *move;
  return g.tree[*move].next_side;
}
void fake_take_back(void* state, int side, MoveRef move) {
  game_of(state).calls.push_back("take " + std::to_string(side) + " " + std::to_string(*move));
}
int fake_evaluate(void* state, int side) {
  FakeGame& g = game_of(state);
  g.calls.push_back("eval " + std::to_string(side) + " @" + std::to_string(g.current()));
  return side == 0 ? g.tree[g.current()].score : -g.tree[g.current()].score;
}

const SearchOps FAKE_OPS = {fake_push,
                            fake_pop,
                            fake_generate,
                            fake_make,
                            fake_take_back,
                            fake_evaluate,
                            nullptr,
                            nullptr,
                            nullptr,
                            0,
                            0};

// The first generator seed whose first `n` rand() results have the given parities.
unsigned seed_with_parities(std::vector<bool> odd) {
  for (unsigned seed = 1;; ++seed) {
    std::srand(seed);
    bool fits = true;
    for (bool want : odd) fits = fits && ((std::rand() & 1) == (want ? 1 : 0));
    if (fits) return seed;
  }
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { game.path.assign(1, 0); }
  // A node that the side to move reaches; returns its number.
  int add(int parent, int next_side, int score) {
    game.tree.push_back(FakeNode{next_side, score, {}});
    const int id = static_cast<int>(game.tree.size()) - 1;
    if (parent >= 0) game.tree[parent].moves.push_back(id);
    return id;
  }
  // The node number that a search returned, -1 for null.
  static int chosen(MoveRef move) { return move == nullptr ? -1 : *move; }
  // Runs a search under a known generator state; returns the chosen node.
  int run(Search search, int side, int depth, unsigned seed, int* rand_calls) {
    std::srand(seed);
    const int result = chosen(search(&FAKE_OPS, &game, &memory, side, depth));
    *rand_calls = rand_calls_since(seed);
    return result;
  }
  void expect_position_restored() {
    EXPECT_EQ(game.path.size(), 1u);
    EXPECT_EQ(game.current(), 0);
  }
  FakeGame game;
  SearchMemory memory{};
};

TEST_F(SearchTest, SideWithoutMovesGetsNullAfterOnlyGeneratingMoves) {
  add(-1, 0, 0);
  for (Search search : {full_search, pruned_search}) {
    game.calls.clear();
    EXPECT_EQ(search(&FAKE_OPS, &game, &memory, 1, 3), nullptr);
    EXPECT_EQ(game.calls, std::vector<std::string>{"gen 1 @0"});
  }
}

// Depth 1: every root move is pushed, made, scored for the mover, taken back and popped, in list
// order, and nothing generates below the root.
TEST_F(SearchTest, DepthOneScoresEachRootMoveAtOnceInOrder) {
  const int root = add(-1, 0, 0);
  add(root, 1, 2);
  add(root, 1, 5);
  add(root, 1, 4);
  EXPECT_EQ(chosen(search_best_move_plain(&FAKE_OPS, &game, 0, 1)), 2);
  const std::vector<std::string> expected = {"gen 0 @0",  "push",      "make 0 1", "eval 0 @1",
                                             "take 0 1",  "pop",       "push",     "make 0 2",
                                             "eval 0 @2", "take 0 2",  "pop",      "push",
                                             "make 0 3",  "eval 0 @3", "take 0 3", "pop"};
  EXPECT_EQ(game.calls, expected);
  expect_position_restored();
}

// Depth 2: a node pushes before its move, generates for the side that moves next, recurses, and
// takes back its own move before popping.
TEST_F(SearchTest, InnerNodeCallsComeInTableOrder) {
  const int root = add(-1, 0, 0);
  const int a = add(root, 1, 0);
  add(a, 0, 1);
  add(a, 0, 7);
  EXPECT_EQ(chosen(search_best_move_plain(&FAKE_OPS, &game, 0, 2)), a);
  const std::vector<std::string> expected = {
      "gen 0 @0", "push", "make 0 1", "gen 1 @1",  "push",     "make 1 2", "eval 1 @2", "take 1 2",
      "pop",      "push", "make 1 3", "eval 1 @3", "take 1 3", "pop",      "take 0 1",  "pop"};
  EXPECT_EQ(game.calls, expected);
  expect_position_restored();
}

// The node's next side has no move although depth remains: it is a leaf scored for the side that
// moved into it, and nothing below it is searched.
TEST_F(SearchTest, NodeWhoseNextSideHasNoMoveIsScoredForTheMover) {
  const int root = add(-1, 1, 0);
  add(root, 0, -6);  // South to move there, with no move; North's score is 6
  EXPECT_EQ(chosen(search_best_move_plain(&FAKE_OPS, &game, 1, 4)), 1);
  const std::vector<std::string> expected = {"gen 1 @0",  "push",     "make 1 1", "gen 0 @1",
                                             "eval 1 @1", "take 1 1", "pop"};
  EXPECT_EQ(game.calls, expected);
}

struct TieCase {
  const char* name;
  std::vector<int> scores;   // of the root moves, depth 1, for South
  std::vector<bool> parity;  // the rand() results the generator is set to give (odd = true)
  int expected_move;         // 1-based position in the list
  int expected_rand_calls;
};

class SearchTieBreak : public SearchTest, public ::testing::WithParamInterface<TieCase> {};

// Equal best values at the root draw one rand() each; an odd result takes the later move.
TEST_P(SearchTieBreak, OneRandCallPerRootTie) {
  const TieCase& c = GetParam();
  const int root = add(-1, 0, 0);
  for (int score : c.scores) add(root, 1, score);
  const unsigned seed = seed_with_parities(c.parity);
  for (Search search : {full_search, pruned_search}) {
    int rand_calls = 0;
    EXPECT_EQ(run(search, 0, 1, seed, &rand_calls), c.expected_move);
    EXPECT_EQ(rand_calls, c.expected_rand_calls);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTieBreak,
    ::testing::Values(TieCase{"SecondOnEven", {2, 5, 5}, {false}, 2, 1},
                      TieCase{"ThirdOnOdd", {2, 5, 5}, {true}, 3, 1},
                      TieCase{"AllEqualFirstOnlyWhenBothEven", {4, 4, 4}, {false, false}, 1, 2},
                      TieCase{"AllEqualSecondOnOddThenEven", {4, 4, 4}, {true, false}, 2, 2},
                      TieCase{"AllEqualThirdOnSecondOdd", {4, 4, 4}, {false, true}, 3, 2},
                      TieCase{"BetterMoveEndsTheTie", {3, 3, 6}, {true}, 3, 1},
                      TieCase{"WorseMoveDrawsNothing", {6, 1, 2}, {}, 1, 0},
                      TieCase{"EarlierTieStillDraws", {2, 2, 7}, {false}, 3, 1}),
    [](const ::testing::TestParamInfo<TieCase>& info) { return std::string(info.param.name); });

struct SignCase {
  const char* name;
  int next_side;       // after the root move of South
  int replies[2];      // scores for South of the two follow-ups
  int expected_value;  // of the root move, for South
};

class SearchSign : public SearchTest, public ::testing::WithParamInterface<SignCase> {};

// A move that keeps the turn is valued by its side's best follow-up without a change of sign;
// when the turn passes, the opponent's best reply counts against the mover.
TEST_P(SearchSign, SignChangesOnlyWhereTheTurnPasses) {
  const SignCase& c = GetParam();
  const int root = add(-1, 0, 0);
  const int a = add(root, c.next_side, 0);
  for (int score : c.replies) add(a, 1 - c.next_side, score);
  ASSERT_EQ(search_best_move_plain(&FAKE_OPS, &game, 0, 2), &game.tree[root].moves[0]);
  EXPECT_EQ(search_node(&FAKE_OPS, &game, 0, &game.tree[root].moves[0], 1), c.expected_value);
  expect_position_restored();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchSign,
    ::testing::Values(SignCase{"ExtraTurnTakesTheBestFollowUp", 0, {3, -1}, 3},
                      // North's replies are worth 3 and -1 to North: -3 and 1 for South.
                      SignCase{"PassedTurnTakesTheOpponentsBest", 1, {-3, 1}, -3}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

// A chain South, South again, North: the extra turn keeps the sign, North's choice flips it, and
// equal values in inner nodes draw nothing from rand().
TEST_F(SearchTest, ChainsOfExtraTurnsAndInnerTiesAgreeInBothSearches) {
  const int root = add(-1, 0, 0);
  const int keep = add(root, 0, 0);  // South moves again
  const int pass = add(keep, 1, 0);  // then North
  add(pass, 0, 4);                   // North's replies: 4 and 9 for South, North takes 4
  add(pass, 0, 9);
  const int pass2 = add(keep, 1, 0);
  add(pass2, 0, 2);
  add(pass2, 0, 2);  // an inner tie
  const int other = add(root, 1, 0);
  add(other, 0, 4);  // ties the first root move at 4
  add(other, 0, 4);
  EXPECT_EQ(search_node(&FAKE_OPS, &game, 0, &game.tree[root].moves[0], 2), 4);
  EXPECT_EQ(search_node(&FAKE_OPS, &game, 0, &game.tree[root].moves[1], 2), 4);
  for (bool odd : {false, true}) {
    const unsigned seed = seed_with_parities({odd});
    for (Search search : {full_search, pruned_search}) {
      int rand_calls = 0;
      EXPECT_EQ(run(search, 0, 3, seed, &rand_calls), odd ? other : keep);
      EXPECT_EQ(rand_calls, 1);
      expect_position_restored();
    }
  }
}

// After a root call search_node values a move alone, on the table and state it is handed.
TEST_F(SearchTest, NodeAfterTheRootCallWorksOnTheTableItIsHanded) {
  const int root = add(-1, 0, 0);
  add(root, 1, 8);
  search_best_move_pruned(&FAKE_OPS, &game, &memory, 0, 1);
  game.calls.clear();
  EXPECT_EQ(search_node(&FAKE_OPS, &game, 0, &game.tree[root].moves[0], 0), 8);
  EXPECT_EQ(game.calls.size(), 5u);
}

}  // namespace
