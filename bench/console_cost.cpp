// What the computer and the screen cost, for counting ARM instructions under emulation: one
// measured action, repeated a given number of times. The count of a run with 0 repeats (start-up
// and shut-down alone) is taken from a run with n, so the difference over n is one action.
//   bantoro_cost search RULES BOARD REPEATS   a level-10 move (awari|bantoro, a bench board)
//   bantoro_cost search hard NAME REPEATS     a level-10 move on a hard position, by its rules
//   bantoro_cost master RULES BOARD REPEATS   a Master move, the endgame tables read before
//   bantoro_cost tables RULES REPEATS         reading and checking a rule set's endgame table
//   bantoro_cost redraw REPEATS               a full redraw of the game screen
//   bantoro_cost step REPEATS                 an animation step without its pause: redraw, present
//   bantoro_cost mix SECONDS                  a second of mixing, two sounds always playing
//   bantoro_cost move_sounds REPEATS          the sounds of a four-seed move: each step's cues,
//                                             the sounds started, and their mixing to silence
//   bantoro_cost make_sounds REPEATS          making every sound, as the game does at start-up
//   bantoro_cost screen NAME REPEATS          a redraw of screen NAME and its present (the names:
//                                             SCREENS below)
//   bantoro_cost decode NAME REPEATS          the picture NAME (splash, background, help, icon)
//                                             read from its file and made ready to show, as the
//                                             screen that shows it does
//   bantoro_cost screens                      the screens' names and what they show
//   bantoro_cost save REPEATS                 the save after a move: bantoro.sav of a 40-move
//                                             game written out and replaced carefully
// Run it from a run folder (the pictures are read from the working folder), with
// SDL_VIDEODRIVER=dummy.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/computer_player.h"
#include "ai/endgame_table.h"
#include "ai/master_search.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "app/endgame_files.h"
#include "app/game_keeping.h"
#include "app/menu_opening.h"
#include "app/session.h"
#include "bench/bench_boards.h"
#include "bench/node_count.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/review_screen.h"
#include "game/game_state.h"
#include "game/sowing.h"
#include "platform/platform.h"
#include "records/history.h"
#include "records/saved_game.h"
#include "screens/exit_prompt.h"
#include "screens/help_viewer.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "sound/mixer.h"
#include "sound/move_sounds.h"
#include "sound/sound_player.h"
#include "sound/sounds.h"
#include "storage/careful_replace.h"
#include "storage/storage.h"

