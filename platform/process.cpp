// The process's folders and its terminal, with libc.
#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// A duplicate of the standard error the game was started with; -1 when none is kept.
int terminal_fd = -1;

}  // namespace

bool platform_executable_folder(char* folder, size_t size) {
  if (size < 2) return false;
  const ssize_t length = readlink("/proc/self/exe", folder, size - 1);
  if (length <= 0) return false;
  folder[length] = '\0';
  char* slash = std::strrchr(folder, '/');
  if (slash == nullptr) return false;
  // The root folder keeps its one slash.
  slash[slash == folder ? 1 : 0] = '\0';
  return true;
}

bool platform_working_folder(char* folder, size_t size) { return getcwd(folder, size) != nullptr; }

bool platform_change_folder(const char* folder) { return chdir(folder) == 0; }

bool platform_keep_terminal() {
  platform_forget_terminal();
  // Not inherited by the console's menu, which the exit hands over to.
  terminal_fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  return terminal_fd >= 0;
}

void platform_tell_terminal(const char* text, size_t length) {
  if (terminal_fd < 0) return;
  // Standard error still leads to the terminal (its log could not be made): the caller's own
  // line on standard error has told it already.
  struct stat terminal;
  struct stat error;
  if (fstat(terminal_fd, &terminal) == 0 && fstat(STDERR_FILENO, &error) == 0 &&
      terminal.st_dev == error.st_dev && terminal.st_ino == error.st_ino)
    return;
  while (length > 0) {
    const ssize_t written = write(terminal_fd, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

void platform_forget_terminal() {
  if (terminal_fd >= 0) close(terminal_fd);
  terminal_fd = -1;
}
