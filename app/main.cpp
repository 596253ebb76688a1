// bantoro: a two-row sowing game for the GP2X handheld and the desktop.
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/logs.h"
#include "app/run_folder.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/video.h"
#include "storage/folder_lock.h"
#include "storage/installed_storage.h"
#include "storage/storage.h"

namespace {

constexpr size_t FOLDER_BUFFER = 4096;

// The end-to-end tests kill the game in the middle of a save: this variable, which nothing else
// sets, makes each save wait that many milliseconds at its most fragile moment.
constexpr const char* SAVE_PAUSE_VARIABLE = "BANTORO_TEST_SAVE_PAUSE_MS";

// The pause the variable asks for, in milliseconds; 0 without one, or for a value out of range.
uint32_t test_save_pause_ms() {
  const char* value = std::getenv(SAVE_PAUSE_VARIABLE);
  if (value == nullptr) return 0;
  const long ms = std::strtol(value, nullptr, 10);
  return ms > 0 && ms <= 60000 ? static_cast<uint32_t>(ms) : 0;
}

void pause_the_save() { platform_sleep_us(test_save_pause_ms() * 1000u); }

// The layout the game runs in: installed (its data in PREFIX/share/bantoro, the player's files in
// the XDG folders, made now) when it lies in such a prefix, else the run folder, which it moves
// to. False, with a line on the terminal saying what is missing, when neither holds its files.
bool choose_storage(Storage* storage) {
  char executable_folder[FOLDER_BUFFER];
  const bool known = platform_executable_folder(executable_folder, sizeof executable_folder);
  char message[2 * FOLDER_BUFFER + 200];
  char data_folder[FOLDER_BUFFER];
  if (known && find_installed_data(executable_folder, data_folder, sizeof data_folder)) {
    // No folder to move to: every path is absolute, and the prefix is never written.
    *storage = installed_storage(data_folder, read_xdg_environment(), message, sizeof message);
    std::fputs(message, stderr);
    message[0] = '\0';
    make_player_folders(storage, message, sizeof message);
    std::fputs(message, stderr);
    return true;
  }
  *storage = run_folder_storage();
  if (enter_run_folder(*storage, known ? executable_folder : nullptr, message, sizeof message)) {
    return true;
  }
  std::fputs(message, stderr);
  return false;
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
  Storage storage;
  if (!choose_storage(&storage)) {
    // On the console its menu takes over again; elsewhere the hand-over returns.
    platform_hand_over_to_launcher();
    return 1;
  }
  // Before anything of the folder is touched: a second game would take the first one's save for
  // an interrupted one and write over its logs.
  if (!lock_player_folder(storage)) {
    std::fputs(
        "bantoro: another game is running in this folder; only one can use its files at a "
        "time\n",
        stderr);
    platform_hand_over_to_launcher();
    return 1;
  }
  // The logs take standard error; a fatal error is still told on the terminal.
  platform_keep_terminal();
  redirect_logs(storage);
  std::atexit(exit_handler);
  if (test_save_pause_ms() != 0) storage.replace_pause = pause_the_save;
  run(storage);
}
