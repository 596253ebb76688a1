// A screen as the game's one loop sees it: a value that takes the player's input and the passing
// of time, answers what became of it, and draws itself when the loop asks. A screen never polls,
// waits or presents: the loop (app/screen_loop.h) does, and only when a screen says that what it
// shows has changed.
#pragma once

#include <cstdint>

#include "input/input.h"

class Screen;

// What became of a screen after an input or a moment of time.
struct ScreenAnswer {
  // What it shows changed: the loop draws it again and presents the frame.
  bool changed = false;
  // It is done: the loop closes it, and what opened it goes on.
  bool closed = false;
  // A screen it opens over itself, run by the loop until that one closes; the screen under it
  // is drawn again afterwards. Owned by the opener (or what it was handed by).
  Screen* opened = nullptr;
};

// How the loop hands a screen its input.
enum class InputStyle {
  // Every press, every end of a touch, a finger put down, a change of buttons, and the same held
  // buttons or finger again once the screen's repeat time has passed (take_paced_input).
  PACED,
  // Every poll, whatever it holds: a screen that answers the first thing the player does.
  EACH_POLL,
};

class Screen {
 public:
  virtual ~Screen() = default;
  // Draws the whole screen; does not present.
  virtual void draw() = 0;
  // Takes one input of the player.
  virtual ScreenAnswer take_input(const InputEvent& ev) = 0;
  // The loop's clock at a poll that brought the screen nothing: a screen that changes by itself
  // (a splash that goes, a countdown) answers here.
  virtual ScreenAnswer take_time(uint32_t now_ms) {
    static_cast<void>(now_ms);
    return ScreenAnswer{};
  }

  // The screen it opened has closed; what that one answered (read from it) may close this one.
  // Drawn again by default.
  virtual ScreenAnswer take_closed(Screen* opened) {
    static_cast<void>(opened);
    ScreenAnswer answer;
    answer.changed = true;
    return answer;
  }

  InputStyle input_style = InputStyle::PACED;
  // A held button or finger repeats once this much has passed (PACED).
  uint32_t repeat_us = 150000;
  // The rest between two polls that brought nothing; with `rests_after_every_poll`, after every
  // poll (a screen that takes its time in rounds).
  uint32_t rest_us = IDLE_POLL_SLEEP_US;
  bool rests_after_every_poll = false;
  // Every button is let go before the screen takes input and again once it closes, so the press
  // that opened it does not act in it, nor the one that closed it under it.
  bool drains_buttons = true;
};