namespace {

constexpr int COST_LEVEL = 10;

int usage() {
  std::fprintf(stderr,
               "usage: bantoro_cost search|master awari|bantoro BOARD REPEATS | search hard NAME "
               "REPEATS | tables awari|bantoro REPEATS | redraw REPEATS | step REPEATS | "
               "mix SECONDS | move_sounds REPEATS | make_sounds REPEATS | screen NAME REPEATS | "
               "decode NAME REPEATS | save REPEATS\n");
  return 2;
}

// Besides the bench boards, one late in the game whose lines reach the endgame tables at once.
constexpr BenchBoard MASTER_BOARDS[] = {
    {"endgame_a", {2, 0, 3, 1, 0, 2, 1, 2, 0, 3, 1, 1}, 0},
};

const BenchBoard* find_board(const char* name) {
  for (const BenchBoard& board : BENCH_BOARDS)
    if (std::strcmp(board.name, name) == 0) return &board;
  for (const BenchBoard& board : MASTER_BOARDS)
    if (std::strcmp(board.name, name) == 0) return &board;
  return nullptr;
}

const HardBoard* find_hard_board(const char* name) {
  for (const HardBoard& board : HARD_BOARDS)
    if (std::strcmp(board.name, name) == 0) return &board;
  return nullptr;
}

template <typename Board>
GameState board_position(const Board& board) {
  GameState game{};
  for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = board.pits[p];
  game.side_to_move = side_at(board.side);
  return game;
}

// The checksum printed at the end keeps the compiler from dropping the measured work.
int measure_search(Rules rules, const GameState& game, const char* name, long repeats) {
  const SearchOps ops = search_ops_for_rules(rules);
  static ComputerPlayer computer;  // the game keeps its own in the session, not on the stack
  // Counted in every invocation, so that it cancels out of the difference between two.
  init_search_stack(&computer.stack, game);
  const long nodes = node_count::count_nodes(node_count::pruned_search, ops, &computer,
                                             side_index(game.side_to_move), COST_LEVEL);
  long checksum = 0;
  for (long i = 0; i < repeats; ++i) {
    init_search_stack(&computer.stack, game);
    std::srand(1);
    // The game's own path: the search calling the rule set's operations directly.
    MoveRef move = run_search(&computer, game.side_to_move, COST_LEVEL, rules);
    checksum += move != nullptr ? *move : -1;
  }
  std::printf("search %s %s x%ld: nodes %ld, checksum %ld\n",
              rules == Rules::AWARI ? "awari" : "bantoro", name, repeats, nodes, checksum);
  return 0;
}

// Master's move, from the run folder's tables; reading them is left out of the difference.
int measure_master(Rules rules, const BenchBoard& board, long repeats) {
  GameState game = board_position(board);
  game.rules = rules;
  static ComputerPlayer computer;
  const Storage storage = run_folder_storage();
  give_endgame_tables(&computer, &storage);
  const EndgameTableView& table = endgame_table_for(&computer.tables, rules);
  MasterRatings report{};
  long checksum = 0;
  for (long i = 0; i < repeats; ++i) {
    std::srand(1);
    checksum += master_choose_move(&computer.stack, &computer.master, table, game, draw_tie_break,
                                   MASTER_NODE_BUDGET, &report);
  }
  std::printf("master %s %s x%ld: nodes %ld, depth %d, tables %s, checksum %ld\n",
              rules == Rules::AWARI ? "awari" : "bantoro", board.name, repeats, report.nodes,
              static_cast<int>(report.depth), table.values != nullptr ? "read" : "missing",
              checksum);
  return 0;
}

// What the first Master move under a rule set pays to read its table and check it.
int measure_tables(Rules rules, long repeats) {
  const Storage storage = run_folder_storage();
  long read = 0;
  for (long i = 0; i < repeats; ++i) {
    static ComputerPlayer computer;
    computer.tables = EndgameTables{};
    give_endgame_tables(&computer, &storage);
    read += endgame_table_for(&computer.tables, rules).count;
  }
  std::printf("tables %s x%ld: %ld positions\n", rules == Rules::AWARI ? "awari" : "bantoro",
              repeats, read);
  return 0;
}

// A board in the middle of the game, cursors apart, pits above ten included: a redraw as a
// player sees it after a few moves.
int measure_drawing(bool present, long repeats) {
  if (!open_screen("./icon.png")) {
    std::fprintf(stderr, "bantoro_cost: no screen: %s\n", platform_error());
    return 1;
  }
  GameState game = board_position(BENCH_BOARDS[3]);
  game.stores[side_index(Side::SOUTH)] = 7;
  game.stores[side_index(Side::NORTH)] = 5;
  game.cursor[side_index(Side::SOUTH)] = 2;
  game.cursor[side_index(Side::NORTH)] = 4;
  // The first redraw loads the pictures, outside the measured repeats.
  BoardPictures pictures;
  const Storage storage = run_folder_storage();
  // The board as the player waits on it against the computer: the row lit, no notice.
  const BoardScene scene{
      GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, Notice::NONE, NO_HINT, NO_COUNTDOWN};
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

// Mixes a second at a time in the device's buffers, at the default volume, with a click and the
// capture's sound started again whenever either ends: two voices on every sample.
int measure_mixing(long seconds) {
  static SoundBank bank;
  make_sounds(&bank);
  Mixer mixer;
  mixer.gain = sound_level_gain(SOUND_VOLUME_DEFAULT);
  static int16_t buffer[SOUND_BUFFER_SAMPLES];
  long checksum = 0;
  const long buffers = seconds * SOUND_RATE / SOUND_BUFFER_SAMPLES;
  for (long b = 0; b < buffers; ++b) {
    int playing = 0;
    for (const MixerVoice& voice : mixer.voices) {
      if (voice.clip.samples != nullptr && voice.position < voice.clip.length) ++playing;
    }
    if (playing < 2) {
      start_voice(&mixer, sound_clip(bank, Sound::SEED_PIT), 0);
      start_voice(&mixer, sound_clip(bank, Sound::CAPTURE), 0);
    }
    mix_voices(&mixer, buffer, SOUND_BUFFER_SAMPLES);
    checksum += buffer[b % SOUND_BUFFER_SAMPLES];
  }
  std::printf("mix x%ld s: checksum %ld\n", seconds, checksum);
  return 0;
}

struct MoveListener {
  MoveSounds sounds;
  Mixer* mixer;
  const SoundBank* bank;
};

void start_step_sounds(const GameState& game, void* context) {
  MoveListener* listener = static_cast<MoveListener*>(context);
  const StepCues cues = step_sounds(&listener->sounds, game);
  for (int32_t i = 0; i < cues.count; ++i) {
    start_voice(listener->mixer, sound_clip(*listener->bank, cues.cues[i].sound), 0);
  }
}

// A four-seed move from the opening, as the game hears it: the sowing (a few hundred
// instructions), each step's cues and voices, and the mixing of its clicks until the mixer is
// silent again.
int measure_move_sounds(long repeats) {
  static SoundBank bank;
  make_sounds(&bank);
  Mixer mixer;
  mixer.gain = sound_level_gain(SOUND_VOLUME_DEFAULT);
  static int16_t buffer[SOUND_BUFFER_SAMPLES];
  long checksum = 0;
  for (long i = 0; i < repeats; ++i) {
    GameState game{};
    new_game(&game, Rules::AWARI, 4);
    MoveListener listener{MoveSounds{}, &mixer, &bank};
    begin_move_sounds(&listener.sounds, game, 0);
    play_move(&game, 0, start_step_sounds, &listener);
    end_of_move_sounds(&listener.sounds, game);
    // Each click is mixed in its own frame's buffers, as the game plays them a frame apart.
    while (mix_voices(&mixer, buffer, SOUND_BUFFER_SAMPLES)) checksum += buffer[0];
  }
  std::printf("move_sounds x%ld: checksum %ld\n", repeats, checksum);
  return 0;
}

int measure_making_sounds(long repeats) {
  long checksum = 0;
  for (long i = 0; i < repeats; ++i) {
    SoundBank bank;
    make_sounds(&bank);
    checksum += bank.samples[static_cast<size_t>(bank.start[sound_index(Sound::CAPTURE)])];
  }
  std::printf("make_sounds x%ld: checksum %ld\n", repeats, checksum);
  return 0;
}

// The game's screens, each set up once (its pictures loaded and its first drawing made outside
// the repeats) and then redrawn and presented as the game does at each input it takes.
void set_board_position(Session& s, GameMode mode) {
  s.active_settings.game_mode = mode;
  s.game_state = board_position(BENCH_BOARDS[3]);
  s.game_state.stores[side_index(Side::SOUTH)] = 7;
  s.game_state.stores[side_index(Side::NORTH)] = 5;
  s.game_state.cursor[side_index(Side::SOUTH)] = 2;
  s.game_state.cursor[side_index(Side::NORTH)] = 4;
  s.game_state.computer_side = Side::NORTH;
}

BoardScene scene_of(const Session& s, Notice notice, int32_t hint) {
  return BoardScene{s.active_settings.game_mode,
                    s.active_settings.game_rules,
                    s.active_settings.level,
                    notice,
                    hint,
                    NO_COUNTDOWN};
}

bool draw_board_with_notice(Session& s) {
  set_board_position(s, GameMode::HUMAN_VS_COMPUTER);
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state,
                               scene_of(s, Notice::MUST_FEED, NO_HINT));
}

bool draw_board_with_hint(Session& s) {
  set_board_position(s, GameMode::HUMAN_VS_COMPUTER);
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state,
                               scene_of(s, Notice::NONE, 3));
}

