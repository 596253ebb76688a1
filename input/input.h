// The one input poll of every screen: the console's buttons (and, on a desktop, the keys that
// stand in for them) as a mask of held buttons, and the touch screen (the mouse) with tap and
// swipe recognition.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr uint32_t BTN_UP = 0x1;
constexpr uint32_t BTN_RIGHT = 0x2;
constexpr uint32_t BTN_DOWN = 0x4;
constexpr uint32_t BTN_LEFT = 0x8;
constexpr uint32_t BTN_Y = 0x10;
constexpr uint32_t BTN_B = 0x20;
constexpr uint32_t BTN_X = 0x40;
constexpr uint32_t BTN_A = 0x80;
constexpr uint32_t BTN_START = 0x100;
constexpr uint32_t BTN_SELECT = 0x200;
constexpr uint32_t BTN_L = 0x400;
constexpr uint32_t BTN_R = 0x800;
constexpr uint32_t BTN_CLICK = 0x1000;
constexpr uint32_t BTN_VOLUP = 0x2000;
constexpr uint32_t BTN_VOLDOWN = 0x4000;

constexpr uint16_t TOUCH_HELD = 0x1;
constexpr uint16_t TOUCH_RELEASED = 0x2;
constexpr uint16_t TOUCH_TAP = 0x10;
constexpr uint16_t TOUCH_SWIPE_UP = 0x100;
constexpr uint16_t TOUCH_SWIPE_DOWN = 0x200;
constexpr uint16_t TOUCH_SWIPE_LEFT = 0x400;
constexpr uint16_t TOUCH_SWIPE_RIGHT = 0x800;

struct InputEvent {
  uint32_t buttons;  // BTN_* bits held as of this poll
  // The BTN_* bits that went down at this poll: a press, never a held button's repeat. A button
  // pressed and released between two polls is held for one poll and pressed at it.
  uint32_t pressed;
  uint32_t time_us;  // the platform's milliseconds x 1000, wrapping modulo 2^32
  uint16_t touch;    // TOUCH_* value of this poll
  uint16_t touch_x;  // the touch while held and at its release poll, else 0
  uint16_t touch_y;
};

// What closing the desktop window does: the app ends the game there. None by default.
struct WindowClosedAction {
  void (*action)(void* context);
  void* context;
};

// What the poll knows between two polls: the buttons held (the queue's events add up to them),
// the touch under way, the presses kept through a drop and what closing the window does.
struct InputPoller {
  uint32_t held_buttons;
  uint32_t reported_buttons;
  uint16_t touch_state;
  uint16_t touch_start_x;
  uint16_t touch_start_y;
  uint32_t touch_start_time;
  uint16_t touch_last_x;
  uint16_t touch_last_y;
  // The last poll took an event off the queue.
  bool took_event;
  // A finger that was already down when the pending input was dropped: not a touch until lifted.
  bool touch_ignored;
  // The last touch event taken off the queue was a press: its lift is still to come.
  bool touch_down_queued;
  // The touch under way was first seen on the touch state, before the queue gave its press: that
  // press, when it is taken, is this touch's own and no new one.
  bool touch_press_ahead;
  // Presses the last drops were asked to keep, not yet taken by take_kept_presses.
  uint32_t kept_presses;
  WindowClosedAction window_closed;
};

// Fills *ev from at most one queued event and the touch state, never waiting; true when a button
// is held. Each press and lift of a button or of the finger is an event of its own, taken by a
// poll of its own, so none is lost however quick: a tap over before the touch state could show it
// is held at the poll that takes its press and released at the one that takes its lift. Closing
// the desktop window runs the poller's window_closed action.
bool poll_input(InputPoller* poller, InputEvent* ev);
// Polls until a button is held; a touch does not end the wait.
void wait_input(InputPoller* poller, InputEvent* ev);
// The rest between two polls of a screen that waits for the player: short enough to add no more
// than a hundredth of a second to the answer to a key or a tap, long enough that a waiting game
// leaves the processor idle (on the console, the battery).
constexpr uint32_t IDLE_POLL_SLEEP_US = 10000;
// Called by every loop that waits for the player, after a poll that gave it nothing to act on:
// sleeps IDLE_POLL_SLEEP_US, unless that poll took an event off the queue (more may be waiting
// behind it, and they are taken at once).
void rest_between_polls(const InputPoller& poller);
// Called when a move has been animated or the computer has thought: what the player did
// meanwhile is dropped, not replayed. The queued events only bring the held buttons up to date
// (a button still held counts as held), and a finger that is on the screen now counts for
// nothing until it is lifted. A press of one of `kept_buttons` (BTN_* bits) among them is kept
// for take_kept_presses, however short. A closed window still ends the game.
void drop_pending_input(InputPoller* poller, uint32_t kept_buttons);
// The presses kept by the drops since the last call (BTN_* bits), and none kept any more.
uint32_t take_kept_presses(InputPoller* poller);
// Polls until every button is released.
void drain_input(InputPoller* poller);
// The buttons held as of the last poll (or the last drop of pending input), without polling.
uint32_t read_held_buttons(const InputPoller& poller);
// The pacing of the menu and the help pages: the mask and time of the last input they took.
struct InputPacing {
  uint32_t last_buttons;
  uint32_t last_time;
  // The last input taken was a finger held on the screen: another is taken only once more than
  // the repeat time has passed, as for a held button.
  bool touch_held;
};

// Whether a paced screen takes the input of this poll (see take_paced_input), and the pacing
// after it.
bool is_paced_input_due(const InputEvent& ev, InputPacing* pacing, uint32_t repeat_us);
// Polls until an input is to be taken by a paced screen: every press, the end of every touch, a
// finger put on the screen, a change of buttons, or the same held buttons or finger once more
// than `repeat_us` has passed since the last one taken, so a held direction or finger repeats at
// one pace while a button pressed again after its release is taken at once. An idle screen has
// nothing new to show, so nothing held means nothing taken: it rests between polls.
void take_paced_input(InputPoller* poller, InputEvent* ev, InputPacing* pacing, uint32_t repeat_us);
