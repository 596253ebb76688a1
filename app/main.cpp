// bantoro: a two-row sowing game for the GP2X handheld and the desktop.
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/run_folder.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/video.h"

namespace {

constexpr size_t FOLDER_BUFFER = 4096;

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
  parse_command_line(argc, argv, &options, message, sizeof message);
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
  run();
  return 0;
}
