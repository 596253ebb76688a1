// The cost of an analysis against that of a move: on a bench board, at level 10, `repeats` times
// either the hint's choice (what a move costs: the same search, no draw of chance) or the rating
// of every pit. Built for the console's ARM920T and counted under qemu by
// bench/analysis/analysis_cost.sh; it needs nothing but game/ and ai/.
//   analysis_cost WHAT BOARD RULES REPEATS   (WHAT 0 a move, 1 an analysis)
#include <cstdio>
#include <cstdlib>

#include "ai/computer_player.h"
#include "bench/bench_boards.h"

namespace {

ComputerPlayer computer;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const int what = std::atoi(argv[1]);
  const int board = std::atoi(argv[2]);
  const int rules = std::atoi(argv[3]);
  const int repeats = std::atoi(argv[4]);
  GameState game{};
  new_game(&game, 4);
  for (int pit = 0; pit < BOARD_PITS; ++pit) game.pits[pit] = BENCH_BOARDS[board].pits[pit];
  game.side_to_move = BENCH_BOARDS[board].side;
  int32_t values[ROW_PITS];
  bool rated[ROW_PITS];
  long sink = 0;
  for (int r = 0; r < repeats; ++r) {
    if (what == 0) {
      sink += computer_suggest_move(&computer, game, rules, 10);
    } else {
      computer_rate_moves(&computer, game, rules, 10, values, rated);
      sink += values[0];
    }
  }
  // Printed, so that the compiler keeps the work.
  std::printf("%ld\n", sink);
  return 0;
}
