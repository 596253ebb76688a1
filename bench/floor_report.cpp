// The level-10 search's nodes against its floor on every benchmark board and hard position, with
// nothing timed: what a change of the search's order does to the nodes, in a second or two. Prints
// a line a position, then the worst ratio and the totals of each set.
#include <cstdio>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "bench/bench_boards.h"
#include "bench/floor_count.h"
#include "bench/node_count.h"
#include "game/game_state.h"

namespace {

constexpr int LEVEL = 10;

struct Tally {
  long nodes = 0;
  long floor = 0;
  double worst = 0;
};

void report(const char* name, const int* pits, int side, int rules, Tally* tally) {
  GameState game_state{};
  for (int p = 0; p < 12; ++p) game_state.pits[p] = pits[p];
  game_state.side_to_move = side;
  ComputerPlayer computer{};
  init_search_stack(&computer.stack, game_state);
  const SearchOps ops = search_ops_for_rules(rules);
  const long nodes =
      node_count::count_nodes(node_count::pruned_search, ops, &computer, side, LEVEL);
  const long floor = floor_count::count_floor_nodes(ops, &computer, side, LEVEL);
  const double ratio = static_cast<double>(nodes) / static_cast<double>(floor);
  std::printf("%-22s %9ld %9ld %7.2fx\n", name, nodes, floor, ratio);
  tally->nodes += nodes;
  tally->floor += floor;
  if (ratio > tally->worst) tally->worst = ratio;
}

void print_tally(const char* name, const Tally& tally) {
  std::printf("%-22s %9ld %9ld %7.2fx  worst %.2fx\n", name, tally.nodes, tally.floor,
              static_cast<double>(tally.nodes) / static_cast<double>(tally.floor), tally.worst);
}

}  // namespace

int main() {
  std::printf("%-22s %9s %9s %8s\n", "position", "nodes", "floor", "ratio");
  Tally boards[2];
  for (int rules : {RULES_AWARI, RULES_BANTORO}) {
    for (const BenchBoard& board : BENCH_BOARDS) {
      char name[64];
      std::snprintf(name, sizeof name, "%s %s", rules == RULES_AWARI ? "awari" : "bantoro",
                    board.name);
      report(name, board.pits, board.side, rules, &boards[rules == RULES_AWARI ? 0 : 1]);
    }
  }
  Tally hard[2];
  for (const HardBoard& board : HARD_BOARDS) {
    report(board.name, board.pits, board.side, board.rules,
           &hard[board.rules == RULES_AWARI ? 0 : 1]);
  }
  print_tally("awari boards", boards[0]);
  print_tally("bantoro boards", boards[1]);
  print_tally("awari hard", hard[0]);
  print_tally("bantoro hard", hard[1]);
  return 0;
}