// The end of a game as the player waits on it: the panel over the pits.
bool draw_game_over(Session& s) {
  set_board_position(s, GameMode::HUMAN_VS_COMPUTER);
  for (int p = 0; p < BOARD_PITS; ++p) s.game_state.pits[p] = 0;
  s.game_state.stores[side_index(Side::SOUTH)] = 26;
  s.game_state.stores[side_index(Side::NORTH)] = 22;
  s.game_state.end_state = EndState::SHOWN;
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state,
                               scene_of(s, Notice::NONE, NO_HINT));
}

// The board with every playable pit's value beside it, as the analysis shows it.
bool draw_board_with_analysis(Session& s) {
  set_board_position(s, GameMode::HUMAN_VS_COMPUTER);
  BoardScene scene = scene_of(s, Notice::NONE, NO_HINT);
  scene.analysis.shown = true;
  const int32_t values[ROW_PITS] = {3, -2, 0, 12, -11, 1};
  for (int column = 0; column < ROW_PITS; ++column) {
    scene.analysis.values[column] = values[column];
    scene.analysis.rated[column] = true;
  }
  return draw_board_and_status(&s.board_pictures, s.storage, s.game_state, scene);
}

// A step of the review: the position after a move, with the move's number and the keys.
bool draw_review_step(Session& s) {
  set_board_position(s, GameMode::HUMAN_VS_COMPUTER);
  BoardScene scene = scene_of(s, Notice::NONE, NO_HINT);
  scene.is_review = true;
  return draw_review_screen(&s.board_pictures, s.storage, s.game_state, scene, 12, 40, "");
}

