// Long runs: the computer plays itself game after game through the real main loop, with the
// pause before each move and every animation frame on the scripted clock, so a run of thousands
// of moves takes seconds. The heap must stay flat, and every game must end with all its seeds in
// the two stores.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/main_loop.h"
#include "app/session.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// Awari can circle for ever on a few seeds; such a game is counted and left after this many
// moves.
constexpr int MOVES_PER_GAME_LIMIT = 300;

struct SoakResult {
  int games = 0;
  int moves = 0;
  int games_with_lost_seeds = 0;
  int games_finished = 0;
};

// Every seed of the game, the stores' with the board's.
int32_t seeds_in_game(const GameState& game) {
  return game.stores[0] + game.stores[1] + seeds_on_board(game);
}

// Plays games of alternating rules and seed counts until `moves` moves have been made.
SoakResult play_computer_games(int level, int moves) {
  SoakResult result;
  GameState& game = session.game_state;
  while (result.moves < moves) {
    const int32_t stones = INIT_STONES_MIN + result.games % 5;
    session.active_settings = Settings{GameMode::COMPUTER_VS_COMPUTER,
                                       static_cast<Rules>((result.games + 1) % 2), level, stones};
    new_game(&game, Rules::AWARI, stones);
    int moves_this_game = 0;
    while (game.end_state != EndState::SHOWN && moves_this_game < MOVES_PER_GAME_LIMIT) {
      const GameState before = game;
      main_loop_pass(session);
      // The scripted machine records every sleep and frame; only the game's own memory counts.
      script::reset();
      script::set_time_limit_ms(UINT32_MAX);
      if (std::memcmp(&before.pits, &game.pits, sizeof game.pits) != 0) ++moves_this_game;
    }
    // A finished game has counted what was left on the board into the stores (the pits still
    // show it); one left unfinished still holds its seeds in the pits.
    const int32_t counted =
        game.end_state == EndState::SHOWN
            ? game.stores[side_index(Side::SOUTH)] + game.stores[side_index(Side::NORTH)]
            : seeds_in_game(game);
    if (counted != 12 * stones) ++result.games_with_lost_seeds;
    if (game.end_state == EndState::SHOWN) ++result.games_finished;
    result.moves += moves_this_game;
    ++result.games;
  }
  return result;
}

// What the C library's allocator holds for the game (0 under AddressSanitizer, whose allocator
// keeps its own books and reports a leak by itself).
size_t heap_in_use() { return mallinfo2().uordblks; }

class SoakTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    // Hours of game time pass on the scripted clock; nothing waits for input.
    script::set_time_limit_ms(UINT32_MAX);
    // The save after every move waits for the disk twice (tests/app/game_keeping_test.cpp tries
    // it); thousands of them would make this a test of the disk. The records and the tally of
    // each game are still written.
    session.keeping.is_refused = true;
  }
};

// Under AddressSanitizer every step costs about three times as much, and the console's build runs
// its tests under an emulated ARM9 many times slower still: the same paths are checked on fewer
// moves there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SOAK_MOVES = 300;
#elif defined(__arm__)
constexpr int SOAK_MOVES = 300;
#else
constexpr int SOAK_MOVES = 2000;
#endif

// About one game: every cache the game keeps is filled by then.
constexpr int SOAK_WARM_UP_MOVES = 100;

int setting_from_environment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}

// Level 10, the deepest search, for 2000 moves: about 10 s here, nearly all of it the drawing of
// every animation frame (about 4 ms a move) and the search (about 2 ms a move); the level costs
// less than the frames. BANTORO_SOAK_MOVES and BANTORO_SOAK_LEVEL run it longer or shallower.
TEST_F(SoakTest, DeepComputerAgainstItselfKeepsMemoryFlatAndEverySeed) {
  const int level = setting_from_environment("BANTORO_SOAK_LEVEL", LEVEL_MAX);
  const int moves = setting_from_environment("BANTORO_SOAK_MOVES", SOAK_MOVES);
  // The first games fill every cache the game keeps (pictures, converted copies); after them
  // nothing may grow.
  play_computer_games(level, SOAK_WARM_UP_MOVES);
  const size_t warm = heap_in_use();
  const SoakResult result = play_computer_games(level, moves);
  const size_t after = heap_in_use();
  EXPECT_EQ(result.games_with_lost_seeds, 0) << "of " << result.games << " games";
  // Bantoro first: its games end in a few dozen moves, so even a short run finishes one.
  EXPECT_GT(result.games_finished, 0);
  EXPECT_LE(after, warm + 1024) << "the heap grew from " << warm << " to " << after << " bytes";
  std::printf("%d moves in %d games (%d finished) at level %d; heap %zu -> %zu bytes\n",
              result.moves, result.games, result.games_finished, level, warm, after);
}

}  // namespace
