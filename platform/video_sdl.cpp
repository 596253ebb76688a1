#include <SDL.h>

#include <vector>

#include "platform/platform.h"
#include "platform/scale.h"
#include "platform/video.h"
#include "platform/video_driver.h"
#include "platform/window_colours.h"

namespace {

constexpr Uint32 SDL_INIT_FLAGS = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;  // 0x220

struct Video {
  VideoOptions options;
  SDL_Surface* window;  // SDL's video surface
  SDL_Surface* game;    // what the game draws into: the window itself on the console
  int32_t scale;
  int32_t fullscreen;
  int offset_x;  // where the enlarged picture starts in the window (centred in a larger one)
  int offset_y;
  int display_width;  // the desktop's size before the window opened; 0 when SDL cannot tell
  int display_height;
  int resized_width;  // the size the player gave the window; 0 until it is resized
  int resized_height;
  int width;  // the game's picture
  int height;
  // The window's pixel for each game pixel; empty while the window's pixels are the game's own.
  std::vector<uint32_t> colours;
};
Video video{};

#ifndef BANTORO_CONSOLE
// The window in the X screen's own pixel layout (SDL_ANYFORMAT): SDL's conversion into a screen
// of 10 bits a channel gives black, so presenting converts the game's pixels itself.
constexpr Uint32 WINDOW_FLAGS = SDL_SWSURFACE | SDL_ANYFORMAT;

// Places the picture in the window just opened and prepares its colours; false, with SDL's error
// set, when its pixels are of a kind the game cannot write.
bool adopt_window(SDL_Surface* window) {
  const SDL_PixelFormat* format = window->format;
  if (!is_window_format_supported(format->BytesPerPixel, format->Rmask, format->Gmask,
                                  format->Bmask)) {
    SDL_SetError("the window's %d-bit pixels cannot show the game's (it needs 16, 24 or 32 bits)",
                 format->BitsPerPixel);
    return false;
  }
  const PicturePlacement place =
      place_picture(window->w, window->h, video.width, video.height, MAX_WINDOW_SCALE);
  video.scale = place.scale;
  video.offset_x = place.offset_x;
  video.offset_y = place.offset_y;
  if (is_game_format(format->BytesPerPixel, format->Rmask, format->Gmask, format->Bmask)) {
    video.colours.clear();
  } else {
    video.colours.resize(GAME_PIXEL_VALUES);
    make_window_colours(format->Rmask, format->Gmask, format->Bmask, video.colours.data());
  }
  // The border around a centred picture stays black.
  SDL_FillRect(window, nullptr, 0);
  return true;
}

// Opens the window, or the whole screen, for the current mode; null when SDL refuses it or its
// pixels cannot show the game.
SDL_Surface* open_window() {
  const int width = video.width;
  const int height = video.height;
  if (video.fullscreen && video.display_width > 0) {
    SDL_Surface* whole = SDL_SetVideoMode(video.display_width, video.display_height, 0,
                                          WINDOW_FLAGS | SDL_FULLSCREEN);
    if (whole != nullptr) return adopt_window(whole) ? whole : nullptr;
    video.fullscreen = 0;  // no such mode: the window it is
  }
  int window_width = video.resized_width;
  int window_height = video.resized_height;
  if (window_width == 0) {
    const int32_t scale = video.options.scale != 0
                              ? video.options.scale
                              : choose_fitting_scale(video.display_width, video.display_height,
                                                     width, height, MAX_AUTO_SCALE);
    window_width = width * scale;
    window_height = height * scale;
  }
  // Never smaller than the picture: a window the player made smaller comes back to its size.
  if (window_width < width) window_width = width;
  if (window_height < height) window_height = height;
  SDL_Surface* window =
      SDL_SetVideoMode(window_width, window_height, 0, WINDOW_FLAGS | SDL_RESIZABLE);
  if (window == nullptr) return nullptr;
  return adopt_window(window) ? window : nullptr;
}

// Re-opens the window after a change of mode or size; when SDL refuses the new one, the old
// mode and size are asked for again.
void reopen_window(int32_t old_fullscreen, int old_width, int old_height) {
  SDL_Surface* window = open_window();
  if (window == nullptr) {
    video.fullscreen = old_fullscreen;
    video.resized_width = old_width;
    video.resized_height = old_height;
    window = open_window();
  }
  video.window = window;
  platform_present_screen();
}
#endif

}  // namespace

void set_video_options(const VideoOptions& options) { video.options = options; }

#ifdef BANTORO_CONSOLE

SDL_Surface* platform_open_video(int width, int height, int depth, SDL_Surface*) {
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

void resize_window(int, int) {}

void map_pointer_to_game(int*, int*) {}

#else

SDL_Surface* platform_open_video(int width, int height, int depth, SDL_Surface* icon) {
  if (!start_sdl_video(SDL_INIT_FLAGS)) return nullptr;
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_JoystickOpen(0);  // a desktop has none and plays by keys
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  video.display_width = info != nullptr ? info->current_w : 0;
  video.display_height = info != nullptr ? info->current_h : 0;
  video.fullscreen = video.options.fullscreen;
  video.width = width;
  video.height = height;
  // SDL takes the icon only before the first window opens, and keeps its own copy.
  if (icon != nullptr) SDL_WM_SetIcon(icon, nullptr);
  SDL_WM_SetCaption("bantoro", "bantoro");
  video.window = open_window();
  if (video.window == nullptr) return nullptr;
  // The game's own 5-6-5 surface, whatever the window's pixels; presenting enlarges it into them.
  video.game = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, GAME_RED_MASK,
                                    GAME_GREEN_MASK, GAME_BLUE_MASK, 0);
  if (video.game == nullptr) return nullptr;
  SDL_ShowCursor(SDL_ENABLE);  // the mouse stands for the finger: the player sees where it is
  return video.game;
}

void platform_present_screen() {
  if (video.window == nullptr || video.game == nullptr) return;
  if (SDL_MUSTLOCK(video.window) && SDL_LockSurface(video.window) < 0) return;
  const int bytes = video.window->format->BytesPerPixel;
  const uint8_t* source = static_cast<const uint8_t*>(video.game->pixels);
  uint8_t* target = static_cast<uint8_t*>(video.window->pixels) +
                    video.offset_y * video.window->pitch + video.offset_x * bytes;
  if (video.colours.empty()) {
    scale_pixels_16(source, video.game->pitch, video.game->w, video.game->h, target,
                    video.window->pitch, video.scale);
  } else {
    scale_pixels_through_colours(source, video.game->pitch, video.game->w, video.game->h,
                                 video.colours.data(), target, video.window->pitch, bytes,
                                 video.scale);
  }
  if (SDL_MUSTLOCK(video.window)) SDL_UnlockSurface(video.window);
  SDL_Flip(video.window);
}

void toggle_fullscreen() {
  video.fullscreen = !video.fullscreen;
  reopen_window(!video.fullscreen, video.resized_width, video.resized_height);
}

void resize_window(int width, int height) {
  if (video.fullscreen || video.window == nullptr) return;
  if (width == video.window->w && height == video.window->h) return;
  const int old_width = video.resized_width;
  const int old_height = video.resized_height;
  video.resized_width = width;
  video.resized_height = height;
  reopen_window(video.fullscreen, old_width, old_height);
}

void map_pointer_to_game(int* x, int* y) {
  if (video.game == nullptr) return;
  map_window_point_to_game(x, y, video.scale, video.offset_x, video.offset_y, video.game->w,
                           video.game->h);
}

#endif

void platform_shut_down() { SDL_Quit(); }

const char* platform_error() { return SDL_GetError(); }
