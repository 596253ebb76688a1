// The computer's search, full and pruned (as the game runs it, run_search), at every level from the
// opening and from midgame boards under both rule sets: time per move, and the moves made as a node
// count, which is a fingerprint of each search's behaviour. At level 10 the pruned search is also
// measured against its floor: the same search with every ordered list led by the reply that a first
// search found best there. After the runs a table of level 10 compares the three, and another
// shows the hard positions (bench_boards.h) and the worst of them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "bench/bench_boards.h"
#include "bench/floor_count.h"
#include "bench/node_count.h"
#include "game/game_state.h"

namespace {

using floor_count::count_floor_nodes;
using node_count::count_nodes;
using node_count::full_search;
using node_count::pruned_search;
using node_count::Search;

constexpr int FLOOR_LEVEL = 10;

// --- The runs -------------------------------------------------------------------------------

void run_position(benchmark::State& state, Search search, const int* pits, int side, Rules rules,
                  int level) {
  GameState game_state{};
  for (int p = 0; p < 12; ++p) game_state.pits[p] = pits[p];
  game_state.side_to_move = side_at(side);
  ComputerPlayer computer{};
  init_search_stack(&computer.stack, game_state);
  const SearchOps ops = search_ops_for_rules(rules);
  const long nodes = count_nodes(search, ops, &computer, side, level);
  // The pruned search is timed as the game calls it, on its own operations directly; the nodes
  // are counted through the table, where the same search makes the same moves.
  const bool pruned = search == pruned_search;
  for (auto _ : state) {
    std::srand(1);
    benchmark::DoNotOptimize(pruned ? run_search(&computer, side_at(side), level, rules)
                                    : search(&ops, &computer.stack, &computer.memory, side, level));
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  if (pruned && level == FLOOR_LEVEL) {
    const long floor = count_floor_nodes(ops, &computer, side, level);
    state.counters["floor_nodes"] = static_cast<double>(floor);
    state.counters["to_floor"] = static_cast<double>(nodes) / static_cast<double>(floor);
  }
}

void run_bench(benchmark::State& state, Search search, const BenchBoard* board, Rules rules,
               int level) {
  run_position(state, search, board->pits, board->side, rules, level);
}

// A hard position is searched under its own rule set, by the pruned search at level 10 only: the
// full search takes seconds there and chooses the same.
void run_hard_bench(benchmark::State& state, const HardBoard* board) {
  run_position(state, pruned_search, board->pits, board->side, board->rules, FLOOR_LEVEL);
}

std::string hard_case_name(const HardBoard& board) {
  return std::string("pruned/hard/") + board.name + "/" + std::to_string(FLOOR_LEVEL);
}

std::string case_name(bool pruned, Rules rules, const BenchBoard& board, int level) {
  return std::string(pruned ? "pruned/" : "full/") +
         (rules == Rules::AWARI ? "awari/" : "bantoro/") + board.name + "/" + std::to_string(level);
}

// Registers every case: pruned and full search, both rule sets, each board, levels 1 to 10.
// Each case runs for a tenth of a second; the full search from level 7 on takes from tens of
// milliseconds to seconds a move, so it runs once there.
void register_cases() {
  for (int kind = 0; kind < 2; ++kind) {
    const Search search = kind == 0 ? pruned_search : full_search;
    for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
      for (const BenchBoard& board : BENCH_BOARDS) {
        for (int level = 1; level <= 10; ++level) {
          benchmark::internal::Benchmark* b =
              benchmark::RegisterBenchmark(case_name(kind == 0, rules, board, level).c_str(),
                                           run_bench, search, &board, rules, level);
          b->Unit(benchmark::kMicrosecond);
          if (kind == 1 && level >= 7) {
            b->Iterations(1);
          } else {
            b->MinTime(0.1);
          }
        }
      }
    }
  }
  for (const HardBoard& board : HARD_BOARDS) {
    benchmark::RegisterBenchmark(hard_case_name(board).c_str(), run_hard_bench, &board)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.1);
  }
}

// The console report as usual, keeping each case's time per move and counters for the table.
struct Measured {
  double microseconds;
  std::map<std::string, double> counters;
};

class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Measured> measured;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      Measured m{run.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit),
                 {}};
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
      measured[run.run_name.function_name] = m;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// The level-10 table: for each board whose pruned and full cases both ran, the pruned time and
// nodes, the full search's time in the same run, the ratio, and the nodes against the floor.
void print_level_table(const std::map<std::string, Measured>& measured) {
  bool header = false;
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    for (const BenchBoard& board : BENCH_BOARDS) {
      const auto pruned = measured.find(case_name(true, rules, board, FLOOR_LEVEL));
      const auto full = measured.find(case_name(false, rules, board, FLOOR_LEVEL));
      if (pruned == measured.end() || full == measured.end()) continue;
      if (!header) {
        std::printf("\nLevel %d: pruned search against the full one and against its floor\n",
                    FLOOR_LEVEL);
        std::printf("%-20s %12s %10s %12s %8s %11s %9s\n", "board", "pruned us", "nodes", "full ms",
                    "faster", "floor nodes", "to floor");
        header = true;
      }
      const Measured& p = pruned->second;
      const std::string name =
          std::string(rules == Rules::AWARI ? "awari " : "bantoro ") + board.name;
      std::printf("%-20s %12.1f %10.0f %12.1f %7.0fx %11.0f %8.2fx\n", name.c_str(), p.microseconds,
                  p.counters.at("nodes"), full->second.microseconds / 1000.0,
                  full->second.microseconds / p.microseconds, p.counters.at("floor_nodes"),
                  p.counters.at("to_floor"));
    }
  }
}

// The hard positions that ran: each one's time, nodes and nodes against the floor, then the
// worst of the set by each.
void print_hard_table(const std::map<std::string, Measured>& measured) {
  bool header = false;
  double worst_time = 0;
  double worst_nodes = 0;
  double worst_to_floor = 0;
  for (const HardBoard& board : HARD_BOARDS) {
    const auto found = measured.find(hard_case_name(board));
    if (found == measured.end()) continue;
    if (!header) {
      std::printf("\nLevel %d, the hard positions: the pruned search against its floor\n",
                  FLOOR_LEVEL);
      std::printf("%-20s %12s %10s %11s %9s\n", "position", "pruned us", "nodes", "floor nodes",
                  "to floor");
      header = true;
    }
    const Measured& m = found->second;
    std::printf("%-20s %12.1f %10.0f %11.0f %8.2fx\n", board.name, m.microseconds,
                m.counters.at("nodes"), m.counters.at("floor_nodes"), m.counters.at("to_floor"));
    if (m.microseconds > worst_time) worst_time = m.microseconds;
    if (m.counters.at("nodes") > worst_nodes) worst_nodes = m.counters.at("nodes");
    if (m.counters.at("to_floor") > worst_to_floor) worst_to_floor = m.counters.at("to_floor");
  }
  if (header) {
    std::printf("%-20s %12.1f %10.0f %11s %8.2fx\n", "worst", worst_time, worst_nodes, "",
                worst_to_floor);
  }
}

}  // namespace

int main(int argc, char** argv) {
  register_cases();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_level_table(reporter.measured);
  print_hard_table(reporter.measured);
  benchmark::Shutdown();
  return 0;
}
