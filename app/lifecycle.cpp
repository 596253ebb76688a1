#include "app/lifecycle.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "display/draw.h"
#include "input/input.h"
#include "menu/settings.h"
#include "platform/platform.h"

namespace {

constexpr Uint32 SDL_INIT_FLAGS = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;  // 0x220
constexpr int SPLASH_ROUNDS = 50;
constexpr uint32_t SPLASH_ROUND_MS = 100;
constexpr uint32_t SPLASH_END_BUTTONS = BTN_X | BTN_SELECT;  // 0x240
const char* const LOG_FILES[] = {"stdout.txt", "stderr.txt"};

SDL_Surface* splash_image = nullptr;
int splash_pending = 1;

// A log that stayed empty is removed; one that cannot be opened, or holds something, stays.
void remove_if_empty(const char* path) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return;
  int first = std::fgetc(file);
  std::fclose(file);
  if (first == EOF) std::remove(path);
}

}  // namespace

void redirect_logs() {
  if (std::freopen(LOG_FILES[0], "w", stdout) == nullptr) {
    // Without the log the game still runs; there is nowhere to say so.
  }
  if (std::freopen(LOG_FILES[1], "w", stderr) == nullptr) {
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 8192);
  std::setbuf(stderr, nullptr);
}

void exit_handler() {
  std::fclose(stdout);
  std::fclose(stderr);
  for (const char* path : LOG_FILES) remove_if_empty(path);
  platform_hand_over_to_launcher();
}

void quit(int status) {
  SDL_Quit();
  std::exit(status);
}

void draw_splash() {
  if (splash_pending) {
    splash_image = IMG_Load("./splash.png");
    splash_pending = 0;
  }
  if (splash_image != nullptr) {
    SDL_BlitSurface(splash_image, nullptr, screen, nullptr);
  } else {
    fill_screen(map_color(0, 0, 0));
  }
}

void show_splash() {
  // Drawn and presented twice, so that a double-buffered screen holds the splash on both pages.
  draw_splash();
  present_screen();
  draw_splash();
  present_screen();
  InputEvent event;
  for (int round = 0; round < SPLASH_ROUNDS; ++round) {
    poll_input(&event);
    if (event.buttons & SPLASH_END_BUTTONS) return;
    platform_delay_ms(SPLASH_ROUND_MS);
  }
}

int init_video() {
  if (SDL_Init(SDL_INIT_FLAGS) < 0) return 0;
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_JoystickOpen(0);  // the console's own buttons; a desktop has none and plays by keys
  select_font_6x10();
  screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, SDL_SWSURFACE);
  if (screen == nullptr) return 0;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_WM_SetCaption("bantoro", "bantoro");  // the window's name on a desktop
  show_splash();
  return 1;
}

void run() {
  if (!init_video()) {
    // Nothing can be shown without a screen: say why and leave.
    std::fprintf(stderr, "unable to start the video: %s\n", SDL_GetError());
    quit(1);
  }
  init_settings();
  main_loop();
}
