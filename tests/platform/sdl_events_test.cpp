// SDL's events in the game's own terms, the one place the desktop keys meet the console's
// buttons and the mouse's left button the touch screen: every other test feeds the game
// PlatformEvents and relies on this map.
#include "platform/sdl_events.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SDL_Event key_event(Uint8 type, SDLKey key) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event key_down(SDLKey key) { return key_event(SDL_KEYDOWN, key); }
SDL_Event key_up(SDLKey key) { return key_event(SDL_KEYUP, key); }

SDL_Event joystick_button(Uint8 type, Uint8 joystick, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.jbutton.type = type;
  event.jbutton.which = joystick;
  event.jbutton.button = button;
  event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

SDL_Event mouse_button(Uint8 type, Uint8 button, Uint16 x, Uint16 y) {
  SDL_Event event{};
  event.type = type;
  event.button.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event plain_event(Uint8 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

struct SdlEventCase {
  const char* name;
  SDL_Event event;
  int32_t type;    // PLATFORM_EVENT_* expected
  int32_t button;  // and the console button it names, -1 for none
  // A touch event's point, in the window's pixels (the caller maps it into the game's)
  int32_t x = 0;
  int32_t y = 0;
};

class SdlEvents : public ::testing::TestWithParam<SdlEventCase> {};

// The event the game gets; for a key, key_to_button_index names the same button, so the keys
// and the joystick's buttons set and clear the same bits of the held mask.
TEST_P(SdlEvents, BecomeTheGamesOwnEvent) {
  const SdlEventCase& c = GetParam();
  const PlatformEvent got = platform_event_from_sdl(c.event);
  EXPECT_EQ(got.type, c.type);
  EXPECT_EQ(got.button, c.button);
  EXPECT_EQ(got.x, c.x);
  EXPECT_EQ(got.y, c.y);
  if (c.event.type == SDL_KEYDOWN || c.event.type == SDL_KEYUP) {
    EXPECT_EQ(key_to_button_index(c.event.key.keysym.sym), c.button);
  }
}

constexpr int32_t DOWN = PLATFORM_EVENT_BUTTON_DOWN;
constexpr int32_t UP = PLATFORM_EVENT_BUTTON_UP;

INSTANTIATE_TEST_SUITE_P(
    Events, SdlEvents,
    ::testing::Values(
        SdlEventCase{"Up", key_down(SDLK_UP), DOWN, BUTTON_INDEX_UP},
        SdlEventCase{"Left", key_down(SDLK_LEFT), DOWN, BUTTON_INDEX_LEFT},
        SdlEventCase{"Down", key_down(SDLK_DOWN), DOWN, BUTTON_INDEX_DOWN},
        SdlEventCase{"Right", key_down(SDLK_RIGHT), DOWN, BUTTON_INDEX_RIGHT},
        SdlEventCase{"Return", key_down(SDLK_RETURN), DOWN, BUTTON_INDEX_B},
        SdlEventCase{"Space", key_down(SDLK_SPACE), DOWN, BUTTON_INDEX_B},
        SdlEventCase{"b", key_down(SDLK_b), DOWN, BUTTON_INDEX_B},
        SdlEventCase{"x", key_down(SDLK_x), DOWN, BUTTON_INDEX_X},
        SdlEventCase{"a", key_down(SDLK_a), DOWN, BUTTON_INDEX_A},
        SdlEventCase{"Backspace", key_down(SDLK_BACKSPACE), DOWN, BUTTON_INDEX_A},
        SdlEventCase{"y", key_down(SDLK_y), DOWN, BUTTON_INDEX_Y},
        SdlEventCase{"Escape", key_down(SDLK_ESCAPE), DOWN, BUTTON_INDEX_START},
        SdlEventCase{"s", key_down(SDLK_s), DOWN, BUTTON_INDEX_START},
        SdlEventCase{"Tab", key_down(SDLK_TAB), DOWN, BUTTON_INDEX_SELECT},
        SdlEventCase{"l", key_down(SDLK_l), DOWN, BUTTON_INDEX_L},
        SdlEventCase{"u", key_down(SDLK_u), DOWN, BUTTON_INDEX_L},
        SdlEventCase{"r", key_down(SDLK_r), DOWN, BUTTON_INDEX_R},
        SdlEventCase{"Plus", key_down(SDLK_PLUS), DOWN, BUTTON_INDEX_VOLUP},
        SdlEventCase{"Equals", key_down(SDLK_EQUALS), DOWN, BUTTON_INDEX_VOLUP},
        SdlEventCase{"KeypadPlus", key_down(SDLK_KP_PLUS), DOWN, BUTTON_INDEX_VOLUP},
        SdlEventCase{"Minus", key_down(SDLK_MINUS), DOWN, BUTTON_INDEX_VOLDOWN},
        SdlEventCase{"KeypadMinus", key_down(SDLK_KP_MINUS), DOWN, BUTTON_INDEX_VOLDOWN},
        SdlEventCase{"c", key_down(SDLK_c), DOWN, BUTTON_INDEX_CLICK},
        SdlEventCase{"Unmapped", key_down(SDLK_q), DOWN, -1},
        // F11 is the window's own (platform_sdl.cpp): no button of the game.
        SdlEventCase{"F11", key_down(SDLK_F11), DOWN, -1},
        SdlEventCase{"bReleased", key_up(SDLK_b), UP, BUTTON_INDEX_B},
        SdlEventCase{"UnmappedReleased", key_up(SDLK_q), UP, -1},
        SdlEventCase{"JoystickButtonDown", joystick_button(SDL_JOYBUTTONDOWN, 0, BUTTON_INDEX_B),
                     DOWN, BUTTON_INDEX_B},
        SdlEventCase{"JoystickButtonUp", joystick_button(SDL_JOYBUTTONUP, 0, BUTTON_INDEX_B), UP,
                     BUTTON_INDEX_B},
        // Any joystick's buttons count, not only the console's own joystick 0.
        SdlEventCase{"SecondJoystickButtonDown",
                     joystick_button(SDL_JOYBUTTONDOWN, 1, BUTTON_INDEX_X), DOWN, BUTTON_INDEX_X},
        SdlEventCase{"WindowClosed", plain_event(SDL_QUIT), PLATFORM_EVENT_WINDOW_CLOSED, -1},
        SdlEventCase{"MouseMotion", plain_event(SDL_MOUSEMOTION), PLATFORM_EVENT_OTHER, -1},
        // The left button is the finger on the touch screen, pressed and lifted where it is.
        SdlEventCase{"LeftButtonDown", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 123, 45),
                     PLATFORM_EVENT_TOUCH_DOWN, -1, 123, 45},
        SdlEventCase{"LeftButtonUp", mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 319, 239),
                     PLATFORM_EVENT_TOUCH_UP, -1, 319, 239},
        SdlEventCase{"LeftButtonDownInAnEnlargedWindow",
                     mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1279, 959),
                     PLATFORM_EVENT_TOUCH_DOWN, -1, 1279, 959},
        // The other buttons and the wheel touch nothing.
        SdlEventCase{"RightButtonDown", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 60),
                     PLATFORM_EVENT_OTHER, -1},
        SdlEventCase{"RightButtonUp", mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 50, 60),
                     PLATFORM_EVENT_OTHER, -1},
        SdlEventCase{"MiddleButtonDown",
                     mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 50, 60),
                     PLATFORM_EVENT_OTHER, -1},
        SdlEventCase{"WheelUp", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 50, 60),
                     PLATFORM_EVENT_OTHER, -1},
        SdlEventCase{"WheelDown", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 50, 60),
                     PLATFORM_EVENT_OTHER, -1},
        SdlEventCase{"WindowUncovered", plain_event(SDL_VIDEOEXPOSE), PLATFORM_EVENT_OTHER, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
