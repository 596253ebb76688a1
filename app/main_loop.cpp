#include "app/main_loop.h"

#include "app/feedback.h"
#include "app/game_end.h"
#include "app/game_keeping.h"
#include "app/menu_opening.h"
#include "app/player_aids.h"
#include "app/quit.h"
#include "app/review.h"
#include "app/screen_loop.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/notices.h"
#include "display/screenshot.h"
#include "input/input.h"
#include "screens/options_menu.h"
#include "storage/storage.h"

namespace {

// B and X play a pit; the end panel names them, and a tap stands for them.
constexpr uint32_t PLAY_BUTTONS = BTN_B | BTN_X;  // 0x60

void dispatch_input(Session& session, const InputEvent& ev) {
  TurnInput& turn = session.turn_input;
  // A player studying a position steps back and forth with undo and redo, the analysis following.
  const bool studying = session.feedback.analysis.shown;
  clear_feedback_at_input(session, ev);
  // After the end, what the end panel names: X, B or a tap anywhere start the next game.
  if (is_game_end_shown(session) &&
      ((ev.touch & TOUCH_TAP) || (!(ev.buttons & BTN_START) && (ev.buttons & PLAY_BUTTONS)))) {
    if (ev.touch & TOUCH_TAP) turn.last_dispatched = BTN_X;
    start_next_game(session);
  } else if (is_game_end_shown(session) && (ev.buttons == BTN_L || ev.buttons == BTN_R)) {
    // The game just ended, move by move, from its last.
    review_finished_game(session);
  } else if ((ev.touch & TOUCH_TAP) && touch_select_pit(session, ev.touch_x, ev.touch_y)) {
    turn.last_dispatched = BTN_X;
    request_human_move(session);
  } else if (ev.buttons & BTN_START) {
    open_options_menu(session);
    session.redraw_requested = true;
  } else if (ev.buttons & PLAY_BUTTONS) {
    request_human_move(session);
  } else if (ev.buttons == BTN_LEFT) {
    cursor_left(session);
  } else if (ev.buttons == BTN_RIGHT) {
    cursor_right(session);
  } else if (ev.buttons == BTN_L) {
    if (request_undo(session) && studying) request_analysis(session);
  } else if (ev.buttons == BTN_R) {
    if (request_redo(session) && studying) request_analysis(session);
  } else if (ev.buttons == BTN_Y) {
    request_hint(session);
  } else if (ev.buttons == BTN_A && !studying) {
    // A second A puts the analysis away, as any other input does.
    request_analysis(session);
  }
}

// The picture is taken of the board alone; the file it went to shows over it for a second, then
// the board comes back as it was.
void save_screenshot_and_say(Session& session) {
  int32_t number = 0;
  const bool saved = save_screenshot(session.storage, &session.next_screenshot, &number);
  char path[STORAGE_PATH_SIZE] = "";
  // A file saved under a name too long to say is still saved; the notice names what it can.
  if (saved && !screenshot_path(session.storage, number, path, sizeof path)) path[0] = '\0';
  char shown[STORAGE_PATH_SIZE];
  shorten_for_player(session.storage, path, shown, sizeof shown);
  show_screenshot_result(saved, shown);
  show_game_screen(session);
}

// A START pressed while a move was shown, however briefly, opens the menu once that move is over.
bool open_menu_if_asked_meanwhile(Session& session) {
  if (!is_menu_asked_meanwhile(session)) return false;
  open_options_menu(session);
  session.redraw_requested = true;
  return true;
}

}  // namespace

void open_options_menu(Session& session) {
  const MenuResult result = run_options_menu(session);
  // The menu's ticks were heard at the volume it showed; a menu left without its edits leaves
  // the volume the game had.
  set_sound_level(&session.sound, session.active_settings.sound);
  if (result == MenuResult::EXIT) {
    keep_game(session);
    quit(0);
  }
  if (result == MenuResult::SCREENSHOT) session.screenshot_requested = true;
  if (result == MenuResult::ANALYSIS) request_analysis(session);
}

void main_loop_begin(Session& session) {
  open_options_menu(session);
  session.turn_input = TurnInput{};
  // Said once the board is first shown, for its moment there.
  say_resume_result(session);
}

void main_loop_pass(Session& session) {
  // After every move, undo, new game or change of settings the file follows; a pass that changed
  // none of them writes nothing.
  keep_game_and_say(session);
  // A screenshot shows the board, not the menu that asked for it. The board is drawn and
  // presented twice, as the game has always done before saving it.
  if (session.screenshot_requested) {
    session.screenshot_requested = false;
    show_game_screen(session);
    show_game_screen(session);
    save_screenshot_and_say(session);
  }
  if (session.redraw_requested) {
    session.redraw_requested = false;
    show_game_screen(session);
  }
  // Between two computers the loop polls once a move, and a START behind another event would
  // wait a whole move more: what came before the computer's turn is dropped as what comes during
  // it is, and a START among it opens the menu before the computer moves.
  if (is_computer_to_move(session) && !is_game_over(session.game_state)) {
    drop_input_of_the_move(session);
  }
  if (open_menu_if_asked_meanwhile(session)) return;
  const bool computer_keeps_turn = take_computer_turn(session);
  if (open_menu_if_asked_meanwhile(session) || computer_keeps_turn) return;
  if (is_game_over(session.game_state)) {
    game_over_sequence(session);
    if (start_next_game_when_due(session)) return;
    count_down_to_next_game(session);
  }
  // A pass that changed the screen ends here, so the next one shows it before taking input.
  if (session.redraw_requested) return;
  wait_for_release_of_last_input(session);
  // A notice goes by itself after its moment, even while the player does nothing.
  if (wait_for_notice_to_go(session)) return;
  InputEvent ev;
  if (take_board_input(session, &ev)) dispatch_input(session, ev);
}

void main_loop(Session& session) {
  main_loop_begin(session);
  for (;;) main_loop_pass(session);
}
