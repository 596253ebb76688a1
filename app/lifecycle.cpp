#include "app/lifecycle.h"

#include <cstdio>
#include <cstdlib>

#include "app/main_loop.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "settings/settings.h"
#include "storage/storage.h"

namespace {

constexpr int SPLASH_ROUNDS = 50;
constexpr uint32_t SPLASH_ROUND_MS = 100;
constexpr uint32_t SPLASH_END_BUTTONS = BTN_X | BTN_SELECT;  // 0x240
constexpr PlayerFile LOG_FILES[] = {PlayerFile::STDOUT_LOG, PlayerFile::STDERR_LOG};
constexpr long FATAL_TEXT_MAX = 512;

// A log that stayed empty is removed; one that cannot be opened, or holds something, stays.
void remove_if_empty(PlayerFile log) {
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(session.storage, log, path, sizeof path)) return;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return;
  int first = std::fgetc(file);
  std::fclose(file);
  if (first == EOF) std::remove(path);
}

}  // namespace

void redirect_logs() {
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(session.storage, LOG_FILES[0], path, sizeof path) ||
      std::freopen(path, "w", stdout) == nullptr) {
    // Without the log the game still runs; there is nowhere to say so.
  }
  if (!player_file_path(session.storage, LOG_FILES[1], path, sizeof path) ||
      std::freopen(path, "w", stderr) == nullptr) {
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 8192);
  std::setbuf(stderr, nullptr);
}

void exit_handler() {
  std::fclose(stdout);
  std::fclose(stderr);
  for (PlayerFile log : LOG_FILES) remove_if_empty(log);
  platform_hand_over_to_launcher();
}

void quit(int status) {
  platform_shut_down();
  if (status != 0) tell_terminal_of_fatal_error();
  std::exit(status);
}

void tell_terminal_of_fatal_error() {
  std::fflush(stderr);
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(session.storage, LOG_FILES[1], path, sizeof path)) return;
  FILE* log = std::fopen(path, "rb");
  if (log == nullptr) return;
  // The reason is the log's last line; a few hundred bytes hold it.
  char text[FATAL_TEXT_MAX];
  if (std::fseek(log, 0, SEEK_END) == 0) {
    const long length = std::ftell(log);
    std::fseek(log, length > FATAL_TEXT_MAX ? length - FATAL_TEXT_MAX : 0, SEEK_SET);
  }
  const size_t read = std::fread(text, 1, sizeof text, log);
  std::fclose(log);
  platform_tell_terminal(text, read);
}

void install_window_closed_action() {
  set_window_closed_action([] { quit(0); });
}

void show_splash() {
  // Drawn and presented twice. The screen is a single software surface, so the second frame
  // shows nothing new; it stays so that a run presents the frames it always has.
  draw_splash(session.storage);
  present_screen();
  draw_splash(session.storage);
  present_screen();
  InputEvent event;
  for (int round = 0; round < SPLASH_ROUNDS; ++round) {
    poll_input(&event);
    if (event.buttons & SPLASH_END_BUTTONS) break;
    platform_delay_ms(SPLASH_ROUND_MS);
  }
  // Shown once per run: its memory goes back to the game.
  free_splash_image();
}

int init_video() {
  if (!open_screen()) return 0;
  show_splash();
  return 1;
}

void run() {
  install_window_closed_action();
  if (!init_video()) {
    // Nothing can be shown without a screen: say why and leave.
    std::fprintf(stderr, "unable to start the video: %s\n", platform_error());
    quit(1);
  }
  init_settings(session.storage, &session.active_settings, &session.game_state);
  main_loop();
}