// The tally's page, a dozen lines of text on black.
bool draw_tally(Session&) {
  const char* const lines[] = {"You against the computer:",
                               "  rules    level  wins draws losses",
                               "  Awari         3    2     1      5",
                               "  Awari    Master    0     0      4",
                               "  Bantoro      10    1     0      2",
                               "",
                               "Human vs Human: South 3, North 1, draws 0",
                               "CPU vs CPU: South 12, North 9, draws 2"};
  draw_text_page("Tally", lines, 8, "START: back");
  return true;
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

bool draw_exit_prompt(Session& s) {
  s.menu.edited = s.active_settings;
  s.menu.selected = MENU_ITEM_EXIT;
  draw_options_menu(menu_context(s));
  draw_exit_question(s.controls);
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
    {"analysis", "the board with the analysis of every pit", draw_board_with_analysis},
    {"review", "a step of the review of a game", draw_review_step},
    {"tally", "the tally's page", draw_tally},
    {"menu", "the options menu (drawn whole when an input moves something)", draw_menu},
    {"menu_saved", "the options menu with \"File saved !\"", draw_menu_saved},
    {"exit_prompt", "the options menu with the exit question", draw_exit_prompt},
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
  if (!open_screen("./icon.png")) {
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
  if (!open_screen("./icon.png")) {
    std::fprintf(stderr, "bantoro_cost: no screen: %s\n", platform_error());
    return 1;
  }
  const Storage storage = run_folder_storage();
  uint32_t checksum = 0;
  for (long i = 0; icon && i < repeats; ++i) {
    // The console shows no window icon; the desktop decodes it as the window opens.
    SDL_Surface* decoded = load_window_icon("./icon.png");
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

// A game of 40 moves, its text made and the file replaced as after every move of the game; the
// medium's own time (the writes, the syncs) is not an instruction of the program and is not
// counted here.
int measure_save(long repeats) {
  static MoveHistory history;  // 50 KB: the game keeps its own in the session
  clear_history(&history);
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  for (int i = 0; i < 40 && !is_game_over(game); ++i) {
    const int pit = column_to_pit(game, first_playable_column(game, i % ROW_PITS));
    const GameState before = game;
    play_move(&game, pit, nullptr, nullptr);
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
  if (argc == 2 && std::strcmp(argv[1], "screens") == 0) return list_screens();
  if (argc < 3) return usage();
  const long repeats = std::strtol(argv[argc - 1], nullptr, 10);
  if (repeats < 0) return usage();
  if (std::strcmp(argv[1], "search") == 0 && argc == 5 && std::strcmp(argv[2], "hard") == 0) {
    const HardBoard* board = find_hard_board(argv[3]);
    if (board == nullptr) return usage();
    return measure_search(board->rules, board_position(*board), board->name, repeats);
  }
  if (std::strcmp(argv[1], "search") == 0 && argc == 5) {
    const BenchBoard* board = find_board(argv[3]);
    if (board == nullptr) return usage();
    const GameState game = board_position(*board);
    if (std::strcmp(argv[2], "awari") == 0) {
      return measure_search(Rules::AWARI, game, board->name, repeats);
    }
    if (std::strcmp(argv[2], "bantoro") == 0) {
      return measure_search(Rules::BANTORO, game, board->name, repeats);
    }
    return usage();
  }
  if (std::strcmp(argv[1], "master") == 0 && argc == 5) {
    const BenchBoard* board = find_board(argv[3]);
    if (board == nullptr) return usage();
    if (std::strcmp(argv[2], "awari") == 0) return measure_master(Rules::AWARI, *board, repeats);
    if (std::strcmp(argv[2], "bantoro") == 0)
      return measure_master(Rules::BANTORO, *board, repeats);
    return usage();
  }
  if (std::strcmp(argv[1], "tables") == 0 && argc == 4) {
    if (std::strcmp(argv[2], "awari") == 0) return measure_tables(Rules::AWARI, repeats);
    if (std::strcmp(argv[2], "bantoro") == 0) return measure_tables(Rules::BANTORO, repeats);
    return usage();
  }
  if (std::strcmp(argv[1], "redraw") == 0 && argc == 3) return measure_drawing(false, repeats);
  if (std::strcmp(argv[1], "step") == 0 && argc == 3) return measure_drawing(true, repeats);
  if (std::strcmp(argv[1], "mix") == 0 && argc == 3) return measure_mixing(repeats);
  if (std::strcmp(argv[1], "move_sounds") == 0 && argc == 3) return measure_move_sounds(repeats);
  if (std::strcmp(argv[1], "make_sounds") == 0 && argc == 3) return measure_making_sounds(repeats);
  if (std::strcmp(argv[1], "screen") == 0 && argc == 4) return measure_screen(argv[2], repeats);
  if (std::strcmp(argv[1], "decode") == 0 && argc == 4) return measure_decoding(argv[2], repeats);
  if (std::strcmp(argv[1], "save") == 0 && argc == 3) return measure_save(repeats);
  return usage();
}
