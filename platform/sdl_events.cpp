// The console's joystick 0 delivers the button indexes that input knows; the desktop keys are
// given the same indexes here, and the mouse's left button is the finger on the touch screen.
#include "platform/sdl_events.h"

int key_to_button_index(SDLKey key) {
  switch (key) {
    case SDLK_UP:
      return BUTTON_INDEX_UP;
    case SDLK_LEFT:
      return BUTTON_INDEX_LEFT;
    case SDLK_DOWN:
      return BUTTON_INDEX_DOWN;
    case SDLK_RIGHT:
      return BUTTON_INDEX_RIGHT;
    case SDLK_RETURN:
    case SDLK_SPACE:
    case SDLK_b:
      return BUTTON_INDEX_B;
    case SDLK_x:
      return BUTTON_INDEX_X;
    case SDLK_a:
    case SDLK_BACKSPACE:
      return BUTTON_INDEX_A;
    case SDLK_y:
      return BUTTON_INDEX_Y;
    case SDLK_ESCAPE:
    case SDLK_s:
      return BUTTON_INDEX_START;
    case SDLK_TAB:
      return BUTTON_INDEX_SELECT;
    case SDLK_l:
    case SDLK_u:  // undo, as L does
      return BUTTON_INDEX_L;
    case SDLK_r:
      return BUTTON_INDEX_R;
    // On the main row SDL 1.2 reports the unshifted key, so "+" arrives as "=" on most layouts.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return BUTTON_INDEX_VOLUP;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return BUTTON_INDEX_VOLDOWN;
    case SDLK_c:
      return BUTTON_INDEX_CLICK;
    default:
      return -1;
  }
}

PlatformEvent platform_event_from_sdl(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYBUTTONDOWN:
      return {PLATFORM_EVENT_BUTTON_DOWN, event.jbutton.button};
    case SDL_JOYBUTTONUP:
      return {PLATFORM_EVENT_BUTTON_UP, event.jbutton.button};
    case SDL_KEYDOWN:
      return {PLATFORM_EVENT_BUTTON_DOWN, key_to_button_index(event.key.keysym.sym)};
    case SDL_KEYUP:
      return {PLATFORM_EVENT_BUTTON_UP, key_to_button_index(event.key.keysym.sym)};
    case SDL_QUIT:
      return {PLATFORM_EVENT_WINDOW_CLOSED, -1};
    // Only the left button is the finger (the console reports its touch screen as that button);
    // the others and the wheel touch nothing.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {PLATFORM_EVENT_OTHER, -1};
      if (event.type == SDL_MOUSEBUTTONUP) {
        return {PLATFORM_EVENT_TOUCH_UP, -1, event.button.x, event.button.y};
      }
      return {PLATFORM_EVENT_TOUCH_DOWN, -1, event.button.x, event.button.y};
    default:
      return {PLATFORM_EVENT_OTHER, -1};
  }
}
