// The one input poll: joystick buttons (and the desktop keys standing in for them) kept as a mask
// of held buttons, and the touch screen, read as the mouse's state and its press and lift events,
// turned into held, release, tap and swipe values.
#include "input/input.h"

#include <cstdlib>

#include "platform/platform.h"

namespace {

// The diagonals have no button bit of their own; they live above the reported bits and are
// folded into two direction bits each.
constexpr uint32_t HELD_UP_RIGHT = 1u << 16;
constexpr uint32_t HELD_UP_LEFT = 1u << 17;
constexpr uint32_t HELD_DOWN_RIGHT = 1u << 18;
constexpr uint32_t HELD_DOWN_LEFT = 1u << 19;
constexpr uint32_t REPORTED_MASK = 0x7FFF;

// The bit in held_buttons of each console button index.
constexpr uint32_t BUTTON_BITS[] = {
    BTN_UP,           // 0 stick up
    HELD_UP_LEFT,     // 1
    BTN_LEFT,         // 2
    HELD_DOWN_LEFT,   // 3
    BTN_DOWN,         // 4
    HELD_DOWN_RIGHT,  // 5
    BTN_RIGHT,        // 6
    HELD_UP_RIGHT,    // 7
    BTN_START,        // 8
    BTN_SELECT,       // 9
    BTN_L,            // 10
    BTN_R,            // 11
    BTN_A,            // 12
    BTN_B,            // 13
    BTN_X,            // 14
    BTN_Y,            // 15
    BTN_VOLUP,        // 16
    BTN_VOLDOWN,      // 17
    BTN_CLICK,        // 18 stick press
};
constexpr int BUTTON_COUNT = sizeof BUTTON_BITS / sizeof BUTTON_BITS[0];

// A tap stays within 9 pixels on both axes and lifts within 0.4 s; a swipe travels 26 pixels or
// more on an axis and lifts within 0.8 s.
constexpr int TAP_MAX_TRAVEL = 9;
constexpr uint32_t TAP_MAX_US = 399999;
constexpr int SWIPE_MIN_TRAVEL = 26;
constexpr uint32_t SWIPE_MAX_US = 799999;

// Only the left button of the mouse stands for the finger on the touch screen (which the
// console reports as that button); the wheel and the other buttons touch nothing.
constexpr uint8_t TOUCH_BUTTON_MASK = 0x1;

void set_button(InputPoller* poller, int index, bool held) {
  if (index < 0 || index >= BUTTON_COUNT) return;
  if (held) {
    poller->held_buttons |= BUTTON_BITS[index];
  } else {
    poller->held_buttons &= ~BUTTON_BITS[index];
  }
}

void take_event(InputPoller* poller, const PlatformEvent& event) {
  switch (event.type) {
    case PLATFORM_EVENT_BUTTON_DOWN:
      set_button(poller, event.button, true);
      break;
    case PLATFORM_EVENT_BUTTON_UP:
      set_button(poller, event.button, false);
      break;
    case PLATFORM_EVENT_TOUCH_DOWN:
      poller->touch_down_queued = true;
      break;
    case PLATFORM_EVENT_TOUCH_UP:
      poller->touch_down_queued = false;
      break;
    // The desktop window was closed: the game ends as its confirmed exit does, by the action
    // the app gave the poller.
    case PLATFORM_EVENT_WINDOW_CLOSED:
      if (poller->window_closed.action != nullptr) {
        poller->window_closed.action(poller->window_closed.context);
      }
      break;
    default:
      break;
  }
  uint32_t reported = poller->held_buttons & REPORTED_MASK;
  if (poller->held_buttons & HELD_UP_LEFT) reported |= BTN_UP | BTN_LEFT;
  if (poller->held_buttons & HELD_UP_RIGHT) reported |= BTN_UP | BTN_RIGHT;
  if (poller->held_buttons & HELD_DOWN_LEFT) reported |= BTN_DOWN | BTN_LEFT;
  if (poller->held_buttons & HELD_DOWN_RIGHT) reported |= BTN_DOWN | BTN_RIGHT;
  poller->reported_buttons = reported;
}

// The release value of the touch that has just ended.
uint16_t classify_release(const InputPoller& poller, uint32_t now) {
  const int dx = static_cast<int>(poller.touch_last_x) - static_cast<int>(poller.touch_start_x);
  const int dy = static_cast<int>(poller.touch_last_y) - static_cast<int>(poller.touch_start_y);
  const uint32_t elapsed = now - poller.touch_start_time;
  const int travel_x = std::abs(dx);
  const int travel_y = std::abs(dy);
  uint16_t value = TOUCH_RELEASED;
  if (travel_x <= TAP_MAX_TRAVEL && travel_y <= TAP_MAX_TRAVEL && elapsed <= TAP_MAX_US) {
    value |= TOUCH_TAP;
  } else if ((travel_x >= SWIPE_MIN_TRAVEL || travel_y >= SWIPE_MIN_TRAVEL) &&
             elapsed <= SWIPE_MAX_US) {
    if (dx >= SWIPE_MIN_TRAVEL) value |= TOUCH_SWIPE_RIGHT;
    if (dx <= -SWIPE_MIN_TRAVEL) value |= TOUCH_SWIPE_LEFT;
    if (dy >= SWIPE_MIN_TRAVEL) value |= TOUCH_SWIPE_DOWN;
    if (dy <= -SWIPE_MIN_TRAVEL) value |= TOUCH_SWIPE_UP;
  }
  return value;
}

bool is_touched(int* x, int* y) { return (platform_touch_state(x, y) & TOUCH_BUTTON_MASK) != 0; }

bool is_touch_event(const PlatformEvent* event, int32_t type) {
  return event != nullptr && event->type == type;
}

// The touch of this poll, from the touch state and the event the poll took (null when the queue
// was empty). The queue is the record of every press and lift; the state shows the screen as it
// is now, ahead of the queue. So a press the queue gives starts a touch even when the screen no
// longer shows it, a lift it gives ends one even when the screen shows a new finger already, and
// the state may start a touch early but ends one only once the queue has no press left to give.
void track_touch(InputPoller* poller, uint32_t now, const PlatformEvent* taken) {
  int x = 0;
  int y = 0;
  const bool on_screen = is_touched(&x, &y);
  const bool pressed = is_touch_event(taken, PLATFORM_EVENT_TOUCH_DOWN);
  const bool lifted = is_touch_event(taken, PLATFORM_EVENT_TOUCH_UP);
  if (taken == nullptr) {
    // Nothing is left in the queue for the state to run ahead of: it is the whole truth. A press
    // the queue has lost (a full queue drops events) is forgotten here too.
    poller->touch_down_queued = on_screen;
    poller->touch_press_ahead = false;
  }
  if (pressed || lifted) poller->touch_press_ahead = false;
  const bool down =
      !lifted && (on_screen || poller->touch_down_queued || poller->touch_press_ahead);
  if (poller->touch_ignored) {
    if (down) return;
    poller->touch_ignored = false;
  }
  if (down) {
    // A touch that comes on the poll right after a release is a new gesture too, with its own
    // start point and time, not the continuation of the one just reported.
    if (poller->touch_state != TOUCH_HELD) {
      poller->touch_start_x = static_cast<uint16_t>(pressed ? taken->x : x);
      poller->touch_start_y = static_cast<uint16_t>(pressed ? taken->y : y);
      poller->touch_start_time = now;
      poller->touch_press_ahead = !pressed && !poller->touch_down_queued;
    }
    poller->touch_state = TOUCH_HELD;
    // Where the finger is now; a press the screen no longer shows stays where it was made.
    if (on_screen) {
      poller->touch_last_x = static_cast<uint16_t>(x);
      poller->touch_last_y = static_cast<uint16_t>(y);
    } else if (pressed) {
      poller->touch_last_x = static_cast<uint16_t>(taken->x);
      poller->touch_last_y = static_cast<uint16_t>(taken->y);
    }
    return;
  }
  if (poller->touch_state == TOUCH_HELD) {
    if (lifted) {
      poller->touch_last_x = static_cast<uint16_t>(taken->x);
      poller->touch_last_y = static_cast<uint16_t>(taken->y);
    }
    poller->touch_state = classify_release(*poller, now);
  } else {
    poller->touch_state = 0;
    poller->touch_last_x = 0;
    poller->touch_last_y = 0;
  }
  poller->touch_start_x = 0;
  poller->touch_start_y = 0;
  poller->touch_start_time = now;
}

}  // namespace

