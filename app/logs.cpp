#include "app/logs.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/process.h"
#include "storage/open_file.h"

namespace {

// One log as this run opened it: its path, and the file it made its own there.
struct LogFile {
  char path[STORAGE_PATH_SIZE];
  bool is_own;
  OwnFile file;
};

// The logs as this run opened them. atexit calls the exit handler with nothing, and a fatal end
// may come from any depth of the game, so they are kept here, set once at start-up.
struct Logs {
  LogFile out;
  LogFile err;
};
Logs logs{};

// Points `stream` (whose descriptor is `target`) at the log, when the log is the game's to write.
void redirect(LogFile* log, FILE* stream, int target) {
  log->is_own = false;
  if (log->path[0] == '\0' || !open_own_file(log->path, &log->file)) return;
  std::fflush(stream);
  log->is_own = dup2(log->file.fd, target) >= 0;
  close(log->file.fd);
}

}  // namespace

void redirect_logs(const Storage& storage) {
  // A path that does not fit is left empty: no log is opened or removed under a cut name.
  if (!player_file_path(storage, PlayerFile::STDOUT_LOG, logs.out.path, sizeof logs.out.path)) {
    logs.out.path[0] = '\0';
  }
  if (!player_file_path(storage, PlayerFile::STDERR_LOG, logs.err.path, sizeof logs.err.path)) {
    logs.err.path[0] = '\0';
  }
  redirect(&logs.out, stdout, STDOUT_FILENO);
  redirect(&logs.err, stderr, STDERR_FILENO);
  std::setvbuf(stdout, nullptr, _IOLBF, 8192);
  std::setbuf(stderr, nullptr);
}

void exit_handler() {
  std::fclose(stdout);
  std::fclose(stderr);
  if (logs.out.is_own) remove_own_file_if_empty(logs.out.path, logs.out.file);
  if (logs.err.is_own) remove_own_file_if_empty(logs.err.path, logs.err.file);
  platform_hand_over_to_launcher();
}

void tell_fatal_reason(const char* reason) {
  std::fputs(reason, stderr);
  std::fflush(stderr);
  tell_terminal(reason);
}

void tell_terminal(const char* reason) { platform_tell_terminal(reason, std::strlen(reason)); }
