// What the computer and the screen cost, for counting ARM instructions under emulation: one
// measured action, repeated a given number of times. The count of a run with 0 repeats (start-up
// and shut-down alone) is taken from a run with n, so the difference over n is one action.
//   bantoro_cost search RULES BOARD REPEATS   a level-10 move (awari|bantoro, a bench board)
//   bantoro_cost redraw REPEATS               a full redraw of the game screen
//   bantoro_cost step REPEATS                 an animation step without its pause: redraw, present
//   bantoro_cost save REPEATS                 the save after a move: bantoro.sav of a 40-move
//                                             game written out and replaced carefully
// Run it from a run folder (the pictures are read from the working folder), with
// SDL_VIDEODRIVER=dummy.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "app/history.h"
#include "app/saved_game.h"
#include "bench/bench_boards.h"
#include "bench/node_count.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "game/game_state.h"
#include "game/sowing.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "storage/careful_replace.h"
#include "storage/storage.h"

namespace {

constexpr int COST_LEVEL = 10;

int usage() {
  std::fprintf(stderr,
               "usage: bantoro_cost search awari|bantoro BOARD REPEATS | redraw REPEATS | "
               "step REPEATS | save REPEATS\n");
  return 2;
}

const BenchBoard* find_board(const char* name) {
  for (const BenchBoard& board : BENCH_BOARDS)
    if (std::strcmp(board.name, name) == 0) return &board;
  return nullptr;
}

GameState board_position(const BenchBoard& board) {
  GameState game{};
  for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = board.pits[p];
  game.side_to_move = board.side;
  return game;
}

// The checksum printed at the end keeps the compiler from dropping the measured work.
int measure_search(int rules, const BenchBoard& board, long repeats) {
  const GameState game = board_position(board);
  const SearchOps ops = search_ops_for_rules(rules);
  static ComputerPlayer computer;  // the game keeps its own in the session, not on the stack
  // Counted in every invocation, so that it cancels out of the difference between two.
  init_search_stack(&computer.stack, game);
  const long nodes =
      node_count::count_nodes(node_count::pruned_search, ops, &computer, board.side, COST_LEVEL);
  long checksum = 0;
  for (long i = 0; i < repeats; ++i) {
    init_search_stack(&computer.stack, game);
    std::srand(1);
    // The game's own path: the search calling the rule set's operations directly.
    MoveRef move = run_search(&computer, board.side, COST_LEVEL, rules);
    checksum += move != nullptr ? *move : -1;
  }
  std::printf("search %s %s x%ld: nodes %ld, checksum %ld\n",
              rules == RULES_AWARI ? "awari" : "bantoro", board.name, repeats, nodes, checksum);
  return 0;
}

// A board in the middle of the game, cursors apart, pits above ten included: a redraw as a
// player sees it after a few moves.
int measure_drawing(bool present, long repeats) {
  if (!open_screen()) {
    std::fprintf(stderr, "bantoro_cost: no screen: %s\n", platform_error());
    return 1;
  }
  GameState game = board_position(BENCH_BOARDS[3]);
  game.stores[SOUTH] = 7;
  game.stores[NORTH] = 5;
  game.cursor[SOUTH] = 2;
  game.cursor[NORTH] = 4;
  // The first redraw loads the pictures, outside the measured repeats.
  BoardPictures pictures;
  const Storage storage = run_folder_storage();
  // The board as the player waits on it against the computer: the row lit, no notice.
  const BoardScene scene{
      GAME_MODE_HUMAN_VS_COMPUTER, RULES_AWARI, 1, NOTICE_NONE, NO_HINT, NO_COUNTDOWN};
  if (!draw_board_and_status(&pictures, storage, game, scene)) {
    std::fprintf(stderr, "bantoro_cost: run it from a run folder: the pictures are missing\n");
    return 1;
  }
  for (long i = 0; i < repeats; ++i) {
    draw_board_and_status(&pictures, storage, game, scene);
    if (present) present_screen();
  }
  std::printf("%s x%ld: %u\n", present ? "step" : "redraw", repeats, *pixel_address(100, 100));
  platform_shut_down();
  return 0;
}

// A game of 40 moves, its text made and the file replaced as after every move of the game; the
// medium's own time (the writes, the syncs) is not an instruction of the program and is not
// counted here.
int measure_save(long repeats) {
  static MoveHistory history;  // 50 KB: the game keeps its own in the session
  clear_history(&history);
  GameState game{};
  new_game(&game, 4);
  for (int i = 0; i < 40 && !is_game_over(game); ++i) {
    const int pit = column_to_pit(game, first_playable_column(game, i % ROW_PITS));
    const GameState before = game;
    play_move(&game, RULES_AWARI, pit, nullptr, nullptr);
    record_move(&history, before, pit);
  }
  char text[SAVE_TEXT_SIZE];
  long bytes = 0;
  for (long i = 0; i < repeats; ++i) {
    if (!format_saved_game(DEFAULT_SETTINGS, game, history, text, sizeof text) ||
        !replace_file_carefully("bantoro.sav", text, std::strlen(text), nullptr)) {
      std::fprintf(stderr, "bantoro_cost: the save failed\n");
      return 1;
    }
    bytes += static_cast<long>(std::strlen(text));
  }
  std::printf("save x%ld: %ld bytes\n", repeats, bytes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const long repeats = std::strtol(argv[argc - 1], nullptr, 10);
  if (repeats < 0) return usage();
  if (std::strcmp(argv[1], "search") == 0 && argc == 5) {
    const BenchBoard* board = find_board(argv[3]);
    if (board == nullptr) return usage();
    if (std::strcmp(argv[2], "awari") == 0) return measure_search(RULES_AWARI, *board, repeats);
    if (std::strcmp(argv[2], "bantoro") == 0) return measure_search(RULES_BANTORO, *board, repeats);
    return usage();
  }
  if (std::strcmp(argv[1], "redraw") == 0 && argc == 3) return measure_drawing(false, repeats);
  if (std::strcmp(argv[1], "step") == 0 && argc == 3) return measure_drawing(true, repeats);
  if (std::strcmp(argv[1], "save") == 0 && argc == 3) return measure_save(repeats);
  return usage();
}
