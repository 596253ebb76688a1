// The strength table: matches between two levels of the computer, over games that open with a
// few random moves, each opening played twice with the sides swapped.
//   bantoro_strength TABLES_FOLDER [GAMES] [JOBS]
// prints the bench/RESULTS.md table of Master against level 10 and level 10 against level 8
// under both rule sets (GAMES a match, 200 unless told; JOBS processes at once, 4 unless told).
// A game ends, as the Awari tournament rule ends endless cycles, when the same position with the
// same side to move comes for the third time: each side takes the seeds of its own row. So does
// a game still going after MAX_PLIES plies.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "ai/endgame_table.h"
#include "game/game_state.h"
#include "game/sowing.h"

namespace {

constexpr int MAX_PLIES = 600;
constexpr int INIT_STONES = 4;

bool read_table(void* context, Rules game_rules, std::vector<uint8_t>* bytes) {
  const std::string path =
      *static_cast<const std::string*>(context) + "/" + endgame_table_name(game_rules);
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  bytes->clear();
  uint8_t buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    bytes->insert(bytes->end(), buffer, buffer + got);
  std::fclose(in);
  return true;
}

// What one game gave the first level: 2 a win, 1 a draw, 0 a loss; and whether it was capped.
struct GameResult {
  int points;
  bool capped;
  int plies;
};

GameResult play_game(ComputerPlayer* computer, const std::string& tables, Rules rules,
                     int first_level, int second_level, int opening, bool first_plays_south) {
  computer->tables = EndgameTables{};
  computer->tables.reader = read_table;
  computer->tables.reader_context = const_cast<std::string*>(&tables);
  GameState game{};
  new_game(&game, rules, INIT_STONES);
  // The opening: two to four random moves, the same for both games of a pair.
  std::srand(static_cast<unsigned>(1000 + opening));
  const int random_moves = 2 + opening % 3;
  int plies = 0;
  for (; plies < random_moves && !is_game_over(game); ++plies) {
    int pit;
    do {
      pit = column_to_pit(game, std::rand() % ROW_PITS);
    } while (!is_pit_playable(game, pit));
    play_move(&game, pit, nullptr, nullptr);
  }
  const Side first_side = first_plays_south ? Side::SOUTH : Side::NORTH;
  bool capped = false;
  std::map<std::array<int32_t, BOARD_PITS + 1>, int> seen;
  while (!is_game_over(game)) {
    std::array<int32_t, BOARD_PITS + 1> position;
    for (int p = 0; p < BOARD_PITS; ++p) position[p] = game.pits[p];
    position[BOARD_PITS] = side_index(game.side_to_move);
    if (++seen[position] == 3 || plies >= MAX_PLIES) {
      capped = true;
      break;
    }
    const int level = game.side_to_move == first_side ? first_level : second_level;
    const int pit = computer_choose_move(computer, game, level);
    if (pit < 0 || !play_move(&game, pit, nullptr, nullptr)) break;
    ++plies;
  }
  if (capped) {
    for (int p = 0; p < BOARD_PITS; ++p) {
      game.stores[side_index(p < NORTH_FIRST_PIT ? Side::SOUTH : Side::NORTH)] += game.pits[p];
      game.pits[p] = 0;
    }
  } else {
    sweep_remaining_seeds(&game);
  }
  const Winner winner = game_winner(game);
  const int points = winner == Winner::DRAW ? 1 : winner == won_by(first_side) ? 2 : 0;
  // Ended by the third repetition: seen here, or by the game's own rule (which keeps the moves
  // since the last capture, up to its bound).
  return GameResult{points, capped || game.ended_by_repetition, plies};
}

struct MatchResult {
  int half_points;
  int wins, draws, losses, capped;
  long plies;
};

// Plays `games` games (openings 0 .. games/2 - 1, each from both sides) in `jobs` processes.
MatchResult play_match(const std::string& tables, Rules rules, int first_level, int second_level,
                       int games, int jobs) {
  std::vector<int> pipes;
  for (int job = 0; job < jobs; ++job) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      static ComputerPlayer computer;
      for (int g = job; g < games; g += jobs) {
        const GameResult r =
            play_game(&computer, tables, rules, first_level, second_level, g / 2, g % 2 == 0);
        const int record[3] = {r.points, r.capped ? 1 : 0, r.plies};
        if (write(fds[1], record, sizeof record) != sizeof record) _exit(1);
      }
      _exit(0);
    }
    close(fds[1]);
    pipes.push_back(fds[0]);
  }
  MatchResult m{};
  for (int fd : pipes) {
    int record[3];
    while (read(fd, record, sizeof record) == sizeof record) {
      m.half_points += record[0];
      m.wins += record[0] == 2;
      m.draws += record[0] == 1;
      m.losses += record[0] == 0;
      m.capped += record[1];
      m.plies += record[2];
    }
    close(fd);
  }
  while (wait(nullptr) > 0) {
  }
  return m;
}

const char* level_name(int level) { return level == MASTER_LEVEL ? "Master" : nullptr; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bantoro_strength TABLES_FOLDER [GAMES] [JOBS]\n");
    return 2;
  }
  const std::string tables = argv[1];
  const int games = argc > 2 ? std::atoi(argv[2]) : 200;
  const int jobs = argc > 3 ? std::atoi(argv[3]) : 4;
  struct Pairing {
    int first, second;
  };
  const Pairing pairings[] = {{MASTER_LEVEL, 10}, {10, 8}};
  std::printf(
      "| rule set | match | games | wins | draws | losses | ended by repetition | points | share "
      "|\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    for (const Pairing& p : pairings) {
      const MatchResult m = play_match(tables, rules, p.first, p.second, games, jobs);
      char first[16], second[16];
      std::snprintf(first, sizeof first, "%s", level_name(p.first) ? "Master" : "");
      if (!level_name(p.first)) std::snprintf(first, sizeof first, "level %d", p.first);
      std::snprintf(second, sizeof second, "level %d", p.second);
      std::printf("| %s | %s vs %s | %d | %d | %d | %d | %d | %.1f | %.1f %% |\n",
                  rules == Rules::AWARI ? "Awari" : "Bantoro", first, second, games, m.wins,
                  m.draws, m.losses, m.capped, m.half_points / 2.0,
                  100.0 * m.half_points / (2.0 * games));
      std::fflush(stdout);
    }
  }
  return 0;
}
