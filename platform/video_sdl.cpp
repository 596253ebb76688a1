#include <SDL.h>

#include "platform/platform.h"
#include "platform/scale.h"
#include "platform/video_driver.h"
#include "platform/video.h"

namespace {

constexpr Uint32 SDL_INIT_FLAGS = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;  // 0x220

struct Video {
  VideoOptions options;
  SDL_Surface* window;  // SDL's video surface
  SDL_Surface* game;    // what the game draws into: the window itself on the console
  int32_t scale;
  int32_t fullscreen;
  int offset_x;  // where the enlarged picture starts in the window (centred when fullscreen)
  int offset_y;
  int display_width;  // the desktop's size before the window opened; 0 when SDL cannot tell
  int display_height;
  int width;  // the game's picture
  int height;
  int depth;
};
Video video{};

#ifndef BANTORO_CONSOLE
// Opens the window, or the whole screen, for the current mode; null when SDL refuses it.
SDL_Surface* open_window() {
  const int width = video.width;
  const int height = video.height;
  const int32_t windowed_scale =
      video.options.scale != 0 ? video.options.scale
                               : choose_fitting_scale(video.display_width, video.display_height,
                                                      width, height, MAX_AUTO_SCALE);
  if (video.fullscreen && video.display_width > 0) {
    video.scale = choose_fitting_scale(video.display_width, video.display_height, width, height,
                                       MAX_WINDOW_SCALE);
    SDL_Surface* whole = SDL_SetVideoMode(video.display_width, video.display_height, video.depth,
                                          SDL_SWSURFACE | SDL_FULLSCREEN);
    if (whole != nullptr) {
      video.offset_x = (whole->w - width * video.scale) / 2;
      video.offset_y = (whole->h - height * video.scale) / 2;
      return whole;
    }
    video.fullscreen = 0;  // no such mode: the window it is
  }
  video.scale = windowed_scale;
  video.offset_x = 0;
  video.offset_y = 0;
  return SDL_SetVideoMode(width * video.scale, height * video.scale, video.depth, SDL_SWSURFACE);
}
#endif

}  // namespace

void set_video_options(const VideoOptions& options) { video.options = options; }

#ifdef BANTORO_CONSOLE

SDL_Surface* platform_open_video(int width, int height, int depth) {
  if (!start_sdl_video(SDL_INIT_FLAGS)) return nullptr;
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_JoystickOpen(0);  // the console's own buttons
  video.window = SDL_SetVideoMode(width, height, depth, SDL_SWSURFACE);
  if (video.window == nullptr) return nullptr;
  SDL_ShowCursor(SDL_DISABLE);  // the finger is its own pointer
  video.game = video.window;
  video.scale = 1;
  return video.game;
}

void platform_present_screen() { SDL_Flip(video.window); }

void toggle_fullscreen() {}

void map_pointer_to_game(int*, int*) {}

#else

SDL_Surface* platform_open_video(int width, int height, int depth) {
  if (!start_sdl_video(SDL_INIT_FLAGS)) return nullptr;
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_JoystickOpen(0);  // a desktop has none and plays by keys
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  video.display_width = info != nullptr ? info->current_w : 0;
  video.display_height = info != nullptr ? info->current_h : 0;
  video.fullscreen = video.options.fullscreen;
  video.width = width;
  video.height = height;
  video.depth = depth;
  video.window = open_window();
  if (video.window == nullptr) return nullptr;
  // The game's own surface in the window's pixel layout, so presenting is a plain copy.
  const SDL_PixelFormat* format = video.window->format;
  video.game = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, format->Rmask,
                                    format->Gmask, format->Bmask, 0);
  if (video.game == nullptr) return nullptr;
  SDL_ShowCursor(SDL_ENABLE);  // the mouse stands for the finger: the player sees where it is
  SDL_WM_SetCaption("bantoro", "bantoro");
  return video.game;
}

void platform_present_screen() {
  if (video.window == nullptr || video.game == nullptr) return;
  if (SDL_MUSTLOCK(video.window) && SDL_LockSurface(video.window) < 0) return;
  const int bytes = video.window->format->BytesPerPixel;
  uint8_t* target = static_cast<uint8_t*>(video.window->pixels) +
                    video.offset_y * video.window->pitch + video.offset_x * bytes;
  if (bytes == 2) {
    scale_pixels_16(static_cast<const uint8_t*>(video.game->pixels), video.game->pitch,
                    video.game->w, video.game->h, target, video.window->pitch, video.scale);
  }
  if (SDL_MUSTLOCK(video.window)) SDL_UnlockSurface(video.window);
  SDL_Flip(video.window);
}

void toggle_fullscreen() {
  video.fullscreen = !video.fullscreen;
  SDL_Surface* window = open_window();
  if (window == nullptr) {
    // The other mode was refused: back to the one that worked.
    video.fullscreen = !video.fullscreen;
    window = open_window();
  }
  video.window = window;
  if (video.window != nullptr) SDL_FillRect(video.window, nullptr, 0);
  platform_present_screen();
}

void map_pointer_to_game(int* x, int* y) {
  if (video.game == nullptr) return;
  map_window_point_to_game(x, y, video.scale, video.offset_x, video.offset_y, video.game->w,
                           video.game->h);
}

#endif

void platform_shut_down() { SDL_Quit(); }

const char* platform_error() { return SDL_GetError(); }
