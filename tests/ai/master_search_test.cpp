// Master: perfect play and exact values inside the endgame tables, the budget it keeps, its
// tie-break, the feeding rule, and a game that goes on without its tables.
#include "ai/master_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/computer_player.h"
#include "ai/endgame_table.h"
#include "ai/shipped_tables.h"
#include "game/game_state.h"
#include "game/sowing.h"

namespace {

// Checks the Master level's move choice and ratings against values worked out independently from
// the endgame tables, under both rule sets. The fixture hands the shipped table files to a fresh
// computer, and a one-move lookup in the resulting table gives the reference value for a pit.
// Small random boards are compared with that reference, while larger boards test which pits count
// as playable and how the node budget limits the search. The last tests run without usable tables
// and expect legal play to go on.
bool read_shipped_table(void*, Rules rules, std::vector<uint8_t>* bytes) {
  *bytes = read_shipped_table_file(rules);
  return !bytes->empty();
}

bool read_no_table(void*, Rules, std::vector<uint8_t>*) { return false; }

bool take_later_of_ties() { return true; }

// Drops the seeds one by one into random pits, so the board holds exactly `seeds` while some pits,
// or a whole row, may be empty. The result may have no move to play. Both stores start at zero.
GameState random_game(std::mt19937* random, Rules rules, int seeds, int side) {
  GameState game{};
  game.rules = rules;
  std::uniform_int_distribution<int> pit(0, LAST_PIT);
  for (int s = 0; s < seeds; ++s) ++game.pits[pit(*random)];
  game.side_to_move = side_at(side);
  game.end_state = EndState::PLAYING;
  return game;
}

struct RulesCase {
  const char* name;
  Rules rules;
};

const RulesCase RULE_SETS[] = {{"Awari", Rules::AWARI}, {"Bantoro", Rules::BANTORO}};

class MasterTest : public ::testing::TestWithParam<RulesCase> {
 protected:
  // The reader must be set before the table is asked for, since that request is what loads the
  // file. `table` is only borrowed; TearDown deletes `computer` alone, and gtest runs it even when
  // the assertion here fails.
  void SetUp() override {
    computer = new ComputerPlayer{};
    computer->tables.reader = read_shipped_table;
    table = &endgame_table_for(&computer->tables, rules());
    ASSERT_NE(table->values, nullptr);
  }
  void TearDown() override { delete computer; }
  Rules rules() const { return GetParam().rules; }
  // The exact value of playing `pit` from the table: what the mover wins from here on less what
  // the opponent wins.
  int exact_move_value(const GameState& game, int pit) const {
    GameState child = game;
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(play_move(&child, pit, nullptr, nullptr));
    const Side mover = game.side_to_move;
    const int won = child.stores[side_index(mover)] - game.stores[side_index(mover)];
    const int left = seeds_on_board(child);
    int pits[BOARD_PITS];
    read_pits_of_mover(child, pits);
    int value = 0;
    EXPECT_TRUE(look_up_endgame_value(*table, pits, &value));
    // The table counts seeds for whoever moves next in the child, so the value is turned round
    // when the turn has passed. With 10 seeds on the board, a move that wins 2 leaves 8; if the
    // opponent then gets 5, the mover gets 2 + 3 = 5, and the result is 2 * 5 - 10 = 0, an even
    // position.
    const int mover_gets = won + (child.side_to_move == mover ? value : left - value);
    return 2 * mover_gets - seeds_on_board(game);
  }
  ComputerPlayer* computer = nullptr;
  const EndgameTableView* table = nullptr;
};

TEST_P(MasterTest, PlaysAMoveOfTheBestExactValueInTheTables) {
  std::mt19937 random(7);
  for (int i = 0; i < 300; ++i) {
    // Seed counts run from 1 to the table's limit, so each child position can be looked up too.
    const GameState game = random_game(&random, rules(), 1 + i % ENDGAME_MAX_SEEDS, i % 2);
    if (is_game_over(game)) continue;
    int best = -1000;
    for (int pit = 0; pit < BOARD_PITS; ++pit) {
      if (!is_opponent_pit(game.side_to_move, pit) && is_pit_playable(game, pit)) {
        best = std::max(best, exact_move_value(game, pit));
      }
    }
    const int chosen = computer_choose_move(computer, game, MASTER_LEVEL);
    // Must be fatal: the next line plays the chosen pit, which would mean nothing for a negative
    // or unplayable one.
    ASSERT_TRUE(chosen >= 0 && is_pit_playable(game, chosen) &&
                !is_opponent_pit(game.side_to_move, chosen));
    // Values are compared, not pits, so any of several equally good moves passes.
    EXPECT_EQ(exact_move_value(game, chosen), best) << "case " << i;
  }
}

TEST_P(MasterTest, RatesEveryPlayablePitExactlyInTheTables) {
  std::mt19937 random(8);
  for (int i = 0; i < 100; ++i) {
    const GameState game = random_game(&random, rules(), 4 + i % 9, i % 2);
    if (is_game_over(game)) continue;
    MasterRatings ratings;
    master_rate_moves(computer, game, &ratings);
    EXPECT_TRUE(ratings.exact);
    // One ply is enough when the position after each move is already in the tables.
    EXPECT_EQ(ratings.depth, 1);
    for (int pit = 0; pit < BOARD_PITS; ++pit) {
      const bool playable = !is_opponent_pit(game.side_to_move, pit) && is_pit_playable(game, pit);
      ASSERT_EQ(ratings.playable[pit], playable) << "case " << i << " pit " << pit;
      if (playable) {
        EXPECT_EQ(ratings.values[pit], exact_move_value(game, pit));
      }
    }
    // The analysis at Master shows the same values, by the columns of the screen.
    int32_t values[ROW_PITS];
    bool rated[ROW_PITS];
    computer_rate_moves(computer, game, MASTER_LEVEL, values, rated);
    for (int column = 0; column < ROW_PITS; ++column) {
      const int pit = column_to_pit(game, column);
      ASSERT_EQ(rated[column], ratings.playable[pit]) << "case " << i << " column " << column;
      if (rated[column]) {
        EXPECT_EQ(values[column], ratings.values[pit]);
      }
    }
  }
}

TEST_P(MasterTest, KeepsTheFeedingRuleOutsideTheTables) {
  // Thirteen seeds or more, beyond the tables, with the opponent's row often empty.
  std::mt19937 random(9);
  for (int i = 0; i < 60; ++i) {
    GameState game = random_game(&random, rules(), 13 + i % 10, i % 2);
    if (i % 3 != 0) {
      const int opponent_first = game.side_to_move == Side::SOUTH ? NORTH_FIRST_PIT : 0;
      for (int p = opponent_first; p < opponent_first + ROW_PITS; ++p) {
        // Moves the opponent's seeds to the same place in the mover's row, so the total stays at
        // 13 or more. With six pits a row, pit 7 goes to (7 + 6) % 12 = 1. The feeding rule then
        // decides which pits may be played.
        game.pits[(p + ROW_PITS) % BOARD_PITS] += game.pits[p];
        game.pits[p] = 0;
      }
    }
    MasterRatings ratings;
    // Only the playable flags are read below, so a small budget of 2000 nodes will do.
    master_rate_all_moves(&computer->stack, &computer->master, *table, game, &ratings, 2000);
    for (int pit = 0; pit < BOARD_PITS; ++pit) {
      const bool playable = !is_opponent_pit(game.side_to_move, pit) && is_pit_playable(game, pit);
      EXPECT_EQ(ratings.playable[pit], playable) << "case " << i << " pit " << pit;
    }
  }
}

TEST_P(MasterTest, SearchesDeeperWithinItsBudgetFromTheOpening) {
  GameState game{};
  new_game(&game, rules(), 4);
  MasterRatings small, full;
  master_rate_all_moves(&computer->stack, &computer->master, *table, game, &small, 5000);
  master_rate_all_moves(&computer->stack, &computer->master, *table, game, &full);
  // The move that spends the budget ends the search; the lines above it each end at once.
  EXPECT_LE(small.nodes, 5000 + MASTER_MAX_DEPTH);
  EXPECT_LE(full.nodes, MASTER_NODE_BUDGET + MASTER_MAX_DEPTH);
  // Going past the budget shows that the budget, not the depth limit, ended the search.
  EXPECT_GT(full.nodes, MASTER_NODE_BUDGET);
  EXPECT_GT(full.depth, small.depth);
  EXPECT_FALSE(full.exact);
}

TEST_P(MasterTest, BreaksTiesAsEveryLevelDoes) {
  // A position in the tables where two moves are worth the same: the earlier in the list (the
  // pit nearest the store first) unless the tie-break takes the later.
  std::mt19937 random(10);
  int ties = 0;
  for (int i = 0; i < 400 && ties < 20; ++i) {
    const GameState game = random_game(&random, rules(), 3 + i % 10, i % 2);
    if (is_game_over(game)) continue;
    const Side side = game.side_to_move;
    int best = -1000, first = -1, last = -1;
    for (int k = 0; k < ROW_PITS; ++k) {
      // Walks from the store end of the row backwards: 11 down to 6 for North, 5 down to 0 for
      // South. The order has to match the search's own list, or `first` and `last` would name the
      // wrong pits.
      const int pit = side == Side::NORTH ? LAST_PIT - k : ROW_PITS - 1 - k;
      if (!is_pit_playable(game, pit)) continue;
      const int v = exact_move_value(game, pit);
      if (v > best) {
        best = v;
        // A better value restarts the tie, and an equal one moves only `last`. Values 2, 4, 4, 1
        // leave `first` on the second pit and `last` on the third.
        first = last = pit;
      } else if (v == best) {
        last = pit;
      }
    }
    if (first == last) continue;
    ++ties;
    EXPECT_EQ(
        master_choose_move(&computer->stack, &computer->master, *table, game, keep_earlier_of_ties),
        first);
    EXPECT_EQ(
        master_choose_move(&computer->stack, &computer->master, *table, game, take_later_of_ties),
        last);
    EXPECT_EQ(computer_suggest_move(computer, game, MASTER_LEVEL), first);
  }
  // Without this the test could pass having met no ties at all.
  EXPECT_GT(ties, 5);
}

// gtest builds each test's name from this string, so the names in RULE_SETS must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, MasterTest, ::testing::ValuesIn(RULE_SETS),
                         [](const auto& info) { return std::string(info.param.name); });