bool poll_input(InputPoller* poller, InputEvent* ev) {
  const uint32_t now = platform_ticks_ms() * 1000u;
  const uint32_t reported_before = poller->reported_buttons;
  PlatformEvent event{PLATFORM_EVENT_OTHER, -1};
  poller->took_event = platform_poll_event(&event);
  if (poller->took_event) take_event(poller, event);
  ev->buttons = poller->reported_buttons;
  ev->pressed = poller->reported_buttons & ~reported_before;
  ev->time_us = now;
  track_touch(poller, now, poller->took_event ? &event : nullptr);
  ev->touch = poller->touch_state;
  ev->touch_x = poller->touch_last_x;
  ev->touch_y = poller->touch_last_y;
  return ev->buttons != 0;
}

void wait_input(InputPoller* poller, InputEvent* ev) {
  while (!poll_input(poller, ev)) rest_between_polls(*poller);
}

void rest_between_polls(const InputPoller& poller) {
  if (!poller.took_event) platform_sleep_us(IDLE_POLL_SLEEP_US);
}

void drop_pending_input(InputPoller* poller, uint32_t kept_buttons) {
  PlatformEvent event;
  while (platform_poll_event(&event)) {
    const uint32_t reported_before = poller->reported_buttons;
    take_event(poller, event);
    poller->kept_presses |= poller->reported_buttons & ~reported_before & kept_buttons;
  }
  poller->took_event = false;
  int x = 0;
  int y = 0;
  // The queue is empty now, so the screen tells the whole truth about the finger.
  poller->touch_ignored = is_touched(&x, &y);
  poller->touch_down_queued = poller->touch_ignored;
  poller->touch_press_ahead = false;
  // Whatever gesture was under way has been dropped with the rest.
  poller->touch_state = 0;
  poller->touch_last_x = 0;
  poller->touch_last_y = 0;
}

