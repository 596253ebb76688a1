#include "app/logs.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/process.h"

namespace {

constexpr long FATAL_TEXT_MAX = 512;

// The paths the logs were opened at. atexit calls the exit handler with nothing, and a fatal end
// may come from any depth of the game, so the paths are kept here, set once at start-up.
struct LogPaths {
  char out[STORAGE_PATH_SIZE];
  char err[STORAGE_PATH_SIZE];
};
LogPaths log_paths{};

// A log that stayed empty is removed; one that cannot be opened, or holds something, stays.
void remove_if_empty(const char* path) {
  if (path[0] == '\0') return;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return;
  int first = std::fgetc(file);
  std::fclose(file);
  if (first == EOF) std::remove(path);
}

}  // namespace

void remember_log_paths(const Storage& storage) {
  // A path that does not fit is left empty: no log is opened or removed under a cut name.
  player_file_path(storage, PlayerFile::STDOUT_LOG, log_paths.out, sizeof log_paths.out);
  player_file_path(storage, PlayerFile::STDERR_LOG, log_paths.err, sizeof log_paths.err);
}

void redirect_logs(const Storage& storage) {
  remember_log_paths(storage);
  if (log_paths.out[0] == '\0' || std::freopen(log_paths.out, "w", stdout) == nullptr) {
    // Without the log the game still runs; there is nowhere to say so.
  }
  if (log_paths.err[0] == '\0' || std::freopen(log_paths.err, "w", stderr) == nullptr) {
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 8192);
  std::setbuf(stderr, nullptr);
}

void exit_handler() {
  std::fclose(stdout);
  std::fclose(stderr);
  remove_if_empty(log_paths.out);
  remove_if_empty(log_paths.err);
  platform_hand_over_to_launcher();
}

void tell_terminal_of_fatal_error() {
  std::fflush(stderr);
  if (log_paths.err[0] == '\0') return;
  FILE* log = std::fopen(log_paths.err, "rb");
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
