// The machine seam for the real game: SDL for events, the mouse and the clock, libc for sleeping
// and for the hand-over to the console's launcher.
#include <SDL.h>
#include <errno.h>
#include <time.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/sdl_events.h"

int platform_poll_event(PlatformEvent* event) {
  SDL_Event sdl_event;
  if (!SDL_PollEvent(&sdl_event)) return 0;
  *event = platform_event_from_sdl(sdl_event);
  return 1;
}

uint8_t platform_touch_state(int* x, int* y) { return SDL_GetMouseState(x, y); }

uint32_t platform_ticks_ms() { return SDL_GetTicks(); }

// nanosleep rather than usleep: the computer's pause is 1500000 µs, and usleep need not take
// a value of a second or more.
void platform_sleep_us(uint32_t microseconds) {
  timespec pause{static_cast<time_t>(microseconds / 1000000),
                 static_cast<long>(microseconds % 1000000) * 1000};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

void platform_present_screen() { SDL_Flip(SDL_GetVideoSurface()); }

void platform_delay_ms(uint32_t milliseconds) { SDL_Delay(milliseconds); }

void platform_sleep_s(uint32_t seconds) { sleep(seconds); }

void platform_hand_over_to_launcher() {
  if (chdir("/usr/gp2x") != 0) {
    // Off the console the folder is missing; the launcher is looked for all the same.
  }
  execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}
