#include "app/quit.h"

#include <cstdlib>

#include "app/logs.h"
#include "platform/platform.h"

void quit(int status) {
  platform_shut_down();
  if (status != 0) tell_terminal_of_fatal_error();
  std::exit(status);
}
