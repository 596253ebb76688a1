// The one input poll of every screen: the console's buttons (and, on a desktop, the keys that
// stand in for them) as a mask of held buttons, and the touch screen (the mouse) with tap and
// swipe recognition.
#pragma once

#include <cstdint>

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

// The console's button indices as its joystick 0 delivers them (and the desktop keys map them).
constexpr int BUTTON_INDEX_UP = 0;
constexpr int BUTTON_INDEX_UP_LEFT = 1;
constexpr int BUTTON_INDEX_LEFT = 2;
constexpr int BUTTON_INDEX_DOWN_LEFT = 3;
constexpr int BUTTON_INDEX_DOWN = 4;
constexpr int BUTTON_INDEX_DOWN_RIGHT = 5;
constexpr int BUTTON_INDEX_RIGHT = 6;
constexpr int BUTTON_INDEX_UP_RIGHT = 7;
constexpr int BUTTON_INDEX_START = 8;
constexpr int BUTTON_INDEX_SELECT = 9;
constexpr int BUTTON_INDEX_L = 10;
constexpr int BUTTON_INDEX_R = 11;
constexpr int BUTTON_INDEX_A = 12;
constexpr int BUTTON_INDEX_B = 13;
constexpr int BUTTON_INDEX_X = 14;
constexpr int BUTTON_INDEX_Y = 15;
constexpr int BUTTON_INDEX_VOLUP = 16;
constexpr int BUTTON_INDEX_VOLDOWN = 17;
constexpr int BUTTON_INDEX_CLICK = 18;

struct InputEvent {
  uint32_t buttons;  // BTN_* bits held as of this poll
  uint32_t time_us;  // SDL_GetTicks() x 1000, wrapping modulo 2^32
  uint16_t touch;    // TOUCH_* value of this poll
  uint16_t touch_x;  // the touch while held and at its release poll, else 0
  uint16_t touch_y;
};

// Fills *ev from at most one queued event and the touch state, never waiting; 1 when a button
// is held. Closing the desktop window ends the program through quit(0).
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
// Forgets every held button and touch, as at program start.
void reset_input_state();
