// The endgame tables against an exact search of their own: every line played out by game/'s
// moves to the end of the game, on every position of up to six seeds and on random positions
// above; the ranking of positions; and the checks a table file must pass before it is read.
#include "ai/endgame_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ai/endgame_build.h"
#include "ai/shipped_tables.h"
#include "game/game_state.h"
#include "game/sowing.h"

namespace {

using Pits = std::array<int, BOARD_PITS>;

// The table the build made and the packages ship.
const std::vector<uint8_t>& shipped_file(Rules rules) {
  static std::vector<uint8_t> files[2] = {read_shipped_table_file(Rules::AWARI),
                                          read_shipped_table_file(Rules::BANTORO)};
  return files[rules_index(rules)];
}

int sum_of(const Pits& pits, int from, int to) {
  int sum = 0;
  for (int p = from; p < to; ++p) sum += pits[p];
  return sum;
}

// The exact search: each position's moves played by game/ from South's side, every position
// reached from the roots visited, and the values found one seed count at a time from the fewest
// up, as the seeds on the board never grow. Within a count, what the mover can force and what
// it cannot be kept from are raised and lowered together, all positions at once, until a whole
// round changes nothing: the values of every line to the end of the game, however long.
class ExactSearch {
 public:
  ExactSearch(Rules rules, const std::vector<Pits>& roots) : rules_(rules) {
    for (const Pits& root : roots) visit(root);
    solve();
  }
  int value(const Pits& pits) const { return nodes_[ids_.at(pits)].value; }
  size_t size() const { return nodes_.size(); }

 private:
  struct Move {
    int child;
    int won;
    int left;
    bool same_side;
  };
  struct Node {
    Pits pits;
    int seeds;
    bool over;
    int final_value;
    std::vector<Move> moves;
    int low, high, value;
  };

  int visit(const Pits& root) {
    const auto found = ids_.find(root);
    if (found != ids_.end()) return found->second;
    std::vector<int> pending;
    const int id = add(root);
    pending.push_back(id);
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      GameState game{};
      game.rules = rules_;
      for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = nodes_[at].pits[p];
      game.side_to_move = Side::SOUTH;
      if (is_game_over(game)) {
        nodes_[at].over = true;
        sweep_remaining_seeds(&game);
        nodes_[at].final_value = game.stores[side_index(Side::SOUTH)];
        continue;
      }
      for (int pit = 0; pit < ROW_PITS; ++pit) {
        GameState child = game;
        if (!play_move(&child, pit, nullptr, nullptr)) continue;
        Pits seen;
        const int turn = child.side_to_move == Side::NORTH ? NORTH_FIRST_PIT : 0;
        for (int p = 0; p < BOARD_PITS; ++p) seen[p] = child.pits[(p + turn) % BOARD_PITS];
        auto it = ids_.find(seen);
        int child_id;
        if (it == ids_.end()) {
          child_id = add(seen);
          pending.push_back(child_id);
        } else {
          child_id = it->second;
        }
        nodes_[at].moves.push_back(Move{child_id, child.stores[side_index(Side::SOUTH)],
                                        sum_of(seen, 0, 12), child.side_to_move == Side::SOUTH});
      }
    }
    return id;
  }

  int add(const Pits& pits) {
    const int id = static_cast<int>(nodes_.size());
    ids_.emplace(pits, id);
    nodes_.push_back(Node{pits, sum_of(pits, 0, 12), false, 0, {}, 0, 0, 0});
    return id;
  }

  void solve() {
    int most = 0;
    for (const Node& node : nodes_) most = std::max(most, node.seeds);
    for (int seeds = 0; seeds <= most; ++seeds) {
      std::vector<int> level;
      for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
        if (nodes_[i].seeds != seeds) continue;
        level.push_back(i);
        nodes_[i].low = nodes_[i].over ? nodes_[i].final_value : 0;
        nodes_[i].high = nodes_[i].over ? nodes_[i].final_value : seeds;
      }
      for (bool changed = true; changed;) {
        changed = false;
        std::vector<std::pair<int, int>> next(level.size());
        for (size_t j = 0; j < level.size(); ++j) {
          const Node& node = nodes_[level[j]];
          if (node.over) {
            next[j] = {node.low, node.high};
            continue;
          }
          int low = -1, high = -1;
          for (const Move& m : node.moves) {
            const Node& child = nodes_[m.child];
            // A child of fewer seeds has its value already; one of as many shares the bounds.
            const int child_low = child.seeds < seeds ? child.value : child.low;
            const int child_high = child.seeds < seeds ? child.value : child.high;
            low = std::max(low, m.won + (m.same_side ? child_low : m.left - child_high));
            high = std::max(high, m.won + (m.same_side ? child_high : m.left - child_low));
          }
          next[j] = {low, high};
        }
        for (size_t j = 0; j < level.size(); ++j) {
          Node& node = nodes_[level[j]];
          if (next[j].first != node.low || next[j].second != node.high) changed = true;
          node.low = next[j].first;
          node.high = next[j].second;
        }
      }
      for (int i : level) {
        Node& node = nodes_[i];
        node.value = std::clamp(sum_of(node.pits, 0, ROW_PITS), node.low, node.high);
      }
    }
  }

  Rules rules_;
  std::map<Pits, int> ids_;
  std::vector<Node> nodes_;
};

