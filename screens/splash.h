// The splash: the title picture (drawn by the app before it is shown) for at most 50 rounds of
// 100 ms, one poll a round; X or SELECT ends it at the poll that sees them.
#pragma once

#include <cstdint>

#include "screens/screen.h"

constexpr int SPLASH_ROUNDS = 50;
constexpr uint32_t SPLASH_ROUND_US = 100000;

class SplashScreen : public Screen {
 public:
  // Draws the splash's picture; does not present.
  using DrawPicture = void (*)(void* context);
  SplashScreen(DrawPicture draw_picture, void* context);
  void draw() override;
  ScreenAnswer take_input(const InputEvent& ev) override;

 private:
  DrawPicture draw_picture_;
  void* context_;
  int rounds_ = 0;
};
