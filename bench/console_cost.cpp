// What the computer and the screen cost, for counting ARM instructions under emulation: one
// measured action, repeated a given number of times. The count of a run with 0 repeats (start-up
// and shut-down alone) is taken from a run with n, so the difference over n is one action.
//   bantoro_cost search RULES BOARD REPEATS   a level-10 move (awari|bantoro, a bench board)
//   bantoro_cost redraw REPEATS               a full redraw of the game screen
//   bantoro_cost step REPEATS                 an animation step without its pause: redraw, present
//   bantoro_cost screen NAME REPEATS          a redraw of screen NAME and its present (the names:
//                                             SCREENS below)
//   bantoro_cost decode NAME REPEATS          the picture NAME (splash, background, help, icon)
//   read
//                                             from its file and made ready to show, as the screen
//                                             that shows it does
//   bantoro_cost screens                      the screens' names and what they show
// Run it from a run folder (the pictures are read from the working folder), with
// SDL_VIDEODRIVER=dummy.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "app/session.h"
#include "bench/bench_boards.h"
#include "bench/node_count.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "game/game_state.h"
#include "menu/exit_prompt.h"
#include "menu/help_viewer.h"
#include "menu/options_menu.h"
#include "platform/platform.h"
#include "storage/storage.h"

namespace {

constexpr int COST_LEVEL = 10;

int usage() {
  std::fprintf(stderr,
               "usage: bantoro_cost search awari|bantoro BOARD REPEATS | redraw REPEATS | "
               "step REPEATS | screen NAME REPEATS | decode NAME REPEATS\n");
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

// The game's screens, each set up once (its pictures loaded and its first drawing made outside
// the repeats) and then redrawn and presented as the game does at each input it takes.
void set_board_position(Session& s, int32_t mode) {
  s.active_settings.game_mode = mode;
  s.game_state = board_position(BENCH_BOARDS[3]);
  s.game_state.stores[SOUTH] = 7;
  s.game_state.stores[NORTH] = 5;
  s.game_state.cursor[SOUTH] = 2;
  s.game_state.cursor[NORTH] = 4;
  s.game_state.computer_side = NORTH;
}

BoardScene scene_of(const Session& s, int32_t notice, int32_t hint) {
  return BoardScene{s.active_settings.game_mode,
                    s.active_settings.game_rules,
                    s.active_settings.level,
                    notice,
                    hint,
                    NO_COUNTDOWN};
}

bool draw_board_with_notice(Session& s) {
  set_board_position(s, GAME_MODE_HUMAN_VS_COMPUTER);
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state,
                               scene_of(s, NOTICE_MUST_FEED, NO_HINT));
}

bool draw_board_with_hint(Session& s) {
  set_board_position(s, GAME_MODE_HUMAN_VS_COMPUTER);
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state,
                               scene_of(s, NOTICE_NONE, 3));
}

// The end of a game as the player waits on it: the panel over the pits.
bool draw_game_over(Session& s) {
  set_board_position(s, GAME_MODE_HUMAN_VS_COMPUTER);
  for (int p = 0; p < BOARD_PITS; ++p) s.game_state.pits[p] = 0;
  s.game_state.stores[SOUTH] = 26;
  s.game_state.stores[NORTH] = 22;
  s.game_state.end_state = END_STATE_SHOWN;
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state,
                               scene_of(s, NOTICE_NONE, NO_HINT));
}

bool draw_menu(Session& s) {
  s.menu.edited = s.active_settings;
  s.menu.selected = MENU_ITEM_LEVEL;
  draw_options_menu(menu_context(s));
  return s.menu.background.picture != nullptr;
}

bool draw_menu_saved(Session& s) {
  s.menu.edited = s.active_settings;
  s.menu.selected = MENU_ITEM_SAVE_CONFIG;
  draw_save_result(menu_context(s), true);
  return s.menu.background.picture != nullptr;
}

bool draw_exit_question(Session& s) {
  s.menu.edited = s.active_settings;
  s.menu.selected = MENU_ITEM_EXIT;
  draw_exit_prompt(menu_context(s));
  return s.menu.background.picture != nullptr;
}

