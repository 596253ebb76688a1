// The settings, the text of their file, the options menu's stepping and the applying of the
// menu's edits to the running game.
#include "settings/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "records/line_reader.h"
#include "storage/careful_replace.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

// A line is read up to its first 511 characters; the rest of a longer line is skipped to its
// end, so that no part of one line is ever taken for a line of its own.
constexpr size_t LINE_BUFFER_SIZE = 512;
// The most read of the file: far beyond any settings file, and read in a fraction of a second
// even from the console's card. The game's own file is five short lines.
constexpr size_t MAX_SETTINGS_BYTES = 2 * 1024 * 1024;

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
    settings->game_mode =
        static_cast<GameMode>(clamp_long(value, static_cast<int32_t>(GameMode::HUMAN_VS_COMPUTER),
                                         static_cast<int32_t>(GameMode::COMPUTER_VS_COMPUTER)));
  } else if (std::strcmp(line, "bantoro_game_rules") == 0) {
    settings->game_rules = static_cast<Rules>(clamp_long(value, INT32_MIN, INT32_MAX));
  } else if (std::strcmp(line, "bantoro_level") == 0) {
    settings->level = clamp_long(value, LEVEL_MIN, LEVEL_MAX);
  } else if (std::strcmp(line, "bantoro_init_stones") == 0) {
    settings->init_stones = clamp_long(value, INIT_STONES_MIN, INIT_STONES_MAX);
  } else if (std::strcmp(line, "bantoro_pace") == 0) {
    settings->pace = clamp_long(value, PACE_SLOW, PACE_INSTANT);
  } else if (std::strcmp(line, "bantoro_sound") == 0) {
    settings->sound = clamp_long(value, SOUND_VOLUME_OFF, SOUND_VOLUME_MAX);
  }
}

void step_in_range(int32_t& value, int direction, int32_t low, int32_t high) {
  if (direction > 0) {
    value = value >= high ? low : value + 1;
  } else {
    value = value <= low ? high : value - 1;
  }
}

// Each line's setting, up to its first 511 characters: the rest of a longer line is dropped,
// and no part of it is ever taken for a line of its own. A text cut at MAX_SETTINGS_BYTES may
// end inside a line, which is then not taken either.
void read_setting_lines(Settings* settings, const char* text, size_t length, bool whole) {
  LineReader reader = start_reading_lines(text, length);
  TextLine line;
  while (read_next_line(&reader, &line)) {
    if (!line.has_end && !whole) break;
    char buffer[LINE_BUFFER_SIZE];
    const size_t kept = line.length < sizeof buffer - 1 ? line.length : sizeof buffer - 1;
    std::memcpy(buffer, line.text, kept);
    buffer[kept] = '\0';
    read_setting_line(settings, buffer);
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
  // One byte past the most read tells whether the file went on.
  std::vector<char> text(MAX_SETTINGS_BYTES + 1);
  size_t read = 0;
  while (read < text.size()) {
    const size_t got = std::fread(text.data() + read, 1, text.size() - read, file);
    if (got == 0) break;
    read += got;
  }
  std::fclose(file);
  parse_settings(settings, text.data(), read);
}

void parse_settings(Settings* settings, const char* text, size_t length) {
  const bool whole = length <= MAX_SETTINGS_BYTES;
  read_setting_lines(settings, text, whole ? length : MAX_SETTINGS_BYTES, whole);
}

bool save_settings(const Storage& storage, const Settings& settings) {
  char text[6 * 64];
  // The pace and the sound come last, lines that older versions of the game skip.
  const int length = std::snprintf(
      text, sizeof text,
      "bantoro_game_mode=%d\nbantoro_game_rules=%d\nbantoro_level=%d\nbantoro_init_stones=%d\n"
      "bantoro_pace=%d\nbantoro_sound=%d\n",
      static_cast<int>(settings.game_mode), static_cast<int>(settings.game_rules),
      static_cast<int>(settings.level), static_cast<int>(settings.init_stones),
      static_cast<int>(settings.pace), static_cast<int>(settings.sound));
  if (length < 0 || length >= static_cast<int>(sizeof text)) return false;
  char path[STORAGE_PATH_SIZE];
  if (!player_file_path(storage, PlayerFile::SETTINGS, path, sizeof path)) return false;
  return replace_file_carefully(path, text, static_cast<size_t>(length), storage.replace_pause);
}

void step_game_mode(Settings* settings, int direction) {
  // The modes in the order of their numbers, round from the last to the first.
  int32_t mode = static_cast<int32_t>(settings->game_mode);
  step_in_range(mode, direction, static_cast<int32_t>(GameMode::HUMAN_VS_COMPUTER),
                static_cast<int32_t>(GameMode::COMPUTER_VS_COMPUTER));
  settings->game_mode = static_cast<GameMode>(mode);
}

void toggle_game_rules(Settings* settings) {
  settings->game_rules = settings->game_rules == Rules::AWARI ? Rules::BANTORO : Rules::AWARI;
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

void step_sound(Settings* settings, int direction) {
  step_in_range(settings->sound, direction, SOUND_VOLUME_OFF, SOUND_VOLUME_MAX);
}

const char* sound_label(int32_t sound) {
  static const char* const LABELS[SOUND_VOLUME_MAX + 1] = {"off", "1/5", "2/5",
                                                           "3/5", "4/5", "5/5"};
  return LABELS[sound < SOUND_VOLUME_OFF || sound > SOUND_VOLUME_MAX ? SOUND_VOLUME_DEFAULT
                                                                     : sound];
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
  // The file may hold any number for the rules, and any but Awari's plays Bantoro: the game keeps
  // the rule set it plays, so that its records and its tally name it.
  new_game(game, settings.game_rules == Rules::AWARI ? Rules::AWARI : Rules::BANTORO,
           settings.init_stones);
}

void apply_menu_settings(const Settings& menu, Settings* active, GameState* game) {
  const bool board_changed =
      active->game_rules != menu.game_rules || active->init_stones != menu.init_stones;
  *active = menu;
  if (board_changed) start_new_game(*active, game);
}
