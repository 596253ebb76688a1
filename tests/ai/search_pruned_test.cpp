// The pruned search against the full one on the game's own operations: on random boards of every
// kind it must choose the same move with the same rand() calls, and leave the stack as it found
// it. Node counts of a few fixed searches are pinned as a fingerprint of both searches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "ai/ai_test_support.h"
#include "ai/computer_player.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "settings/settings.h"

namespace {

GameState game_state;

struct Outcome {
  MoveRef move;
  int rand_calls;
  bool stack_restored;
};

// One search under a known generator state, from the record at the bottom of the stack.
Outcome run(Search search, const SearchOps& ops, ComputerPlayer* computer, int side, int level,
            unsigned seed) {
  const SearchPosition before = computer->stack.positions[0];
  std::srand(seed);
  const MoveRef move = search(&ops, &computer->stack, &computer->memory, side, level);
  const int rand_calls = rand_calls_since(seed);
  const bool restored = computer->stack.top == 0 &&
                        std::memcmp(&before, &computer->stack.positions[0], sizeof before) == 0;
  return Outcome{move, rand_calls, restored};
}

// The game's own search, run_search: the pruned search on the rule set's operations called
// directly, which must choose as it does through the table.
Outcome run_game_search(ComputerPlayer* computer, Rules rules, int side, int level, unsigned seed) {
  const SearchPosition before = computer->stack.positions[0];
  std::srand(seed);
  const MoveRef move = run_search(computer, side_at(side), level, rules);
  const int rand_calls = rand_calls_since(seed);
  const bool restored = computer->stack.top == 0 &&
                        std::memcmp(&before, &computer->stack.positions[0], sizeof before) == 0;
  return Outcome{move, rand_calls, restored};
}

struct Sweep {
  int boards;
  int min_level;
  int max_level;
  unsigned generator_seed;
};

// The board shapes of a level: dense boards while the full search can afford them, sparser ones
// deeper down. Every shape leaves pits empty and sometimes a whole row.
BoardShape shape_for(int level, std::mt19937& gen) {
  static const BoardShape SHALLOW[] = {{96, 6, 10}, {48, 4, 20}, {16, 2, 30}};
  if (level <= 6) return SHALLOW[gen() % 3];
  if (level == 7) return BoardShape{96, 6, 10};
  if (level == 8) return BoardShape{60, 5, 15};
  if (level == 9) return BoardShape{48, 5, 15};
  return BoardShape{36, 5, 15};
}

// Runs both searches on `sweep.boards` random boards; returns the failures, reported as they
// come (at most five).
int compare_searches(const Sweep& sweep) {
  ComputerPlayer computer{};
  std::mt19937 gen(sweep.generator_seed);
  int failures = 0;
  const int levels = sweep.max_level - sweep.min_level + 1;
  for (int i = 0; i < sweep.boards && failures < 5; ++i) {
    const int level = sweep.min_level + i % levels;
    const ModelBoard board = random_board(gen, shape_for(level, gen));
    const int side = static_cast<int>(gen() % 2);
    const Rules rules = gen() % 2 == 0 ? Rules::AWARI : Rules::BANTORO;
    const unsigned seed = sweep.generator_seed + i;
    load_board(board, side, &game_state, &computer.stack);
    const SearchOps ops = search_ops_for_rules(rules);
    const Outcome full = run(full_search, ops, &computer, side, level, seed);
    const Outcome pruned = run(pruned_search, ops, &computer, side, level, seed);
    const Outcome game = run_game_search(&computer, rules, side, level, seed);
    if (full.move != pruned.move || full.rand_calls != pruned.rand_calls || !full.stack_restored ||
        !pruned.stack_restored || game.move != full.move || game.rand_calls != full.rand_calls ||
        !game.stack_restored) {
      ++failures;
      ADD_FAILURE() << describe_board(board) << " side " << side << " level " << level
                    << (rules == Rules::AWARI ? " Awari" : " Bantoro") << ": full chose "
                    << (full.move ? *full.move : -1) << " with " << full.rand_calls
                    << " rand calls, pruned " << (pruned.move ? *pruned.move : -1) << " with "
                    << pruned.rand_calls << ", run_search " << (game.move ? *game.move : -1)
                    << " with " << game.rand_calls << "; stack restored " << full.stack_restored
                    << "/" << pruned.stack_restored << "/" << game.stack_restored;
    }
  }
  return failures;
}

class PrunedSearchTest : public ::testing::Test {};

TEST_F(PrunedSearchTest, ChoosesAsTheFullSearchAtLevelsOneToSix) {
  EXPECT_EQ(compare_searches(Sweep{20000, 1, 6, 1}), 0);
}

TEST_F(PrunedSearchTest, DeepChoosesAsTheFullSearchAtLevelsSevenToTen) {
  EXPECT_EQ(compare_searches(Sweep{320, 7, 10, 424242}), 0);
}

struct FingerprintCase {
  const char* name;
  int pits[12];
  int side;
  Rules rules;
  int level;
  long full_nodes;
  long pruned_nodes;
};

void PrintTo(const FingerprintCase& c, std::ostream* os) { *os << c.name; }

class SearchFingerprint : public PrunedSearchTest,
                          public ::testing::WithParamInterface<FingerprintCase> {};

// The moves each search makes on a fixed board. The full search's count is also the model's,
// whose plain recursion visits the same tree; the pruned count changes with any change to its
// pruning or ordering, which must then be measured and pinned again deliberately.
TEST_P(SearchFingerprint, MovesMadeArePinned) {
  const FingerprintCase& c = GetParam();
  ModelBoard board{};
  std::memcpy(board.pits, c.pits, sizeof board.pits);
  const ModelChoice model = model_choose(board, c.side, c.level, c.rules != Rules::AWARI);
  ComputerPlayer computer{};
  load_board(board, c.side, &game_state, &computer.stack);
  for (Search search : {full_search, pruned_search}) {
    CountingSearch counting = counting_search(search_ops_for_rules(c.rules), &computer.stack);
    std::srand(1);
    search(&counting.ops, &counting, &computer.memory, c.side, c.level);
    const OpCounts& counts = counting.counts;
    EXPECT_EQ(counts.pushes, counts.pops);
    EXPECT_EQ(counts.moves_made, counts.take_backs);
    if (search == full_search) {
      EXPECT_EQ(counts.moves_made, model.nodes);
      EXPECT_EQ(counts.moves_made, c.full_nodes);
    } else {
      EXPECT_EQ(counts.moves_made, c.pruned_nodes);
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boards, SearchFingerprint,
    ::testing::Values(
        FingerprintCase{"AwariOpeningLevel6", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0,
                        Rules::AWARI, 6, 33797, 2540},
        FingerprintCase{"BantoroOpeningLevel6", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0,
                        Rules::BANTORO, 6, 29091, 484},
        FingerprintCase{"AwariMidgameLevel8", {5, 0, 7, 2, 6, 1, 3, 8, 0, 4, 1, 2}, 0,
                        Rules::AWARI, 8, 436570, 3001},
        FingerprintCase{"BantoroMidgameLevel8", {2, 4, 1, 0, 9, 3, 6, 0, 2, 5, 1, 3}, 1,
                        Rules::BANTORO, 8, 244421, 3246}),
    [](const ::testing::TestParamInfo<FingerprintCase>& info) {
      return std::string(info.param.name);
    });
// clang-format on

}  // namespace
