// Lists the computer's choice and its draws of chance on positions of random play, at every level,
// one line a search, so that two builds of the search can be compared line by line: a change that
// only reorders the search must leave the list as it was.
//   bantoro_list_choices [POSITIONS [SEED]] > choices.txt
// Each line: the rule set, the level, the side to move, the pits, the row index chosen (-1 for
// none) and the generator's next value after the search, which differs when the search drew
// rand() a different number of times.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "ai/computer_player.h"
#include "bench/random_play.h"
#include "game/game_state.h"
#include "game/sowing.h"

int main(int argc, char** argv) {
  const long positions = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 7;
  static ComputerPlayer computer;
  std::mt19937 gen(seed);
  for (long i = 0; i < positions; ++i) {
    const Rules rules = i % 2 == 0 ? Rules::AWARI : Rules::BANTORO;
    GameState game{};
    new_game(&game, rules, 4 + static_cast<int>(gen() % 5));
    const int plies = 1 + static_cast<int>(gen() % 60);
    for (int ply = 0; ply < plies && !is_game_over(game); ++ply) {
      const std::vector<int> pits = playable_pits(game);
      if (pits.empty()) break;
      play_move(&game, pits[gen() % pits.size()], nullptr, nullptr);
    }
    if (is_game_over(game)) continue;
    for (int level = 1; level <= 10; ++level) {
      init_search_stack(&computer.stack, game);
      std::srand(static_cast<unsigned>(i));
      const MoveRef move = run_search(&computer, game.side_to_move, level, rules);
      const int after = std::rand();
      std::printf("%d %d %d", static_cast<int>(rules), level, side_index(game.side_to_move));
      for (int p = 0; p < BOARD_PITS; ++p) std::printf(" %d", game.pits[p]);
      std::printf(" -> %d %d\n", move != nullptr ? *move : -1, after);
    }
  }
  return 0;
}
