// Starting SDL's video the game's way: only on a driver that shows the picture, with a hang-up
// and the other ending signals ending the game as SIGTERM does, a broken pipe ignored, and the
// loss of the X display told on the terminal.
#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"
#include "platform/video_driver.h"

namespace {

constexpr const char* DRIVER_VARIABLE = "SDL_VIDEODRIVER";

// Xlib's handler of a lost connection to the display, taken with dlsym from the X library that
// SDL's x11 driver has loaded: the game links no X library of its own.
using DisplayLostHandler = int (*)(void* display);
using SetDisplayLostHandler = DisplayLostHandler (*)(DisplayLostHandler handler);

// Xlib calls the handler with nothing but its display, and the handler it replaced (SDL's, which
// goes on to Xlib's own, which says why on standard error and ends the process) must still run:
// it is kept here, set once when the video starts.
DisplayLostHandler previous_display_lost_handler = nullptr;

int tell_display_lost(void* display) {
  const char text[] = "bantoro: the connection to the X display was lost; the game ends\n";
  platform_tell_terminal(text, sizeof text - 1);
  std::fputs(text, stderr);
  if (previous_display_lost_handler != nullptr) return previous_display_lost_handler(display);
  std::exit(1);
}

void tell_terminal_when_the_display_is_lost() {
  char driver[32] = "";
  if (SDL_VideoDriverName(driver, sizeof driver) == nullptr || std::strcmp(driver, "x11") != 0) {
    return;
  }
  const auto set_handler =
      reinterpret_cast<SetDisplayLostHandler>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
  if (set_handler != nullptr) previous_display_lost_handler = set_handler(tell_display_lost);
}

// SDL turns SIGTERM (and SIGINT) into the window's close, which ends the game as "Exit" does,
// the game kept first. The other signals that end a program unless it catches them are given the
// same handler: a closed terminal's SIGHUP, SIGQUIT, and SIGUSR1 and SIGUSR2, which nothing in
// the game uses; each unless the player asked for it to be ignored. A broken pipe (standard
// output a pipe whose reader went) ends nothing: the write fails and is told as a failed write.
void end_on_signals_as_on_terminate() {
  signal(SIGPIPE, SIG_IGN);
  struct sigaction terminate;
  if (sigaction(SIGTERM, nullptr, &terminate) != 0 || terminate.sa_handler == SIG_DFL ||
      terminate.sa_handler == SIG_IGN) {
    return;
  }
  const int endings[] = {SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2};
  for (const int ending : endings) {
    struct sigaction current;
    // A program starts with each either at its default or ignored (the only handling an exec
    // keeps); SDL's parachute may have taken SIGQUIT since, and gives way here.
    if (sigaction(ending, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      sigaction(ending, &terminate, nullptr);
    }
  }
}

// The first of the drivers that show the picture that starts; SDL is told each by name, so it
// never falls back to its text-art drivers.
bool start_a_showing_driver(Uint32 flags) {
  if (SDL_Init(flags & ~SDL_INIT_VIDEO) < 0) return false;
  for (const char* driver : SHOWING_VIDEO_DRIVERS) {
    setenv(DRIVER_VARIABLE, driver, 1);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Nothing started later (the console's menu, handed over to at the end) is told a driver.
    unsetenv(DRIVER_VARIABLE);
    if (started) return true;
  }
#ifdef BANTORO_CONSOLE
  // A console SDK's SDL may name its screen's driver as no list here does: SDL's own choice is
  // taken there, unless it is text art.
  char driver[32] = "";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (SDL_VideoDriverName(driver, sizeof driver) != nullptr &&
        !is_text_art_video_driver(driver)) {
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
#endif
  SDL_SetError("no display found to show the game on (no X display, no frame buffer)");
  return false;
}

}  // namespace

bool start_sdl_video(unsigned flags) {
  const char* asked = std::getenv(DRIVER_VARIABLE);
  if (asked != nullptr && asked[0] != '\0') {
    if (is_text_art_video_driver(asked)) {
      SDL_SetError("the %s driver draws no picture to play on; no display found", asked);
      return false;
    }
    if (SDL_Init(flags) < 0) return false;
  } else if (!start_a_showing_driver(flags)) {
    return false;
  }
  end_on_signals_as_on_terminate();
  tell_terminal_when_the_display_is_lost();
  return true;
}
