#include "app/lifecycle.h"

#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "app/quit.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "platform/platform.h"
#include "settings/settings.h"

namespace {

constexpr int SPLASH_ROUNDS = 50;
constexpr uint32_t SPLASH_ROUND_MS = 100;
constexpr uint32_t SPLASH_END_BUTTONS = BTN_X | BTN_SELECT;  // 0x240
constexpr const char* SPLASH_PATH = "./splash.png";
const char* const LOG_FILES[] = {STDOUT_LOG, STDERR_LOG};

// A log that stayed empty is removed; one that cannot be opened, or holds something, stays.
void remove_if_empty(const char* path) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return;
  int first = std::fgetc(file);
  std::fclose(file);
  if (first == EOF) std::remove(path);
}

void end_on_closed_window(void*) { quit(0); }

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

void install_window_closed_action(Session* session) {
  session->input.window_closed = WindowClosedAction{end_on_closed_window, session};
}

void show_splash(InputPoller* input) {
  // Shown once per run: its memory goes back to the game once it is over.
  FullScreenPicture splash;
  // Drawn and presented twice. The screen is a single software surface, so the second frame
  // shows nothing new; it stays so that a run presents the frames it always has.
  show_full_screen_picture(&splash, SPLASH_PATH);
  present_screen();
  show_full_screen_picture(&splash, SPLASH_PATH);
  present_screen();
  InputEvent event;
  for (int round = 0; round < SPLASH_ROUNDS; ++round) {
    poll_input(input, &event);
    if (event.buttons & SPLASH_END_BUTTONS) break;
    platform_delay_ms(SPLASH_ROUND_MS);
  }
  free_full_screen_picture(&splash);
}

bool init_video(InputPoller* input) {
  if (!open_screen()) return false;
  show_splash(input);
  return true;
}

void run() {
  Session session;
  install_window_closed_action(&session);
  if (!init_video(&session.input)) {
    // Nothing can be shown without a screen: say why and leave.
    std::fprintf(stderr, "unable to start the video: %s\n", platform_error());
    quit(1);
  }
  init_settings(&session.active_settings);
  start_new_game(session.active_settings, &session.game_state);
  main_loop(session);
}
