// The four settings, the configuration file "./bantoro.cfg", the options menu's stepping and the
// applying of the menu's edits to the running game.
#include "menu/settings.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "display/screenshot.h"
#include "game/game_state.h"

namespace {

constexpr Settings DEFAULT_SETTINGS = {GAME_MODE_HUMAN_VS_CPU, RULES_AWARI, LEVEL_MIN,
                                       INIT_STONES_MIN};
constexpr const char* SETTINGS_PATH = "./bantoro.cfg";
// One read takes at most 511 characters; a longer line is handled as several lines.
constexpr int LINE_BUFFER_SIZE = 512;

int32_t clamp_long(long value, int32_t low, int32_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<int32_t>(value);
}

// Stores one key=value line into active_settings; other lines change nothing.
void read_setting_line(char* line) {
  if (char* end = std::strchr(line, '\n')) *end = '\0';
  if (char* end = std::strchr(line, '\r')) *end = '\0';
  if (line[0] == '#') return;
  char* equals = std::strchr(line, '=');
  if (equals == nullptr) return;
  *equals = '\0';
  const long value = std::strtol(equals + 1, nullptr, 10);
  // The level is the search depth and the seed count fills every pit: a file must not be able
  // to take either outside what the search and the board drawing can hold. Mode and rules act
  // sanely on any value; they only have to fit their field.
  if (std::strcmp(line, "bantoro_game_mode") == 0) {
    active_settings.game_mode = clamp_long(value, INT32_MIN, INT32_MAX);
  } else if (std::strcmp(line, "bantoro_game_rules") == 0) {
    active_settings.game_rules = clamp_long(value, INT32_MIN, INT32_MAX);
  } else if (std::strcmp(line, "bantoro_level") == 0) {
    active_settings.level = clamp_long(value, LEVEL_MIN, LEVEL_MAX);
  } else if (std::strcmp(line, "bantoro_init_stones") == 0) {
    active_settings.init_stones = clamp_long(value, INIT_STONES_MIN, INIT_STONES_MAX);
  }
}

// The permissions a newly created file gets, as fopen would give it.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Writes the four lines to the open file and closes it; 0 when every byte reached the disk.
int write_settings_file(FILE* file) {
  const Settings& s = active_settings;
  int failed = 0;
  if (std::fprintf(file, "bantoro_game_mode=%d\n", static_cast<int>(s.game_mode)) < 0 ||
      std::fprintf(file, "bantoro_game_rules=%d\n", static_cast<int>(s.game_rules)) < 0 ||
      std::fprintf(file, "bantoro_level=%d\n", static_cast<int>(s.level)) < 0 ||
      std::fprintf(file, "bantoro_init_stones=%d\n", static_cast<int>(s.init_stones)) < 0 ||
      std::fflush(file) != 0 || fsync(fileno(file)) != 0) {
    failed = 1;
  }
  if (std::fclose(file) != 0) failed = 1;
  return failed;
}

void step_in_range(int32_t& value, int direction, int32_t low, int32_t high) {
  if (direction > 0) {
    value = value >= high ? low : value + 1;
  } else {
    value = value <= low ? high : value - 1;
  }
}

}  // namespace

Settings active_settings = DEFAULT_SETTINGS;
Settings menu_settings = DEFAULT_SETTINGS;

void init_settings() {
  active_settings = DEFAULT_SETTINGS;
  screenshot_requested = 0;
  load_settings();
  new_game();
}

void load_settings() {
  FILE* file = std::fopen(SETTINGS_PATH, "r");
  if (file == nullptr) return;
  char line[LINE_BUFFER_SIZE];
  while (std::fgets(line, sizeof line, file) != nullptr) read_setting_line(line);
  std::fclose(file);
}

int save_settings() {
  // The new file is written beside the old one and renamed over it only once it is complete,
  // so a full card or a failed write never costs the user the settings saved before.
  char temp_path[] = "./bantoro.cfg.XXXXXX";
  const int fd = mkstemp(temp_path);
  if (fd < 0) return 1;
  // mkstemp makes the file private; give it the permissions any new file of the game gets. The
  // console's FAT card may refuse any change of mode, which harms nothing, so it is no failure.
  (void)fchmod(fd, new_file_mode());
  FILE* file = fdopen(fd, "w");
  if (file == nullptr) {
    close(fd);
    std::remove(temp_path);
    return 1;
  }
  if (write_settings_file(file) != 0 || std::rename(temp_path, SETTINGS_PATH) != 0) {
    std::remove(temp_path);
    return 1;
  }
  return 0;
}

void step_game_mode(int direction) {
  step_in_range(menu_settings.game_mode, direction, GAME_MODE_HUMAN_VS_CPU, GAME_MODE_CPU_VS_CPU);
}

void toggle_game_rules() {
  menu_settings.game_rules = menu_settings.game_rules == RULES_AWARI ? RULES_BANTORO : RULES_AWARI;
}

void step_level(int direction) {
  step_in_range(menu_settings.level, direction, LEVEL_MIN, LEVEL_MAX);
}

void step_init_stones(int direction) {
  step_in_range(menu_settings.init_stones, direction, INIT_STONES_MIN, INIT_STONES_MAX);
}

void apply_menu_settings() {
  int board_changed = 0;
  if (active_settings.game_mode != menu_settings.game_mode) {
    active_settings.game_mode = menu_settings.game_mode;
  }
  if (active_settings.game_rules != menu_settings.game_rules) {
    active_settings.game_rules = menu_settings.game_rules;
    board_changed = 1;
  }
  if (active_settings.level != menu_settings.level) active_settings.level = menu_settings.level;
  if (active_settings.init_stones != menu_settings.init_stones) {
    active_settings.init_stones = menu_settings.init_stones;
    board_changed = 1;
  }
  if (board_changed) new_game();
}

void menu_new_game() {
  apply_menu_settings();
  new_game();
}

void reset_settings_state() {
  active_settings = DEFAULT_SETTINGS;
  menu_settings = DEFAULT_SETTINGS;
}
