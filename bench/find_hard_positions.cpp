// Finds the positions on which the computer's level-10 search makes the most moves, for the
// benchmark's set of hard positions (bench/bench_boards.h, HARD_BOARDS): every position one to
// three plies into a game from an opening of 4 to 8 seeds a pit, and positions reached by random
// play (both rule sets, 4 to 8 seeds a pit, 2 to 60 plies in, every legal move equally likely). The
// search counted is the one this program is built with, through the rule set's table of
// operations, as the benchmark counts it. Prints the hardest of each rule set as lines of
// HARD_BOARDS, hardest first.
//   bantoro_find_hard_positions [RANDOM_POSITIONS [SEED [KEEP]]]
// The committed set was made with: bantoro_find_hard_positions 40000 21 6
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "ai/search_ops.h"
#include "bench/node_count.h"
#include "bench/random_play.h"
#include "game/game_state.h"
#include "game/sowing.h"

namespace {

constexpr int LEVEL = 10;

struct Found {
  long nodes;
  Rules rules;
  GameState game;
  std::string origin;  // how it was reached, for the comment beside it
};

long count_level_nodes(const GameState& game, Rules rules) {
  static ComputerPlayer computer;  // too large for the stack of a thread
  init_search_stack(&computer.stack, game);
  return node_count::count_nodes(node_count::pruned_search, search_ops_for_rules(rules), &computer,
                                 side_index(game.side_to_move), LEVEL);
}

// The pits and the side to move: what the search sees (it counts only what is won from there).
std::string position_of(const GameState& game) {
  std::string key(reinterpret_cast<const char*>(game.pits), sizeof game.pits);
  return key + static_cast<char>(game.side_to_move);
}

void consider(std::vector<Found>* found, std::set<std::string>* seen, const GameState& game,
              Rules rules, const std::string& origin) {
  if (is_game_over(game) || playable_pits(game).empty()) return;
  if (!seen->insert(position_of(game) + static_cast<char>(rules)).second) return;
  found->push_back(Found{count_level_nodes(game, rules), rules, game, origin});
}

// Every position one to three plies into a game from each opening, under both rule sets.
void add_lines_from(std::vector<Found>* found, std::set<std::string>* seen, const GameState& game,
                    Rules rules, int seeds, int ply) {
  if (ply > 0) {
    consider(found, seen, game, rules,
             std::to_string(seeds) + " a pit, " + std::to_string(ply) +
                 (ply == 1 ? " ply in" : " plies in"));
  }
  if (ply == 3) return;
  for (int pit : playable_pits(game)) {
    GameState next = game;
    play_move(&next, pit, nullptr, nullptr);
    add_lines_from(found, seen, next, rules, seeds, ply + 1);
  }
}

void add_openings(std::vector<Found>* found, std::set<std::string>* seen) {
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    for (int seeds = 4; seeds <= 8; ++seeds) {
      GameState opening{};
      new_game(&opening, rules, seeds);
      add_lines_from(found, seen, opening, rules, seeds, 0);
    }
  }
}

// Positions of random games, the rule set alternating.
void add_random_play(std::vector<Found>* found, std::set<std::string>* seen, long positions,
                     unsigned seed) {
  std::mt19937 gen(seed);
  for (long i = 0; i < positions; ++i) {
    const Rules rules = i % 2 == 0 ? Rules::AWARI : Rules::BANTORO;
    const int seeds = 4 + static_cast<int>(gen() % 5);
    const int plies = 2 + static_cast<int>(gen() % 59);
    GameState game{};
    new_game(&game, rules, seeds);
    bool ended = false;
    for (int ply = 0; ply < plies && !ended; ++ply) {
      const std::vector<int> pits = playable_pits(game);
      if (pits.empty() || is_game_over(game)) {
        ended = true;
        break;
      }
      play_move(&game, pits[gen() % pits.size()], nullptr, nullptr);
    }
    if (ended) continue;
    consider(found, seen, game, rules,
             std::to_string(seeds) + " a pit, " + std::to_string(plies) + " random plies in");
  }
}

void print_hardest(std::vector<Found> found, Rules rules, size_t keep) {
  found.erase(std::remove_if(found.begin(), found.end(),
                             [rules](const Found& f) { return f.rules != rules; }),
              found.end());
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.nodes > b.nodes; });
  const char* rules_name = rules == Rules::AWARI ? "awari" : "bantoro";
  for (size_t i = 0; i < keep && i < found.size(); ++i) {
    const Found& f = found[i];
    std::printf("    // %s, %ld nodes when found\n", f.origin.c_str(), f.nodes);
    std::printf("    {\"hard_%s_%zu\", %s, {", rules_name, i + 1,
                rules == Rules::AWARI ? "Rules::AWARI" : "Rules::BANTORO");
    for (int p = 0; p < BOARD_PITS; ++p) std::printf(p == 0 ? "%d" : ", %d", f.game.pits[p]);
    std::printf("}, %d},\n", side_index(f.game.side_to_move));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long positions = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 40000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 21;
  const size_t keep = argc > 3 ? static_cast<size_t>(std::strtoul(argv[3], nullptr, 10)) : 6;
  std::vector<Found> found;
  std::set<std::string> seen;
  add_openings(&found, &seen);
  add_random_play(&found, &seen, positions, seed);
  std::fprintf(stderr, "%zu positions searched at level %d\n", found.size(), LEVEL);
  print_hardest(found, Rules::AWARI, keep);
  print_hardest(found, Rules::BANTORO, keep);
  return 0;
}
