// The settings, their defaults, the text of their file (bantoro.cfg, which storage/ finds,
// reads and replaces), the stepping that the options menu uses and the applying of the menu's
// edits to a game. Every operation works on the settings and the game it is given; the app owns
// the ones the game plays by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"

struct Storage;

// How fast a move is shown: each seed's frame and the computer's pause before its move.
constexpr int32_t PACE_SLOW = 0;
constexpr int32_t PACE_NORMAL = 1;
constexpr int32_t PACE_FAST = 2;
constexpr int32_t PACE_INSTANT = 3;

// The volume of the sounds: off, then five steps up to the sounds as made.
constexpr int32_t SOUND_VOLUME_OFF = 0;
constexpr int32_t SOUND_VOLUME_MAX = 5;
constexpr int32_t SOUND_VOLUME_DEFAULT = 3;

struct Settings {
  GameMode game_mode;   // GAME_MODE_*: 0 Human vs CPU, 1 Human vs Human, 2 CPU vs CPU
  Rules game_rules;     // Rules::AWARI, any other value (the file's number) Bantoro
  int32_t level;        // depth of the computer's search, 1..10, or MASTER_LEVEL
  int32_t init_stones;  // seeds per pit at the start of a game, 4..8
  // PACE_*; a file written before the pace was a setting has no line for it: the pace the game
  // always had.
  int32_t pace = PACE_NORMAL;
  // The volume step, SOUND_VOLUME_OFF (silent) to SOUND_VOLUME_MAX; a file older than sound has
  // no line for it: the middle step.
  int32_t sound = SOUND_VOLUME_DEFAULT;
};

constexpr int32_t LEVEL_MIN = 1;
// Master is the highest; an older game reading it from the file keeps to its own highest level.
constexpr int32_t LEVEL_MAX = MASTER_LEVEL;
constexpr int32_t INIT_STONES_MIN = 4;
constexpr int32_t INIT_STONES_MAX = 8;

// Two settings are the same when every field is: the one equality of the game and its tests, so
// no comparison can leave a field out. A new field changes the size below, and with it this.
inline bool operator==(const Settings& a, const Settings& b) {
  return a.game_mode == b.game_mode && a.game_rules == b.game_rules && a.level == b.level &&
         a.init_stones == b.init_stones && a.pace == b.pace && a.sound == b.sound;
}
inline bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }
static_assert(sizeof(Settings) == 6 * sizeof(int32_t),
              "a new setting is compared by operator== above, and printed by the tests");

constexpr Settings DEFAULT_SETTINGS = {
    GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, LEVEL_MIN, INIT_STONES_MIN, PACE_NORMAL,
    SOUND_VOLUME_DEFAULT};

// The pace's name as the options menu shows it.
const char* pace_label(int32_t pace);

// The volume's name as the options menu shows it: "off", or the step of SOUND_VOLUME_MAX.
const char* sound_label(int32_t sound);

// Start-up: defaults, then the file.
void init_settings(const Storage& storage, Settings* active);
// Reads the settings file into *settings; a missing file changes nothing.
void load_settings(const Storage& storage, Settings* settings);
// Reads the file's text as load_settings does, from `length` bytes in memory.
void parse_settings(Settings* settings, const char* text, size_t length);
// Replaces the settings file carefully; true when the whole file was written, false otherwise
// (the old file is then left as it was).
bool save_settings(const Storage& storage, const Settings& settings);
void step_game_mode(Settings* settings, int direction);
void toggle_game_rules(Settings* settings);
void step_level(Settings* settings, int direction);
void step_init_stones(Settings* settings, int direction);
void step_pace(Settings* settings, int direction);
void step_sound(Settings* settings, int direction);
// The one way a new game starts, wherever it is asked for (the start of the program, the menu's
// "New game", a change of rules or seeds, the next game after the end): every pit filled with
// the settings' seeds, South to move.
void start_new_game(const Settings& settings, GameState* game);
// Copies the menu's edits into *active; a change of rules or seeds starts a new game.
void apply_menu_settings(const Settings& menu, Settings* active, GameState* game);
