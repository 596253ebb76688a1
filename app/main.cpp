// bantoro: a two-row sowing game for the GP2X handheld and the desktop.
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/run_folder.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/video.h"
#include "settings/settings_file.h"

namespace {

constexpr size_t FOLDER_BUFFER = 4096;

// The end-to-end tests kill the game in the middle of a save: this variable, which nothing else
// sets, makes each save wait that many milliseconds at its most fragile moment.
constexpr const char* SAVE_PAUSE_VARIABLE = "BANTORO_TEST_SAVE_PAUSE_MS";
unsigned save_pause_ms = 0;

void pause_the_save() { platform_sleep_us(save_pause_ms * 1000u); }

void install_test_save_pause() {
  const char* value = std::getenv(SAVE_PAUSE_VARIABLE);
  if (value == nullptr) return;
  const long ms = std::strtol(value, nullptr, 10);
  if (ms <= 0 || ms > 60000) return;
  save_pause_ms = static_cast<unsigned>(ms);
  set_settings_write_pause(pause_the_save);
}

// Moves to the folder that holds the game's files, or says on the terminal what is missing.
int start_in_run_folder() {
  char executable_folder[FOLDER_BUFFER];
  const bool known = platform_executable_folder(executable_folder, sizeof executable_folder);
  char message[2 * FOLDER_BUFFER + 200];
  if (enter_run_folder(known ? executable_folder : nullptr, message, sizeof message)) return 1;
  std::fputs(message, stderr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  VideoOptions options{0, 0};
  char message[512];
  const int32_t command = parse_command_line(argc, argv, &options, message, sizeof message);
  // A word about the game, with no window and no run folder needed.
  if (command == COMMAND_HELP || command == COMMAND_VERSION) {
    std::fputs(command == COMMAND_HELP ? usage_text() : version_text(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // Said on the terminal, before the logs take standard error.
  std::fputs(message, stderr);
  set_video_options(options);
  if (!start_in_run_folder()) {
    // On the console its menu takes over again; elsewhere the hand-over returns.
    platform_hand_over_to_launcher();
    return 1;
  }
  // The logs take standard error; a fatal error is still told on the terminal.
  platform_keep_terminal();
  redirect_logs();
  std::atexit(exit_handler);
  install_test_save_pause();
  run();
  return 0;
}