// A page in the middle of the help, as a step of the stick shows it.
bool draw_help(Session& s) {
  if (s.help.line_count <= 0) {
    const MenuContext context = menu_context(s);
    load_help_file(&s.help, context.help_path);
    s.help.top_line = HELP_ROWS + 3;
  }
  draw_help_page(&s.help, s.storage);
  return s.help.picture.picture != nullptr && s.help.line_count > 1;
}

bool draw_splash(Session& s) {
  static FullScreenPicture splash;
  show_splash_picture(&splash, s.storage);
  return splash.picture != nullptr;
}

struct CostScreen {
  const char* name;
  const char* label;
  bool (*draw)(Session& s);
};

const CostScreen SCREENS[] = {
    {"notice", "the board with a refused move's notice", draw_board_with_notice},
    {"hint", "the board with a hint's mark", draw_board_with_hint},
    {"game_over", "the end of a game: the panel over the pits", draw_game_over},
    {"menu", "the options menu (every input redraws it)", draw_menu},
    {"menu_saved", "the options menu with \"File saved !\"", draw_menu_saved},
    {"exit_prompt", "the options menu with the exit question", draw_exit_question},
    {"help", "a help page (a step of the stick redraws it)", draw_help},
    {"splash", "the splash", draw_splash},
};

// The screens' names and what they show, one a line, for the cost table.
int list_screens() {
  for (const CostScreen& screen_case : SCREENS)
    std::printf("%s\t%s\n", screen_case.name, screen_case.label);
  return 0;
}

int measure_screen(const char* name, long repeats) {
  const CostScreen* chosen = nullptr;
  for (const CostScreen& screen_case : SCREENS)
    if (std::strcmp(screen_case.name, name) == 0) chosen = &screen_case;
  if (chosen == nullptr) return usage();
  if (!open_screen()) {
    std::fprintf(stderr, "bantoro_cost: no screen: %s\n", platform_error());
    return 1;
  }
  static Session session;
  if (!chosen->draw(session)) {
    std::fprintf(stderr, "bantoro_cost: run it from a run folder: the pictures are missing\n");
    return 1;
  }
  for (long i = 0; i < repeats; ++i) {
    chosen->draw(session);
    present_screen();
  }
  std::printf("screen %s x%ld: %u\n", name, repeats, *pixel_address(100, 100));
  platform_shut_down();
  return 0;
}

// Each picture loaded and freed again, as its screen does at its first showing.
int measure_decoding(const char* name, long repeats) {
  const char* file = nullptr;
  if (std::strcmp(name, "splash") == 0) file = SPLASH_PICTURE;
  if (std::strcmp(name, "background") == 0) file = BACKGROUND_PICTURE;
  if (std::strcmp(name, "help") == 0) file = HELP_PICTURE;
  const bool icon = std::strcmp(name, "icon") == 0;
  if (file == nullptr && !icon) return usage();
  if (!open_screen()) {
    std::fprintf(stderr, "bantoro_cost: no screen: %s\n", platform_error());
    return 1;
  }
  const Storage storage = run_folder_storage();
  uint32_t checksum = 0;
  for (long i = 0; icon && i < repeats; ++i) {
    // The console shows no window icon; the desktop decodes it as the window opens.
    SDL_Surface* decoded = load_window_icon();
    if (decoded != nullptr) {
      checksum += static_cast<uint32_t>(decoded->w);
      SDL_FreeSurface(decoded);
    }
  }
  for (long i = 0; !icon && i < repeats; ++i) {
    FullScreenPicture picture;
    load_full_screen_picture(&picture, storage, file);
    if (picture.picture == nullptr) {
      std::fprintf(stderr, "bantoro_cost: run it from a run folder: %s is missing\n", file);
      return 1;
    }
    checksum += static_cast<uint32_t>(picture.picture->w);
    free_full_screen_picture(&picture);
  }
  std::printf("decode %s x%ld: %u\n", name, repeats, checksum);
  platform_shut_down();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "screens") == 0) return list_screens();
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
  if (std::strcmp(argv[1], "screen") == 0 && argc == 4) return measure_screen(argv[2], repeats);
  if (std::strcmp(argv[1], "decode") == 0 && argc == 4) return measure_decoding(argv[2], repeats);
  return usage();
}
