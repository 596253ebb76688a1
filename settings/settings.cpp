// The settings, the text of their file, the options menu's stepping and the applying of the
// menu's edits to the running game.
#include "settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "storage/careful_replace.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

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
    settings->game_mode = clamp_long(value, GAME_MODE_HUMAN_VS_COMPUTER, GAME_MODE_COMPUTER_VS_COMPUTER);
  } else if (std::strcmp(line, "bantoro_game_rules") == 0) {
    settings->game_rules = clamp_long(value, INT32_MIN, INT32_MAX);
  } else if (std::strcmp(line, "bantoro_level") == 0) {
    settings->level = clamp_long(value, LEVEL_MIN, LEVEL_MAX);
  } else if (std::strcmp(line, "bantoro_init_stones") == 0) {
    settings->init_stones = clamp_long(value, INIT_STONES_MIN, INIT_STONES_MAX);
  } else if (std::strcmp(line, "bantoro_pace") == 0) {
    settings->pace = clamp_long(value, PACE_SLOW, PACE_INSTANT);
  }
}

void step_in_range(int32_t& value, int direction, int32_t low, int32_t high) {
  if (direction > 0) {
    value = value >= high ? low : value + 1;
  } else {
    value = value <= low ? high : value - 1;
  }
}

}  // namespace

void init_settings(const Storage& storage, Settings* active) {
  *active = DEFAULT_SETTINGS;
  // A save cut short by a kill or a power cut left its temporary file; the settings file itself
  // is whole, the old one or the new.
  char path[STORAGE_PATH_SIZE];
  if (player_file_path(storage, PlayerFile::SETTINGS, path, sizeof path)) {
    remove_interrupted_replacements(path);
  }
  load_settings(storage, active);
}

void load_settings(const Storage& storage, Settings* settings) {
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(storage, PlayerFile::SETTINGS, path, sizeof path)) return;
  FILE* file = nullptr;
  if (!open_regular_file(path, &file)) return;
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

bool save_settings(const Storage& storage, const Settings& settings) {
  char text[5 * 64];
  // The pace comes last, a line that older versions of the game skip.
  const int length = std::snprintf(
      text, sizeof text,
      "bantoro_game_mode=%d\nbantoro_game_rules=%d\nbantoro_level=%d\nbantoro_init_stones=%d\n"
      "bantoro_pace=%d\n",
      static_cast<int>(settings.game_mode), static_cast<int>(settings.game_rules),
      static_cast<int>(settings.level), static_cast<int>(settings.init_stones),
      static_cast<int>(settings.pace));
  if (length < 0 || length >= static_cast<int>(sizeof text)) return false;
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(storage, PlayerFile::SETTINGS, path, sizeof path)) return false;
  return replace_file_carefully(path, text, static_cast<size_t>(length), storage.replace_pause);
}

void step_game_mode(Settings* settings, int direction) {
  step_in_range(settings->game_mode, direction, GAME_MODE_HUMAN_VS_COMPUTER, GAME_MODE_COMPUTER_VS_COMPUTER);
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

void step_pace(Settings* settings, int direction) {
  step_in_range(settings->pace, direction, PACE_SLOW, PACE_INSTANT);
}

const char* pace_label(int32_t pace) {
  switch (pace) {
    case PACE_SLOW:
      return "slow";
    case PACE_FAST:
      return "fast";
    case PACE_INSTANT:
      return "instant";
    default:
      return "normal";
  }
}

void start_new_game(const Settings& settings, GameState* game) {
  new_game(game, settings.init_stones);
}

void apply_menu_settings(const Settings& menu, Settings* active, GameState* game) {
  const bool board_changed =
      active->game_rules != menu.game_rules || active->init_stones != menu.init_stones;
  *active = menu;
  if (board_changed) start_new_game(*active, game);
}
