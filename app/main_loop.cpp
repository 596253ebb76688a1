#include "app/main_loop.h"

#include "app/game_end.h"
#include "app/lifecycle.h"
#include "app/player_aids.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/notices.h"
#include "display/screenshot.h"
#include "input/input.h"
#include "menu/options_menu.h"
#include "storage/storage.h"

namespace {

// A held stick direction repeats once more than this has passed since the last accepted step.
constexpr uint32_t REPEAT_US = 200000;
// After these buttons the loop waits for every button to be released, so B and X play once and Y
// hints once. L and R are paced like the stick: held, they undo or redo a turn more each time.
constexpr uint32_t DRAIN_BUTTONS = BTN_Y | BTN_B | BTN_X | BTN_A;  // 0xF0
constexpr uint32_t PLAY_BUTTONS = BTN_B | BTN_X;                   // 0x60

struct LoopState {
  uint32_t last_dispatched;
  uint32_t repeat_buttons;
  uint32_t repeat_time;
  InputEvent event;
};
LoopState loop;

// In CPU vs CPU the loop passes without waiting for input; only once the computers have stopped
// (the game is over) does a pass rest, so the pace of their moves stays as it was.
void rest_unless_computer_to_move() {
  if (!is_computer_to_move()) rest_between_polls();
}

// B and X play once per press: while a button of the last input that needs it is still held, the
// loop waits until every button is released. One let go during the move was seen by then (the
// move drops what came meanwhile but keeps the buttons up to date), so a key pressed after the
// move is not swallowed by that wait.
bool is_last_input_still_held() {
  const uint32_t drained = loop.last_dispatched & DRAIN_BUTTONS;
  return drained != 0 && (read_held_buttons() & drained) != 0;
}

// Takes the next input; false when the pass ends without one to dispatch (an empty poll in CPU
// vs CPU, or a held mask the repeat rule ignores).
bool take_input() {
  for (;;) {
    poll_input(&loop.event);
    if (loop.event.touch != 0 || loop.event.buttons != 0) break;
    if (session.active_settings.game_mode == GAME_MODE_CPU_VS_CPU) {
      loop.last_dispatched = 0;
      rest_unless_computer_to_move();
      return false;
    }
    rest_between_polls();
  }
  loop.last_dispatched = loop.event.buttons;
  if (loop.event.buttons != 0) {
    if (loop.event.buttons == loop.repeat_buttons &&
        static_cast<uint32_t>(loop.event.time_us - loop.repeat_time) <= REPEAT_US) {
      // A held stick waits out its repeat time at rest.
      rest_between_polls();
      return false;
    }
    loop.repeat_buttons = loop.event.buttons;
    loop.repeat_time = loop.event.time_us;
  }
  return true;
}

void dispatch_input() {
  const InputEvent& ev = loop.event;
  // After the end, "press X to continue" means it: X, B or a tap anywhere start the next game.
  if (is_game_end_shown() &&
      ((ev.touch & TOUCH_TAP) || (!(ev.buttons & BTN_START) && (ev.buttons & PLAY_BUTTONS)))) {
    if (ev.touch & TOUCH_TAP) loop.last_dispatched = BTN_X;
    start_next_game();
  } else if ((ev.touch & TOUCH_TAP) && touch_select_pit(ev.touch_x, ev.touch_y)) {
    loop.last_dispatched = BTN_X;
    request_human_move();
  } else if (ev.buttons & BTN_START) {
    open_options_menu();
    session.redraw_requested = 1;
  } else if (ev.buttons & PLAY_BUTTONS) {
    request_human_move();
  } else if (ev.buttons == BTN_LEFT) {
    cursor_left();
  } else if (ev.buttons == BTN_RIGHT) {
    cursor_right();
  } else if (ev.buttons == BTN_L) {
    request_undo();
  } else if (ev.buttons == BTN_R) {
    request_redo();
  } else if (ev.buttons == BTN_Y) {
    request_hint();
  }
}

// The picture is taken of the board alone; the result shows over it for a second, then the board
// comes back as it was.
void save_screenshot_and_say() {
  const int result = save_screenshot(session.storage, &session.next_screenshot);
  show_screenshot_result(result, session.next_screenshot - 1);
  show_game_screen();
}

}  // namespace

void reset_main_loop_state() {
  loop.last_dispatched = 0;
  loop.repeat_buttons = 0;
  loop.repeat_time = 0;
}

void open_options_menu() {
  MenuFiles files{&session.storage, &session.next_screenshot, ""};
  data_file_path(session.storage, HELP_TEXT, files.help_path, sizeof files.help_path);
  const int result = options_menu(&session.game_state, &session.active_settings, files);
  if (result == MENU_RESULT_EXIT) quit(0);
  if (result == MENU_RESULT_SCREENSHOT) session.screenshot_requested = 1;
}

void main_loop_begin() {
  open_options_menu();
  reset_main_loop_state();
}

void main_loop_pass() {
  // A screenshot shows the board, not the menu that asked for it. The board is drawn and
  // presented twice, as the game has always done before saving it.
  if (session.screenshot_requested) {
    session.screenshot_requested = 0;
    show_game_screen();
    show_game_screen();
    save_screenshot_and_say();
  }
  if (session.redraw_requested) {
    session.redraw_requested = 0;
    show_game_screen();
  }
  if (take_computer_turn()) return;
  if (is_game_over(session.game_state)) {
    game_over_sequence();
    if (start_next_game_when_due()) return;
  }
  // A pass that changed the screen ends here, so the next one shows it before taking input.
  if (session.redraw_requested) return;
  if (is_last_input_still_held()) drain_input();
  if (take_input()) dispatch_input();
}

void main_loop() {
  main_loop_begin();
  for (;;) main_loop_pass();
}
