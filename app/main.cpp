// bantoro: a two-row sowing game for the GP2X handheld and the desktop.
#include <unistd.h>

#include <cstdlib>

#include "app/lifecycle.h"
#include "settings/settings_file.h"

namespace {

// The end-to-end tests kill the game in the middle of a save: this variable, which nothing else
// sets, makes each save wait that many milliseconds at its most fragile moment.
constexpr const char* SAVE_PAUSE_VARIABLE = "BANTORO_TEST_SAVE_PAUSE_MS";
unsigned save_pause_ms = 0;

void pause_the_save() { usleep(save_pause_ms * 1000u); }

void install_test_save_pause() {
  const char* value = std::getenv(SAVE_PAUSE_VARIABLE);
  if (value == nullptr) return;
  const long ms = std::strtol(value, nullptr, 10);
  if (ms <= 0 || ms > 60000) return;
  save_pause_ms = static_cast<unsigned>(ms);
  set_settings_write_pause(pause_the_save);
}

}  // namespace

int main() {
  redirect_logs();
  std::atexit(exit_handler);
  install_test_save_pause();
  run();
  return 0;
}
