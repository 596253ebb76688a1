// The four settings, the configuration file "./bantoro.cfg", the options menu's stepping and the
// applying of the menu's edits to the running game.
#include "settings/settings.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* SETTINGS_PATH = "./bantoro.cfg";
// One read takes at most 511 characters; a longer line is handled as several lines.
constexpr int LINE_BUFFER_SIZE = 512;

int32_t clamp_long(long value, int32_t low, int32_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<int32_t>(value);
}

// Stores one key=value line into *settings; other lines change nothing.
void read_setting_line(Settings* settings, char* line) {
  if (char* end = std::strchr(line, '\n')) *end = '\0';
  if (char* end = std::strchr(line, '\r')) *end = '\0';
  if (line[0] == '#') return;
  char* equals = std::strchr(line, '=');
  if (equals == nullptr) return;
  *equals = '\0';
  const long value = std::strtol(equals + 1, nullptr, 10);
  // The level is the search depth and the seed count fills every pit: a file must not be able
  // to take either outside what the search and the board drawing can hold. A mode outside the
  // three is brought to the nearest, so the label shown and the game played agree. The rules act
  // sanely on any value; they only have to fit their field.
  if (std::strcmp(line, "bantoro_game_mode") == 0) {
    settings->game_mode = clamp_long(value, GAME_MODE_HUMAN_VS_CPU, GAME_MODE_CPU_VS_CPU);
  } else if (std::strcmp(line, "bantoro_game_rules") == 0) {
    settings->game_rules = clamp_long(value, INT32_MIN, INT32_MAX);
  } else if (std::strcmp(line, "bantoro_level") == 0) {
    settings->level = clamp_long(value, LEVEL_MIN, LEVEL_MAX);
  } else if (std::strcmp(line, "bantoro_init_stones") == 0) {
    settings->init_stones = clamp_long(value, INIT_STONES_MIN, INIT_STONES_MAX);
  }
}

// The permissions a newly created file gets, as fopen would give it.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Writes the four lines to the open file and closes it; 0 when every byte reached the disk.
int write_settings_file(FILE* file, const Settings& s) {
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

void init_settings(Settings* active, GameState* game) {
  *active = DEFAULT_SETTINGS;
  load_settings(active);
  new_game(game, active->init_stones);
}

void load_settings(Settings* settings) {
  FILE* file = std::fopen(SETTINGS_PATH, "r");
  if (file == nullptr) return;
  char line[LINE_BUFFER_SIZE];
  while (std::fgets(line, sizeof line, file) != nullptr) read_setting_line(settings, line);
  std::fclose(file);
}

void parse_settings(Settings* settings, const char* text, size_t length) {
  // Cut as fgets cuts the file: up to a line feed, at most one byte less than the buffer.
  char line[LINE_BUFFER_SIZE];
  size_t at = 0;
  while (at < length) {
    size_t n = 0;
    while (at < length && n < sizeof line - 1) {
      const char c = text[at++];
      line[n++] = c;
      if (c == '\n') break;
    }
    line[n] = '\0';
    read_setting_line(settings, line);
  }
}

int save_settings(const Settings& settings) {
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
  if (write_settings_file(file, settings) != 0 || std::rename(temp_path, SETTINGS_PATH) != 0) {
    std::remove(temp_path);
    return 1;
  }
  return 0;
}

void step_game_mode(Settings* settings, int direction) {
  step_in_range(settings->game_mode, direction, GAME_MODE_HUMAN_VS_CPU, GAME_MODE_CPU_VS_CPU);
}

void toggle_game_rules(Settings* settings) {
  settings->game_rules = settings->game_rules == RULES_AWARI ? RULES_BANTORO : RULES_AWARI;
}

void step_level(Settings* settings, int direction) {
  step_in_range(settings->level, direction, LEVEL_MIN, LEVEL_MAX);
}

void step_init_stones(Settings* settings, int direction) {
  step_in_range(settings->init_stones, direction, INIT_STONES_MIN, INIT_STONES_MAX);
}

void apply_menu_settings(const Settings& menu, Settings* active, GameState* game) {
  const bool board_changed =
      active->game_rules != menu.game_rules || active->init_stones != menu.init_stones;
  *active = menu;
  if (board_changed) new_game(game, active->init_stones);
}

void menu_new_game(const Settings& menu, Settings* active, GameState* game) {
  apply_menu_settings(menu, active, game);
  new_game(game, active->init_stones);
}
