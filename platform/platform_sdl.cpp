// The machine seam for the real game: SDL for events, the mouse and the clock, libc for sleeping
// and for the hand-over to the console's launcher.
#include <SDL.h>
#include <errno.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl_events.h"
#include "platform/video.h"

#ifdef BANTORO_CONSOLE
namespace {

// Set by the console's launcher, bantoro.gpe, which brings the console's menu back itself.
constexpr const char* MENU_FROM_LAUNCHER_VARIABLE = "BANTORO_MENU_FROM_LAUNCHER";

}  // namespace
#endif

bool platform_poll_event(PlatformEvent* event) {
  SDL_Event sdl_event;
  if (!SDL_PollEvent(&sdl_event)) return false;
  *event = platform_event_from_sdl(sdl_event);
  if (event->type == PLATFORM_EVENT_TOUCH_DOWN || event->type == PLATFORM_EVENT_TOUCH_UP) {
    int x = event->x;
    int y = event->y;
    map_pointer_to_game(&x, &y);
    event->x = x;
    event->y = y;
  }
  // The window's own business, not the game's: F11 between window and whole screen, a window
  // uncovered again shows its picture, and a resized one is opened again at its new size.
  if (sdl_event.type == SDL_KEYDOWN && sdl_event.key.keysym.sym == SDLK_F11) {
    toggle_fullscreen();
  } else if (sdl_event.type == SDL_VIDEOEXPOSE) {
    platform_present_screen();
  } else if (sdl_event.type == SDL_VIDEORESIZE) {
    // A drag of the window's edge sends a stream of sizes: only the last one is opened.
    SDL_Event later;
    while (SDL_PeepEvents(&later, 1, SDL_GETEVENT, SDL_VIDEORESIZEMASK) == 1) sdl_event = later;
    resize_window(sdl_event.resize.w, sdl_event.resize.h);
  }
  return true;
}

bool platform_peek_event(PlatformEvent* event) {
  SDL_PumpEvents();
  SDL_Event sdl_event;
  if (SDL_PeepEvents(&sdl_event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) <= 0) return false;
  *event = platform_event_from_sdl(sdl_event);
  return true;
}

bool platform_is_end_asked() {
  SDL_PumpEvents();
  SDL_Event sdl_event;
  return SDL_PeepEvents(&sdl_event, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0;
}

uint8_t platform_touch_state(int* x, int* y) {
  const uint8_t buttons = SDL_GetMouseState(x, y);
  map_pointer_to_game(x, y);
  return buttons;
}

uint32_t platform_ticks_ms() { return SDL_GetTicks(); }

// nanosleep rather than usleep: the computer's pause is 1500000 µs, and usleep need not take
// a value of a second or more.
void platform_sleep_us(uint32_t microseconds) {
  timespec pause{static_cast<time_t>(microseconds / 1000000),
                 static_cast<long>(microseconds % 1000000) * 1000};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

void platform_delay_ms(uint32_t milliseconds) { SDL_Delay(milliseconds); }

void platform_sleep_s(uint32_t seconds) { sleep(seconds); }

// Only the console has a menu to go back to; a desktop game just ends. Started by bantoro.gpe,
// the game leaves the menu to it: the launcher starts it after any end, a crash or a kill too,
// and a second start here would leave the launcher waiting on a menu of the game's.
void platform_hand_over_to_launcher() {
#ifdef BANTORO_CONSOLE
  if (std::getenv(MENU_FROM_LAUNCHER_VARIABLE) != nullptr) return;
  if (chdir("/usr/gp2x") != 0) {
    // A console without the folder: the launcher is looked for all the same.
  }
  execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
#endif
}
