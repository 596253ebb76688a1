// The settings, the text of their file, the options menu's stepping and the applying of the
// menu's edits to the running game.
#include "settings/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
// Some editors begin a UTF-8 file with this mark; it is no part of the first line.
constexpr unsigned char BYTE_ORDER_MARK[3] = {0xEF, 0xBB, 0xBF};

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

// Cuts the file's bytes into lines as they come, in pieces of any size, and stores each line's
// setting: the file and a copy of it in memory read alike.
struct SettingsText {
  Settings* settings;
  // The line so far, up to its first 511 characters; the rest of a longer line is dropped.
  char line[LINE_BUFFER_SIZE];
  size_t length;
  // How much of a byte-order mark the file has begun with so far; SIZE_MAX once the start is
  // past (the mark was whole, or was not one).
  size_t mark_seen;
};

SettingsText start_text(Settings* settings) { return SettingsText{settings, "", 0, 0}; }

void end_line(SettingsText* text) {
  text->line[text->length] = '\0';
  read_setting_line(text->settings, text->line);
  text->length = 0;
}

void add_byte(SettingsText* text, char c) {
  if (c == '\n') {
    end_line(text);
  } else if (text->length < sizeof text->line - 1) {
    text->line[text->length++] = c;
  }
}

// What looked like the start of a byte-order mark was not one: it is text.
void give_back_mark(SettingsText* text) {
  const size_t seen = text->mark_seen;
  text->mark_seen = SIZE_MAX;
  for (size_t k = 0; k < seen && seen != SIZE_MAX; ++k) {
    add_byte(text, static_cast<char>(BYTE_ORDER_MARK[k]));
  }
}

void add_bytes(SettingsText* text, const char* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (text->mark_seen != SIZE_MAX) {
      if (static_cast<unsigned char>(bytes[i]) == BYTE_ORDER_MARK[text->mark_seen]) {
        if (++text->mark_seen == sizeof BYTE_ORDER_MARK) text->mark_seen = SIZE_MAX;
        continue;
      }
      give_back_mark(text);
    }
    add_byte(text, bytes[i]);
  }
}

// The last line, which may lack its line feed; not when the text was cut at MAX_SETTINGS_BYTES,
// where its last line may be cut anywhere.
void finish(SettingsText* text, bool whole) {
  give_back_mark(text);
  if (text->length > 0 && whole) end_line(text);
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
  SettingsText text = start_text(settings);
  char block[4096];
  size_t read = 0;
  while (read < MAX_SETTINGS_BYTES) {
    const size_t wanted =
        MAX_SETTINGS_BYTES - read < sizeof block ? MAX_SETTINGS_BYTES - read : sizeof block;
    const size_t got = std::fread(block, 1, wanted, file);
    if (got == 0) break;
    add_bytes(&text, block, got);
    read += got;
  }
  std::fclose(file);
  finish(&text, read < MAX_SETTINGS_BYTES);
}

void parse_settings(Settings* settings, const char* text, size_t length) {
  SettingsText reader = start_text(settings);
  add_bytes(&reader, text, length < MAX_SETTINGS_BYTES ? length : MAX_SETTINGS_BYTES);
  finish(&reader, length <= MAX_SETTINGS_BYTES);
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
