// Makes the endgame table of a rule set, the data file the game's Master level reads:
//   make_endgame_table awari|bantoro OUT [MAX_SEEDS]
// The file is written under a temporary name and renamed, so an interrupted build leaves no
// half table for the next to take as made.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ai/endgame_build.h"
#include "ai/endgame_table.h"
#include "game/game_state.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 ||
      (std::strcmp(argv[1], "awari") != 0 && std::strcmp(argv[1], "bantoro") != 0)) {
    std::fprintf(stderr, "usage: make_endgame_table awari|bantoro OUT [MAX_SEEDS]\n");
    return 2;
  }
  const Rules rules = std::strcmp(argv[1], "awari") == 0 ? Rules::AWARI : Rules::BANTORO;
  const int max_seeds = argc == 4 ? std::atoi(argv[3]) : ENDGAME_MAX_SEEDS;
  if (max_seeds < 0 || max_seeds > ENDGAME_MAX_SEEDS) {
    std::fprintf(stderr, "make_endgame_table: MAX_SEEDS is 0..%d\n", ENDGAME_MAX_SEEDS);
    return 2;
  }
  const std::vector<uint8_t> file =
      encode_endgame_table(rules, max_seeds, build_endgame_values(rules, max_seeds));
  const std::string temporary = std::string(argv[2]) + ".part";
  FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) {
    std::perror(temporary.c_str());
    return 1;
  }
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), argv[2]) != 0) {
    std::perror(argv[2]);
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
