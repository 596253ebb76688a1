#include <SDL.h>

#include "platform/platform.h"
#include "platform/video.h"

namespace {

constexpr Uint32 SDL_INIT_FLAGS = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;  // 0x220

}  // namespace

SDL_Surface* platform_open_video(int width, int height, int depth) {
  if (SDL_Init(SDL_INIT_FLAGS) < 0) return nullptr;
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_JoystickOpen(0);  // the console's own buttons; a desktop has none and plays by keys
  SDL_Surface* surface = SDL_SetVideoMode(width, height, depth, SDL_SWSURFACE);
  if (surface == nullptr) return nullptr;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_SetCaption("bantoro", "bantoro");  // the window's name on a desktop
  return surface;
}

void platform_shut_down() { SDL_Quit(); }

const char* platform_error() { return SDL_GetError(); }