// What the computer was told of its tables: each rule set and whether its file was damaged.
struct UnusableTables {
  std::vector<std::pair<Rules, bool>> told;
};

void note_unusable(void* context, Rules game_rules, bool damaged) {
  static_cast<UnusableTables*>(context)->told.emplace_back(game_rules, damaged);
}

// Three moves each need the tables, yet the failed read must be reported once, and as not damaged.
TEST(MasterWithoutTables, PlaysOnAndIsToldOnce) {
  ComputerPlayer* computer = new ComputerPlayer{};
  UnusableTables unusable;
  computer->tables.reader = read_no_table;
  computer->tables.reader_context = &unusable;
  computer->tables.unusable = note_unusable;
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  for (int move = 0; move < 3; ++move) {
    const int pit = computer_choose_move(computer, game, MASTER_LEVEL);
    ASSERT_TRUE(play_move(&game, pit, nullptr, nullptr));
  }
  const std::vector<std::pair<Rules, bool>> once = {{Rules::AWARI, false}};
  EXPECT_EQ(unusable.told, once);
  delete computer;
}

TEST(MasterWithoutTables, ANewComputerHasNoReaderAndPlaysALegalMove) {
  ComputerPlayer* computer = new ComputerPlayer{};
  GameState game{};
  game.rules = Rules::BANTORO;
  // The mover's only seed lies in pit 0, so there is just one move to find. No reader is set, so
  // it has to be found without a table.
  for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = p < ROW_PITS ? 0 : 1;
  game.pits[0] = 1;
  const int pit = computer_choose_move(computer, game, MASTER_LEVEL);
  EXPECT_EQ(pit, 0);
  delete computer;
}

}  // namespace
