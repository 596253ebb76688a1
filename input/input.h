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
  uint32_t time_us;  // the platform's milliseconds x 1000, wrapping modulo 2^32
  uint16_t touch;    // TOUCH_* value of this poll
  uint16_t touch_x;  // the touch while held and at its release poll, else 0
  uint16_t touch_y;
};

// Fills *ev from at most one queued event and the touch state, never waiting; 1 when a button
// is held. Closing the desktop window runs the action set by set_window_closed_action.
int poll_input(InputEvent* ev);
// Polls until a button is held; a touch does not end the wait.
int wait_input(InputEvent* ev);
// Polls until every button is released.
void drain_input();
// The pacing of the menu and the help pages: the mask and time of the last input they took.
struct InputPacing {
  uint32_t last_buttons;
  uint32_t last_time;
};

// Polls until an input is to be taken by a paced screen: every touch (the pacing left alone), a
// change of buttons, or the same buttons (none included) once more than `repeat_us` has passed
// since the last one taken, so a held direction repeats and an idle screen redraws.
void take_paced_input(InputEvent* ev, InputPacing* pacing, uint32_t repeat_us);
// What closing the desktop window does; the app ends the game there. None by default.
void set_window_closed_action(void (*action)());
// Forgets every held button and touch and the window's action, as at program start.
void reset_input_state();
