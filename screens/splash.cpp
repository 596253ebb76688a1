#include "screens/splash.h"

namespace {

constexpr uint32_t SPLASH_END_BUTTONS = BTN_X | BTN_SELECT;  // 0x240

}  // namespace

SplashScreen::SplashScreen(DrawPicture draw_picture, void* context)
    : draw_picture_(draw_picture), context_(context) {
  input_style = InputStyle::EACH_POLL;
  rest_us = SPLASH_ROUND_US;
  rests_after_every_poll = true;
  // The splash is the first screen: nothing was pressed to open it, and a button held as it ends
  // is the menu's to see.
  drains_buttons = false;
}

void SplashScreen::draw() { draw_picture_(context_); }

ScreenAnswer SplashScreen::take_input(const InputEvent& ev) {
  ScreenAnswer answer;
  // Each poll is one round; the last round's rest is the splash's last moment.
  answer.closed = (ev.buttons & SPLASH_END_BUTTONS) != 0 || rounds_ == SPLASH_ROUNDS;
  ++rounds_;
  return answer;
}
