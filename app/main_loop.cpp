#include "app/main_loop.h"

#include "app/feedback.h"
#include "app/game_end.h"
#include "app/player_aids.h"
#include "app/quit.h"
#include "app/review.h"
#include "app/saved_game.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/notices.h"
#include "display/screenshot.h"
#include "input/input.h"
#include "menu/options_menu.h"
#include "storage/storage.h"

namespace {

// A held stick direction repeats once more than this has passed since the last accepted step;
// a new press is accepted at once.
constexpr uint32_t REPEAT_US = 200000;
// After these buttons the loop waits for every button to be released, so B and X play once, Y
// hints once and A analyses once. L and R are paced like the stick: held, they undo or redo a turn
// more each time.
constexpr uint32_t DRAIN_BUTTONS = BTN_Y | BTN_B | BTN_X | BTN_A;  // 0xF0
constexpr uint32_t PLAY_BUTTONS = BTN_B | BTN_X;                   // 0x60

// In CPU vs CPU the loop passes without waiting for input; only once the computers have stopped
// (the game is over) does a pass rest, so the pace of their moves stays as it was.
void rest_unless_computer_to_move(const Session& session) {
  if (!is_computer_to_move(session)) rest_between_polls(session.input);
}

// B and X play once per press: while a button of the last input that needs it is still held, the
// loop waits until every button is released. One let go during the move was seen by then (the
// move drops what came meanwhile but keeps the buttons up to date), so a key pressed after the
// move is not swallowed by that wait.
bool is_last_input_still_held(const Session& session) {
  const uint32_t drained = session.turn_input.last_dispatched & DRAIN_BUTTONS;
  return drained != 0 && (read_held_buttons(session.input) & drained) != 0;
}

// Takes the next input into *ev; false when the pass ends without one to dispatch (an empty poll
// in CPU vs CPU, or a held mask the repeat rule ignores).
bool take_input(Session& session, InputEvent* ev) {
  TurnInput& turn = session.turn_input;
  for (;;) {
    poll_input(&session.input, ev);
    if (ev->touch != 0 || ev->buttons != 0) break;
    if (session.active_settings.game_mode == GameMode::COMPUTER_VS_COMPUTER) {
      turn.last_dispatched = 0;
      rest_unless_computer_to_move(session);
      return false;
    }
    rest_between_polls(session.input);
  }
  turn.last_dispatched = ev->buttons;
  if (ev->buttons != 0) {
    // Only a button held all along repeats at the stick's pace: one pressed again after its
    // release is a new press, however quick the player's taps.
    const bool is_held_on = ev->pressed == 0 && ev->buttons == turn.repeat_buttons;
    if (is_held_on && static_cast<uint32_t>(ev->time_us - turn.repeat_time) <= REPEAT_US) {
      // A held stick waits out its repeat time at rest.
      rest_between_polls(session.input);
      return false;
    }
    turn.repeat_buttons = ev->buttons;
    turn.repeat_time = ev->time_us;
  }
  return true;
}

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
  if ((take_kept_presses(&session.input) & MENU_BUTTON) == 0) return false;
  open_options_menu(session);
  session.redraw_requested = true;
  return true;
}

}  // namespace

void open_options_menu(Session& session) {
  const int result = options_menu(menu_context(session));
  // The menu's ticks were heard at the volume it showed; a menu left without its edits leaves
  // the volume the game had.
  set_sound_level(&session.sound, session.active_settings.sound);
  if (result == MENU_RESULT_EXIT) {
    keep_game(session);
    quit(0);
  }
  if (result == MENU_RESULT_SCREENSHOT) session.screenshot_requested = true;
  if (result == MENU_RESULT_ANALYSIS) request_analysis(session);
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
  if (is_last_input_still_held(session)) drain_input(&session.input);
  // A notice goes by itself after its moment, even while the player does nothing.
  if (wait_for_notice_to_go(session)) return;
  InputEvent ev;
  if (take_input(session, &ev)) dispatch_input(session, ev);
}

void main_loop(Session& session) {
  main_loop_begin(session);
  for (;;) main_loop_pass(session);
}
