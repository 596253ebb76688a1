#include "app/quit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/process.h"

namespace {

constexpr long FATAL_TEXT_MAX = 512;

}  // namespace

void quit(int status) {
  platform_shut_down();
  if (status != 0) tell_terminal_of_fatal_error();
  std::exit(status);
}

void tell_terminal_of_fatal_error() {
  std::fflush(stderr);
  FILE* log = std::fopen(STDERR_LOG, "rb");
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
