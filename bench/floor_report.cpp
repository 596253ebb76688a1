// The level-10 search's nodes against its floor on every benchmark board and hard position, with
// nothing timed: what a change of the search's order does to the nodes, in a second or two. Prints
// a line a position, then the worst ratio and the totals of each set.
//   bantoro_floor_report
// With a position's name (a hard position's, or "awari opening4" and the like), where its nodes
// lie instead: the moves made at each ply of the search and of its floor, and how many moves each
// list of the ply before led to (the branching), so that the plies where the order loses show.
//   bantoro_floor_report --plies NAME
#include <cstdio>
#include <cstring>
#include <string>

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

// The computer's stack set up on the position, `side` to move, as the benchmark sets it.
void start_at(ComputerPlayer* computer, const int* pits, int side) {
  GameState game_state{};
  for (int p = 0; p < 12; ++p) game_state.pits[p] = pits[p];
  game_state.side_to_move = side_at(side);
  init_search_stack(&computer->stack, game_state);
}

void report(const char* name, const int* pits, int side, Rules rules, Tally* tally) {
  ComputerPlayer computer{};
  start_at(&computer, pits, side);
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

// The counted search, its moves counted by their ply too.
struct PlyCounted {
  SearchOps inner;
  SearchStack* stack;
  long moves_made;
  long moves_by_ply[LEVEL + 1];
};

int make_counted(void* state, int side, MoveRef move) {
  PlyCounted* counted = static_cast<PlyCounted*>(state);
  ++counted->moves_by_ply[counted->stack->top];
  return node_count::Forwarding<PlyCounted>::make(state, side, move);
}

void report_plies(const int* pits, int side, Rules rules) {
  ComputerPlayer computer{};
  start_at(&computer, pits, side);
  const SearchOps ops = search_ops_for_rules(rules);
  PlyCounted counted{ops, &computer.stack, 0, {}};
  SearchOps counting = node_count::Forwarding<PlyCounted>::table(ops);
  counting.make_move = make_counted;
  std::srand(1);
  search_best_move_pruned(&counting, &counted, &computer.memory, side, LEVEL);
  long floor[LEVEL + 1] = {};
  floor_count::count_floor_nodes(ops, &computer, side, LEVEL, floor);
  std::printf("%4s %9s %9s %7s %10s %10s\n", "ply", "nodes", "floor", "ratio", "branching",
              "floor's");
  for (int ply = 1; ply <= LEVEL; ++ply) {
    const long nodes = counted.moves_by_ply[ply];
    std::printf("%4d %9ld %9ld %6.2fx", ply, nodes, floor[ply],
                static_cast<double>(nodes) / static_cast<double>(floor[ply]));
    if (ply > 1) {
      std::printf(" %10.2f %10.2f", static_cast<double>(nodes) / counted.moves_by_ply[ply - 1],
                  static_cast<double>(floor[ply]) / floor[ply - 1]);
    }
    std::printf("\n");
  }
}

void print_tally(const char* name, const Tally& tally) {
  std::printf("%-22s %9ld %9ld %7.2fx  worst %.2fx\n", name, tally.nodes, tally.floor,
              static_cast<double>(tally.nodes) / static_cast<double>(tally.floor), tally.worst);
}

// The position of that name, as report_plies takes it; false when there is none.
bool report_plies_of(const char* name) {
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    for (const BenchBoard& board : BENCH_BOARDS) {
      const std::string full =
          std::string(rules == Rules::AWARI ? "awari " : "bantoro ") + board.name;
      if (full == name) {
        report_plies(board.pits, board.side, rules);
        return true;
      }
    }
  }
  for (const HardBoard& board : HARD_BOARDS) {
    if (std::strcmp(board.name, name) == 0) {
      report_plies(board.pits, board.side, board.rules);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--plies") == 0) {
    if (report_plies_of(argv[2])) return 0;
    std::fprintf(stderr, "bantoro_floor_report: no position named \"%s\"\n", argv[2]);
    return 2;
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: bantoro_floor_report [--plies NAME]\n");
    return 2;
  }
  std::printf("%-22s %9s %9s %8s\n", "position", "nodes", "floor", "ratio");
  Tally boards[2];
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    for (const BenchBoard& board : BENCH_BOARDS) {
      char name[64];
      std::snprintf(name, sizeof name, "%s %s", rules == Rules::AWARI ? "awari" : "bantoro",
                    board.name);
      report(name, board.pits, board.side, rules, &boards[rules == Rules::AWARI ? 0 : 1]);
    }
  }
  Tally hard[2];
  for (const HardBoard& board : HARD_BOARDS) {
    report(board.name, board.pits, board.side, board.rules,
           &hard[board.rules == Rules::AWARI ? 0 : 1]);
  }
  print_tally("awari boards", boards[0]);
  print_tally("bantoro boards", boards[1]);
  print_tally("awari hard", hard[0]);
  print_tally("bantoro hard", hard[1]);
  return 0;
}