// Every way to lay at most `left` seeds into pits `pit` to 11.
void lay_seeds(Pits* pits, int pit, int left, std::vector<Pits>* all) {
  if (pit == BOARD_PITS) {
    all->push_back(*pits);
    return;
  }
  for (int seeds = 0; seeds <= left; ++seeds) {
    (*pits)[pit] = seeds;
    lay_seeds(pits, pit + 1, left - seeds, all);
  }
  (*pits)[pit] = 0;
}

std::vector<Pits> every_position_up_to(int seeds) {
  std::vector<Pits> all;
  Pits pits{};
  lay_seeds(&pits, 0, seeds, &all);
  return all;
}

Pits random_position(std::mt19937* random, int seeds) {
  Pits pits{};
  std::uniform_int_distribution<int> pit(0, LAST_PIT);
  for (int s = 0; s < seeds; ++s) ++pits[pit(*random)];
  return pits;
}

struct RulesCase {
  const char* name;
  Rules rules;
  int most_random_seeds;
};

const RulesCase RULE_SETS[] = {{"Awari", Rules::AWARI, 9}, {"Bantoro", Rules::BANTORO, 12}};

class ShippedTable : public ::testing::TestWithParam<RulesCase> {
 protected:
  void SetUp() override {
    const std::vector<uint8_t>& file = shipped_file(GetParam().rules);
    ASSERT_TRUE(read_endgame_table(file.data(), file.size(), GetParam().rules, &view))
        << "no whole table in " << BANTORO_ENDGAME_TABLES_DIR;
  }
  int table_value(const Pits& pits) const {
    int value = -1;
    EXPECT_TRUE(look_up_endgame_value(view, pits.data(), &value));
    return value;
  }
  EndgameTableView view{};
};

TEST_P(ShippedTable, HoldsEveryPositionOfUpToTwelveSeeds) {
  EXPECT_EQ(view.max_seeds, ENDGAME_MAX_SEEDS);
  EXPECT_EQ(view.count, 2704156u);  // C(24, 12)
}

