// bantoro: a two-row sowing game for the GP2X handheld and the desktop.
#include <cstdlib>

#include "app/lifecycle.h"

int main() {
  redirect_logs();
  std::atexit(exit_handler);
  run();
  return 0;
}
