/*
 * Shuts the platform down first, because std::exit never returns here.
 */
#include "app/quit.h"

#include <cstdlib>

#include "platform/platform.h"

void quit(int status) {
  platform_shut_down();
  std::exit(status);
}