bool is_paced_input_due(const InputEvent& ev, InputPacing* pacing, uint32_t repeat_us) {
  const bool repeat_due = ev.time_us - pacing->last_time > repeat_us;
  // A press is taken at once, whatever else is held: neither a finger on the screen nor a
  // release this screen did not take holds it back.
  if (ev.pressed != 0) {
    pacing->last_buttons = ev.buttons;
    pacing->last_time = ev.time_us;
    pacing->touch_held = ev.touch == TOUCH_HELD;
    return true;
  }
  if (ev.touch == TOUCH_HELD) {
    if (pacing->touch_held && !repeat_due) return false;
    pacing->touch_held = true;
    pacing->last_time = ev.time_us;
    return true;
  }
  pacing->touch_held = false;
  if (ev.touch != 0) return true;
  if (ev.buttons != pacing->last_buttons) {
    pacing->last_buttons = ev.buttons;
    pacing->last_time = ev.time_us;
    return true;
  }
  if (ev.buttons != 0 && repeat_due) {
    pacing->last_time = ev.time_us;
    return true;
  }
  return false;
}

void take_paced_input(InputPoller* poller, InputEvent* ev, InputPacing* pacing,
                      uint32_t repeat_us) {
  for (;;) {
    poll_input(poller, ev);
    if (is_paced_input_due(*ev, pacing, repeat_us)) return;
    rest_between_polls(*poller);
  }
}

void drain_input(InputPoller* poller) {
  InputEvent ev;
  while (poll_input(poller, &ev)) rest_between_polls(*poller);
}

uint32_t read_held_buttons(const InputPoller& poller) { return poller.reported_buttons; }

uint32_t take_kept_presses(InputPoller* poller) {
  const uint32_t kept = poller->kept_presses;
  poller->kept_presses = 0;
  return kept;
}
