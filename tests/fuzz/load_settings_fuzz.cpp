// Feeds arbitrary bytes to the settings parser as the text of "./bantoro.cfg", in memory: whatever
// the file holds, the parser must not crash, and the level and the seeds per pit must stay in
// range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Settings settings = DEFAULT_SETTINGS;
  parse_settings(&settings, reinterpret_cast<const char*>(data), size);
  if (settings.level < LEVEL_MIN || settings.level > LEVEL_MAX) std::abort();
  if (settings.init_stones < INIT_STONES_MIN || settings.init_stones > INIT_STONES_MAX) {
    std::abort();
  }
  return 0;
}
