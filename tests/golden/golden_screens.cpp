#include "golden/golden_screens.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/feedback.h"
#include "app/game_end.h"
#include "app/main_loop.h"
#include "app/menu_opening.h"
#include "app/player_aids.h"
#include "app/review.h"
#include "app/screen_loop.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/review_screen.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "game/record_notation.h"
#include "game/sowing.h"
#include "input/input.h"
#include "screens/exit_prompt.h"
#include "screens/help_viewer.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "storage/open_file.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

struct Position {
  GameMode mode;
  Side side_to_move;
  std::array<int32_t, 2> cursor;  // South, North
  std::array<int32_t, 2> stores;  // South, North
  std::array<int32_t, 12> pits;
};

Session& session = test_session();
GameState& game_state = session.game_state;
Settings& active_settings = session.active_settings;

// The board as the game draws it for the session as it stands.
void draw_session_board() {
  draw_board_and_status(&session.board_pictures, session.storage, game_state, board_scene(session));
}

void set_position(const Position& p) {
  active_settings.game_mode = p.mode;
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  game_state.side_to_move = p.side_to_move;
  game_state.cursor[side_index(Side::SOUTH)] = p.cursor[0];
  game_state.cursor[side_index(Side::NORTH)] = p.cursor[1];
  game_state.stores[side_index(Side::SOUTH)] = p.stores[0];
  game_state.stores[side_index(Side::NORTH)] = p.stores[1];
  for (int pit = 0; pit < 12; ++pit) game_state.pits[pit] = p.pits[pit];
}

void draw_board_position(const Position& p) {
  set_position(p);
  draw_session_board();
}

template <int ITEM>
void draw_menu_with_item() {
  session.menu.selected = ITEM;
  draw_options_menu(menu_context(session));
}

void draw_menu_with_edited_values() {
  session.menu.edited =
      Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, LEVEL_MAX, INIT_STONES_MAX};
  session.next_screenshot = 7;
  session.menu.selected = MENU_ITEM_LEVEL;
  // As the installed game has them: Master with its tables.
  MenuContext context = menu_context(session);
  context.has_master_tables[rules_index(Rules::BANTORO)] = true;
  draw_options_menu(context);
}

void draw_opening_board() {
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  draw_session_board();
}

// Awari after South's first move from the first pit, North to move with its cursor moved on.
void draw_awari_north_to_move() {
  draw_board_position({GameMode::HUMAN_VS_HUMAN,
                       Side::NORTH,
                       {0, 3},
                       {0, 0},
                       {0, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4}});
}

// Awari after a capture of two pits by South, the computer to move.
void draw_awari_computer_to_move() {
  draw_board_position({GameMode::HUMAN_VS_COMPUTER,
                       Side::NORTH,
                       {4, 1},
                       {5, 0},
                       {6, 6, 1, 0, 6, 0, 0, 0, 5, 5, 5, 5}});
}

// Bantoro after a capture across the board, stores filling, the computer to move.
void draw_bantoro_computer_to_move() {
  active_settings.game_rules = Rules::BANTORO;
  draw_board_position({GameMode::HUMAN_VS_COMPUTER,
                       Side::NORTH,
                       {2, 5},
                       {8, 3},
                       {0, 5, 0, 6, 1, 7, 5, 5, 0, 6, 2, 0}});
}

// Bantoro late in a long game between two computers: pits of one to three tens, with and
// without a rest.
void draw_bantoro_tall_stacks() {
  active_settings.game_rules = Rules::BANTORO;
  active_settings.level = 7;
  draw_board_position({GameMode::COMPUTER_VS_COMPUTER,
                       Side::SOUTH,
                       {5, 0},
                       {12, 9},
                       {37, 0, 11, 1, 20, 0, 0, 2, 10, 0, 0, 1}});
}

// The end of a game: the final count made and the game-over line under the score.
void draw_game_over() {
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::SOUTH,
                {1, 2},
                {20, 22},
                {0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 0}});
  game_over_sequence(session);
}

// A counted game with equal stores.
void draw_drawn_game() {
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::NORTH,
                {0, 0},
                {24, 24},
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  game_over_sequence(session);
}

// South has played its third pit into North's row: the pit played and the pit of the last seed
// are marked, in both rows.
void draw_last_move_marked() {
  active_settings = Settings{GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4};
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  game_state.cursor[side_index(Side::SOUTH)] = 2;
  play_move(&game_state,
            column_to_pit(game_state, game_state.cursor[side_index(game_state.side_to_move)]),
            nullptr, nullptr);
  draw_session_board();
}

