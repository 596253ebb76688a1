#include "app/screen_loop.h"

#include "app/feedback.h"
#include "app/session.h"
#include "display/draw.h"
#include "platform/platform.h"

namespace {

// One poll for the screen: true, with the input in *ev, when the screen is to take it.
bool take_one_input(InputPoller* input, const Screen& screen, InputPacing* pacing, InputEvent* ev) {
  poll_input(input, ev);
  if (screen.input_style == InputStyle::EACH_POLL) return true;
  return is_paced_input_due(*ev, pacing, screen.repeat_us);
}

// A rest, unless the poll took an event off the queue (more may wait behind it) and the screen
// does not take its time in rounds.
void rest(const InputPoller& input, const Screen& screen) {
  if (screen.rests_after_every_poll || !input.took_event) platform_sleep_us(screen.rest_us);
}

}  // namespace

void run_screen(InputPoller* input, Screen& screen) {
  if (screen.drains_buttons) drain_input(input);
  screen.draw();
  present_screen();
  InputPacing pacing{};
  for (;;) {
    InputEvent ev;
    const bool taken = take_one_input(input, screen, &pacing, &ev);
    ScreenAnswer answer = taken ? screen.take_input(ev) : screen.take_time(platform_ticks_ms());
    while (answer.opened != nullptr) {
      Screen* opened = answer.opened;
      run_screen(input, *opened);
      // What was held as it opened was let go inside it.
      pacing.last_buttons = 0;
      answer = screen.take_closed(opened);
    }
    if (answer.closed) break;
    if (answer.changed) {
      screen.draw();
      present_screen();
    }
    // A poll that brought nothing to act on is followed by a rest; one that did is followed at
    // once by the next, as more may wait behind it.
    const bool idle = !taken || (screen.input_style == InputStyle::EACH_POLL && !answer.changed);
    if (idle || screen.rests_after_every_poll) rest(*input, screen);
  }
  if (screen.drains_buttons) drain_input(input);
}

namespace {

// A held stick direction repeats on the board once more than this has passed since the last
// accepted step; a new press is accepted at once.
constexpr uint32_t BOARD_REPEAT_US = 200000;
// After these buttons the board waits for every button to be released, so B and X play once, Y
// hints once and A analyses once. L and R are paced like the stick: held, they undo or redo a turn
// more each time.
constexpr uint32_t DRAIN_BUTTONS = BTN_Y | BTN_B | BTN_X | BTN_A;  // 0xF0

// In CPU vs CPU the board passes without waiting for input; only once the computers have stopped
// (the game is over) does a pass rest, so the pace of their moves stays as it was.
void rest_unless_computer_to_move(const Session& session) {
  if (!is_computer_turn(session.game_state, session.active_settings.game_mode)) {
    rest_between_polls(session.input);
  }
}

}  // namespace

bool take_board_input(Session& session, InputEvent* ev) {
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
    if (is_held_on && static_cast<uint32_t>(ev->time_us - turn.repeat_time) <= BOARD_REPEAT_US) {
      // A held stick waits out its repeat time at rest.
      rest_between_polls(session.input);
      return false;
    }
    turn.repeat_buttons = ev->buttons;
    turn.repeat_time = ev->time_us;
  }
  return true;
}

bool wait_for_notice_to_go(Session& session) {
  if (session.feedback.notice == Notice::NONE) return false;
  for (;;) {
    if (end_notice_when_due(session)) return true;
    // A press stays on the queue for the board's own poll: a release queued right behind it
    // would otherwise be all that poll sees, and the press would be lost.
    PlatformEvent next;
    if (platform_peek_event(&next) &&
        ((next.type == PLATFORM_EVENT_BUTTON_DOWN && next.button >= 0) ||
         next.type == PLATFORM_EVENT_WINDOW_CLOSED)) {
      return false;
    }
    // A release, a key the game has no use for or nothing at all: taken as the board's poll
    // would take it. A finger put down starts its gesture here, and the board's poll goes on
    // with it.
    InputEvent ev;
    poll_input(&session.input, &ev);
    if (ev.buttons != 0 || ev.touch != 0) return false;
    rest_between_polls(session.input);
  }
}

// One let go during the move was seen by then (the move drops what came meanwhile but keeps the
// buttons up to date), so a key pressed after the move is not swallowed by this wait.
void wait_for_release_of_last_input(Session& session) {
  const uint32_t drained = session.turn_input.last_dispatched & DRAIN_BUTTONS;
  if (drained != 0 && (read_held_buttons(session.input) & drained) != 0) {
    drain_input(&session.input);
  }
}

void drop_input_of_the_move(Session& session) { drop_pending_input(&session.input, MENU_BUTTON); }

bool is_menu_asked_meanwhile(Session& session) {
  return (take_kept_presses(&session.input) & MENU_BUTTON) != 0;
}