TEST_P(ShippedTable, AgreesWithTheExactSearchOnEveryPositionOfUpToSixSeeds) {
  const std::vector<Pits> all = every_position_up_to(6);
  ASSERT_EQ(all.size(), 18564u);  // C(18, 12)
  const ExactSearch search(GetParam().rules, all);
  int wrong = 0;
  for (const Pits& pits : all) {
    if (table_value(pits) != search.value(pits) && ++wrong <= 5) {
      ADD_FAILURE() << "position " << ::testing::PrintToString(pits) << ": table "
                    << table_value(pits) << ", search " << search.value(pits);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Awari's sowing can return to a position, so a position of nine seeds reaches most of those of
// nine and fewer; Bantoro's moves all lead on, and the search is small up to twelve.
TEST_P(ShippedTable, AgreesWithTheExactSearchOnRandomPositionsAboveSixSeedsDeep) {
  std::mt19937 random(2026);
  for (int seeds = 7; seeds <= GetParam().most_random_seeds; ++seeds) {
    const Pits root = random_position(&random, seeds);
    const ExactSearch search(GetParam().rules, {root});
    EXPECT_EQ(table_value(root), search.value(root))
        << seeds << " seeds: " << ::testing::PrintToString(root);
  }
}

TEST_P(ShippedTable, IsWhatTheBuilderMakesForFewerSeeds) {
  // Fewer seeds' positions come first, so a smaller table is the start of the shipped one.
  const std::vector<uint8_t> small = build_endgame_values(GetParam().rules, 7);
  ASSERT_EQ(small.size(), endgame_position_count(7));
  EXPECT_TRUE(std::equal(small.begin(), small.end(), view.values));
}

TEST_P(ShippedTable, EndedGamesGiveTheSeedsToTheSideWithAnEmptyRow) {
  // The mover's row empty: what the opponent holds is the mover's.
  EXPECT_EQ(table_value({0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 3}), 6);
  // The opponent's row empty and a single seed in the mover's first pit: it cannot feed.
  EXPECT_EQ(table_value({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, ShippedTable, ::testing::ValuesIn(RULE_SETS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EndgameIndex, RanksEveryPositionOfUpToFiveSeedsOnceAndBack) {
  const std::vector<Pits> all = every_position_up_to(5);
  std::vector<bool> seen(endgame_position_count(5), false);
  for (const Pits& pits : all) {
    const uint32_t index = endgame_index(pits.data());
    ASSERT_LT(index, seen.size());
    EXPECT_FALSE(seen[index]);
    seen[index] = true;
    Pits back;
    endgame_position(index, back.data());
    EXPECT_EQ(back, pits);
  }
}

TEST(EndgameIndex, RanksRandomPositionsOfTwelveSeedsAndBack) {
  std::mt19937 random(12);
  for (int i = 0; i < 2000; ++i) {
    const Pits pits = random_position(&random, ENDGAME_MAX_SEEDS);
    const uint32_t index = endgame_index(pits.data());
    EXPECT_GE(index, endgame_position_count(ENDGAME_MAX_SEEDS - 1));
    EXPECT_LT(index, endgame_position_count(ENDGAME_MAX_SEEDS));
    Pits back;
    endgame_position(index, back.data());
    EXPECT_EQ(back, pits);
  }
}

TEST(EndgameIndex, ReadsTheBoardFromTheMoversSide) {
  GameState game{};
  for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = p;
  game.side_to_move = Side::NORTH;
  int pits[BOARD_PITS];
  read_pits_of_mover(game, pits);
  EXPECT_EQ(pits[0], 6);
  EXPECT_EQ(pits[5], 11);
  EXPECT_EQ(pits[6], 0);
  EXPECT_EQ(pits[11], 5);
}

// A small table's file, spoilt in one way each.
struct DamageCase {
  const char* name;
  void (*spoil)(std::vector<uint8_t>* file);
  Rules rules;  // the rule set it is read for
};

const DamageCase DAMAGES[] = {
    {"Whole", [](std::vector<uint8_t>*) {}, Rules::AWARI},
    {"ForTheOtherRules", [](std::vector<uint8_t>*) {}, Rules::BANTORO},
    {"Empty", [](std::vector<uint8_t>* f) { f->clear(); }, Rules::AWARI},
    {"HeaderOnly", [](std::vector<uint8_t>* f) { f->resize(ENDGAME_HEADER_SIZE); }, Rules::AWARI},
    {"CutShort", [](std::vector<uint8_t>* f) { f->pop_back(); }, Rules::AWARI},
    {"LongerThanItsCount", [](std::vector<uint8_t>* f) { f->push_back(0); }, Rules::AWARI},
    {"AnotherTag", [](std::vector<uint8_t>* f) { (*f)[0] = 'X'; }, Rules::AWARI},
    {"AValueFlipped", [](std::vector<uint8_t>* f) { (*f)[ENDGAME_HEADER_SIZE + 100] ^= 1; },
     Rules::AWARI},
    {"TooManySeeds", [](std::vector<uint8_t>* f) { (*f)[12] = 13; }, Rules::AWARI},
    {"ReservedBytesSet", [](std::vector<uint8_t>* f) { (*f)[30] = 1; }, Rules::AWARI},
};

class DamagedTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTable, IsReadOnlyWhenWhole) {
  std::vector<uint8_t> file =
      encode_endgame_table(Rules::AWARI, 4, build_endgame_values(Rules::AWARI, 4));
  GetParam().spoil(&file);
  EndgameTableView view{};
  const bool whole = std::string(GetParam().name) == "Whole";
  EXPECT_EQ(read_endgame_table(file.data(), file.size(), GetParam().rules, &view), whole);
  EXPECT_EQ(view.values != nullptr, whole);
  int value = 0;
  const int pits[BOARD_PITS] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(look_up_endgame_value(view, pits, &value), whole);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTable, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EndgameTableLookUp, RefusesPositionsOfMoreSeedsThanTheTable) {
  const std::vector<uint8_t> file =
      encode_endgame_table(Rules::BANTORO, 3, build_endgame_values(Rules::BANTORO, 3));
  EndgameTableView view{};
  ASSERT_TRUE(read_endgame_table(file.data(), file.size(), Rules::BANTORO, &view));
  int value = -1;
  const int three[BOARD_PITS] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const int four[BOARD_PITS] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_TRUE(look_up_endgame_value(view, three, &value));
  EXPECT_FALSE(look_up_endgame_value(view, four, &value));
}

}  // namespace