// Bantoro: South's third pit ends in its store, which is marked beside its count.
void draw_last_seed_in_store() {
  active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::BANTORO, 1, 4};
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  game_state.cursor[side_index(Side::SOUTH)] = 2;
  play_move(&game_state,
            column_to_pit(game_state, game_state.cursor[side_index(game_state.side_to_move)]),
            nullptr, nullptr);
  draw_session_board();
}

void draw_resigned_game() {
  set_position({GameMode::HUMAN_VS_COMPUTER,
                Side::SOUTH,
                {3, 0},
                {10, 6},
                {2, 3, 0, 4, 1, 2, 0, 5, 4, 3, 2, 6}});
  resign_game(&game_state, resigning_side(game_state, GameMode::HUMAN_VS_COMPUTER));
  game_over_sequence(session);
}

// Against the computer, counted: South's row is empty, so North's last two seeds are South's.
void draw_game_against_computer(int32_t south_store, int32_t north_store) {
  set_position({GameMode::HUMAN_VS_COMPUTER,
                Side::SOUTH,
                {1, 4},
                {south_store, north_store},
                {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0}});
  game_over_sequence(session);
}

void draw_you_win() { draw_game_against_computer(24, 20); }
void draw_computer_wins() { draw_game_against_computer(18, 28); }
void draw_drawn_against_computer() { draw_game_against_computer(22, 24); }

// Two computers' game at its end, two seconds and a little later: the panel counts three.
void draw_computers_count_down() {
  active_settings.game_rules = Rules::BANTORO;
  set_position({GameMode::COMPUTER_VS_COMPUTER,
                Side::NORTH,
                {3, 2},
                {25, 21},
                {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}});
  game_over_sequence(session);
  script::advance_ms(2100);
  count_down_to_next_game(session);
}

// Against the computer under Bantoro, South's third pit ends in its store: the player moves again.
void draw_extra_turn_for_you() {
  active_settings = Settings{GameMode::HUMAN_VS_COMPUTER, Rules::BANTORO, 3, 4};
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  play_move(&game_state, 2, nullptr, nullptr);
  draw_session_board();
}

// The player asks for South's empty second pit: nothing is played, and the reason shows.
void draw_refused_empty_pit() {
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::SOUTH,
                {1, 0},
                {3, 2},
                {4, 0, 5, 5, 5, 5, 4, 4, 4, 4, 4, 0}});
  request_human_move(session);
  draw_session_board();
}

// North's row is empty and South's third pit's three seeds do not reach it.
void draw_refused_must_feed() {
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::SOUTH,
                {2, 0},
                {20, 21},
                {0, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0}});
  request_human_move(session);
  draw_session_board();
}

// The hint at level 1 marks the pit the computer would play, beside the arrow moved there.
void draw_hint_marked() {
  active_settings.level = 1;
  set_position({GameMode::HUMAN_VS_COMPUTER,
                Side::SOUTH,
                {0, 0},
                {0, 0},
                {0, 0, 0, 0, 0, 2, 1, 1, 4, 4, 4, 4}});
  std::srand(7);
  request_hint(session);
  draw_session_board();
}

// The analysis at level 3 of a middle game against the computer: a label beside every pit South
// may play, gains green, losses red, even white, and what they mean under the score.
void draw_analysis_against_computer() {
  active_settings.level = 3;
  set_position({GameMode::HUMAN_VS_COMPUTER,
                Side::SOUTH,
                {2, 0},
                {6, 5},
                {3, 0, 7, 1, 2, 5, 2, 1, 4, 0, 6, 1}});
  request_analysis(session);
  draw_session_board();
}

// Bantoro, North to move between two players: its empty pits get no label, and a pit ending in
// the store is rated with the move it earns.
void draw_analysis_bantoro_north() {
  active_settings.game_rules = Rules::BANTORO;
  active_settings.level = 5;
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::NORTH,
                {0, 4},
                {9, 7},
                {2, 6, 0, 3, 1, 4, 1, 0, 3, 12, 0, 2}});
  request_analysis(session);
  draw_session_board();
}

