// The computer's search, full and pruned, at every level from the opening and from midgame
// boards under both rule sets: time per move, and the moves made as a node count, which is a
// fingerprint of each search's behaviour.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "bench/bench_boards.h"
#include "game/game_state.h"

namespace {

using Search = MoveRef (*)(const SearchOps*, int, int);

SearchOps inner_ops;
long moves_made = 0;

int counting_make(int side, MoveRef move) {
  ++moves_made;
  return inner_ops.make_move(side, move);
}

// The moves one search makes, counted through a table that wraps the game's own.
long count_nodes(Search search, const SearchOps& ops, int side, int level) {
  inner_ops = ops;
  SearchOps counting = ops;
  counting.make_move = counting_make;
  moves_made = 0;
  std::srand(1);
  search(&counting, side, level);
  return moves_made;
}

void run_bench(benchmark::State& state, Search search, const BenchBoard* board, int rules,
               int level) {
  GameState game_state{};
  for (int p = 0; p < 12; ++p) game_state.pits[p] = board->pits[p];
  game_state.side_to_move = board->side;
  init_search(game_state);
  const SearchOps ops = search_ops_for_rules(rules);
  const long nodes = count_nodes(search, ops, board->side, level);
  for (auto _ : state) {
    std::srand(1);
    benchmark::DoNotOptimize(search(&ops, board->side, level));
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}

// Registers every case: pruned and full search, both rule sets, each board, levels 1 to 10.
// Each case runs for a tenth of a second; the full search from level 7 on takes from tens of
// milliseconds to seconds a move, so it runs once there.
const bool REGISTERED = [] {
  for (int kind = 0; kind < 2; ++kind) {
    const Search search = kind == 0 ? search_best_move_pruned : search_best_move;
    for (int rules : {RULES_AWARI, RULES_BANTORO}) {
      for (const BenchBoard& board : BENCH_BOARDS) {
        for (int level = 1; level <= 10; ++level) {
          const std::string name = std::string(kind == 0 ? "pruned/" : "full/") +
                                   (rules == RULES_AWARI ? "awari/" : "bantoro/") + board.name +
                                   "/" + std::to_string(level);
          benchmark::internal::Benchmark* b =
              benchmark::RegisterBenchmark(name.c_str(), run_bench, search, &board, rules, level);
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
  return true;
}();

}  // namespace