// An Awari game between two players in which one seed a row chases the other round the board:
// the twenty-fourth move shows the position for the third time, and each side takes its own.
void draw_game_over_by_repetition(Controls controls) {
  session.controls = controls;
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::SOUTH,
                {0, 0},
                {21, 25},
                {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}});
  for (int move = 0; move < 24; ++move) {
    const int column = first_playable_column(game_state, 0);
    play_move(&game_state, column_to_pit(game_state, column), nullptr, nullptr);
  }
  game_over_sequence(session);
}
void draw_game_over_by_repetition_desktop() { draw_game_over_by_repetition(Controls::DESKTOP); }
void draw_game_over_by_repetition_console() { draw_game_over_by_repetition(Controls::CONSOLE); }

// A mode value no menu gives, read from a hand-edited file: the panel names it CPU vs CPU.
void draw_unknown_mode() {
  draw_board_position({static_cast<GameMode>(7),
                       Side::NORTH,
                       {0, 0},
                       {0, 0},
                       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}});
}

// A finished game's board as a redraw shows it before the end is written below, with a score
// past two digits.
void draw_finished_status_high_score() {
  set_position({GameMode::HUMAN_VS_HUMAN,
                Side::SOUTH,
                {0, 5},
                {100, 0},
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  game_state.end_state = EndState::SHOWN;
  draw_session_board();
}

// Without the board picture the game screen is black, with everything else on it.
void draw_missing_board_picture() {
  std::rename("./board.png", "./board.png.away");
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  draw_session_board();
  std::rename("./board.png.away", "./board.png");
}

void draw_save_succeeded() { draw_save_result(menu_context(session), true); }
void draw_save_failed() { draw_save_result(menu_context(session), false); }

// The exit prompt, left with a button other than X.
void draw_exit_prompt() {
  script::tap_button(script::now_ms() + 10, BUTTON_INDEX_B);
  const MenuContext context = menu_context(session);
  draw_options_menu(context);
  run_exit_question(session);
}

// The pager, opened and then closed with START after `presses` presses of a button.
void show_help_after(int button, int presses) {
  uint32_t t = script::now_ms() + 10;
  for (int press = 0; press < presses; ++press) {
    script::tap_button(t, button);
    t += 300;
  }
  script::tap_button(t, BUTTON_INDEX_START);
  run_help(session, "./help.txt");
}

void draw_help_first_page() { show_help_after(BUTTON_INDEX_RIGHT, 0); }
void draw_help_second_page() { show_help_after(BUTTON_INDEX_RIGHT, 1); }
// Paged forward until the last page, whose number says it is the last.
void draw_help_last_page() { show_help_after(BUTTON_INDEX_RIGHT, 10); }

// The review of five moves of Awari, stepped back to the third: its marks, and the review's lines.
void draw_review_third_move() {
  const uint8_t moves[] = {2, 8, 3, 10, 1};
  GameState position{};
  replay_moves(&position, Rules::AWARI, 4, moves, 3);
  const BoardScene scene{GameMode::HUMAN_VS_COMPUTER,
                         Rules::AWARI,
                         3,
                         Notice::NONE,
                         NO_HINT,
                         NO_COUNTDOWN,
                         Controls::DESKTOP};
  draw_review_screen(&session.board_pictures, session.storage, position, scene, 3, 5, "");
}

// The review at a game's last move, which says how the game ended.
void draw_review_last_move() {
  const uint8_t moves[] = {2, 8, 3, 10, 1};
  GameState position{};
  replay_moves(&position, Rules::AWARI, 4, moves, 5);
  const BoardScene scene{
      GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, Notice::NONE, NO_HINT, NO_COUNTDOWN,
      Controls::DESKTOP};
  draw_review_screen(&session.board_pictures, session.storage, position, scene, 5, 5,
                     "North resigned: South wins 3-0");
}

void draw_resumed_notice() {
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  session.feedback.notice = Notice::GAME_RESUMED;
  draw_session_board();
  session.feedback.notice = Notice::NONE;
}

// The tally's page after a few games: the results against the computer, then the games apart.
void draw_tally_page() {
  session.tally.tally = Tally{};
  session.tally.tally.against_computer[rules_index(Rules::AWARI)][2] = Results{2, 1, 5};
  session.tally.tally.against_computer[rules_index(Rules::BANTORO)][LEVEL_MAX - 1] =
      Results{0, 0, 1};
  session.tally.tally.two_humans = Results{3, 0, 1};
  session.tally.tally.two_computers = Results{12, 2, 9};
  session.controls = Controls::DESKTOP;
  script::tap_button(script::now_ms() + 100, BUTTON_INDEX_START);
  run_screen(&session.input, *open_menu_page(&session, MENU_ITEM_TALLY));
  session.tally.tally = Tally{};
}

}  // namespace

const std::vector<GoldenScreen>& golden_screens() {
  static const std::vector<GoldenScreen> table = {
      {"MenuGameMode", draw_menu_with_item<MENU_ITEM_GAME_MODE>},
      {"MenuGameRules", draw_menu_with_item<MENU_ITEM_GAME_RULES>},
      {"MenuInitStones", draw_menu_with_item<MENU_ITEM_INIT_STONES>},
      {"MenuLevel", draw_menu_with_item<MENU_ITEM_LEVEL>},
      {"MenuPace", draw_menu_with_item<MENU_ITEM_PACE>},
      {"MenuSound", draw_menu_with_item<MENU_ITEM_SOUND>},
      {"MenuScreenshot", draw_menu_with_item<MENU_ITEM_SCREENSHOT>},
      {"MenuHelp", draw_menu_with_item<MENU_ITEM_HELP>},
      {"MenuAnalysis", draw_menu_with_item<MENU_ITEM_ANALYSIS>},
      {"MenuLastGame", draw_menu_with_item<MENU_ITEM_REVIEW>},
      {"MenuTally", draw_menu_with_item<MENU_ITEM_TALLY>},
      {"MenuNewGame", draw_menu_with_item<MENU_ITEM_NEW_GAME>},
      {"MenuResign", draw_menu_with_item<MENU_ITEM_RESIGN>},
      {"MenuBack", draw_menu_with_item<MENU_ITEM_BACK>},
      {"MenuSaveConfig", draw_menu_with_item<MENU_ITEM_SAVE_CONFIG>},
      {"MenuExit", draw_menu_with_item<MENU_ITEM_EXIT>},
      {"MenuEditedValues", draw_menu_with_edited_values},
      {"MenuSaveSucceeded", draw_save_succeeded},
      {"MenuSaveFailed", draw_save_failed},
      {"MenuExitPrompt", draw_exit_prompt},
      {"BoardOpening", draw_opening_board},
      {"BoardAwariNorthToMove", draw_awari_north_to_move},
      {"BoardAwariComputerToMove", draw_awari_computer_to_move},
      {"BoardBantoroComputerToMove", draw_bantoro_computer_to_move},
      {"BoardBantoroTallStacks", draw_bantoro_tall_stacks},
      {"BoardUnknownMode", draw_unknown_mode},
      {"BoardFinishedHighScore", draw_finished_status_high_score},
      {"BoardMissingPicture", draw_missing_board_picture},
      {"GameOver", draw_game_over},
      {"GameOverResigned", draw_resigned_game},
      {"GameOverDraw", draw_drawn_game},
      {"BoardLastMoveMarked", draw_last_move_marked},
      {"BoardLastSeedInStore", draw_last_seed_in_store},
      {"BoardExtraTurnForYou", draw_extra_turn_for_you},
      {"BoardRefusedEmptyPit", draw_refused_empty_pit},
      {"BoardRefusedMustFeed", draw_refused_must_feed},
      {"BoardHintMarked", draw_hint_marked},
      {"BoardAnalysisAgainstComputer", draw_analysis_against_computer},
      {"BoardAnalysisBantoroNorth", draw_analysis_bantoro_north},
      {"GameOverRepetition", draw_game_over_by_repetition_desktop},
      {"GameOverRepetitionConsole", draw_game_over_by_repetition_console},
      {"BoardGameResumed", draw_resumed_notice},
      {"ReviewThirdMove", draw_review_third_move},
      {"ReviewLastMove", draw_review_last_move},
      {"TallyPage", draw_tally_page},
      {"GameOverYouWin", draw_you_win},
      {"GameOverComputerWins", draw_computer_wins},
      {"GameOverDrawAgainstComputer", draw_drawn_against_computer},
      {"GameOverComputersCountDown", draw_computers_count_down},
      {"HelpFirstPage", draw_help_first_page},
      {"HelpSecondPage", draw_help_second_page},
      {"HelpLastPage", draw_help_last_page},
  };
  return table;
}

int write_golden_png(const char* path) {
  FILE* file = nullptr;
  if (!create_new_file(path, &file)) return 1;
  const bool written = write_screen_png(file);
  return std::fclose(file) == 0 && written ? 0 : 1;
}
