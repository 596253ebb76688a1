// The four settings, their defaults, the text of their file (bantoro.cfg, which storage/ finds,
// reads and replaces), the stepping that the options menu uses and the applying of the menu's
// edits to a game. Every operation works on the settings and the game it is given; the app owns
// the ones the game plays by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"

struct Storage;

struct Settings {
  int32_t game_mode;    // GAME_MODE_*: 0 Human vs CPU, 1 Human vs Human, 2 CPU vs CPU
  int32_t game_rules;   // 0 Awari, any other value Bantoro
  int32_t level;        // depth of the computer's search, 1..10
  int32_t init_stones;  // seeds per pit at the start of a game, 4..8
};

constexpr int32_t LEVEL_MIN = 1;
constexpr int32_t LEVEL_MAX = 10;
constexpr int32_t INIT_STONES_MIN = 4;
constexpr int32_t INIT_STONES_MAX = 8;

constexpr Settings DEFAULT_SETTINGS = {GAME_MODE_HUMAN_VS_CPU, RULES_AWARI, LEVEL_MIN,
                                       INIT_STONES_MIN};

// Start-up: defaults, then the file, then a new game.
void init_settings(const Storage& storage, Settings* active, GameState* game);
// Reads the settings file into *settings; a missing file changes nothing.
void load_settings(const Storage& storage, Settings* settings);
// Reads the file's text as load_settings does, from `length` bytes in memory.
void parse_settings(Settings* settings, const char* text, size_t length);
// Replaces the settings file carefully; 0 when the whole file was written, 1 otherwise (the old
// file is then left as it was).
int save_settings(const Storage& storage, const Settings& settings);
void step_game_mode(Settings* settings, int direction);
void toggle_game_rules(Settings* settings);
void step_level(Settings* settings, int direction);
void step_init_stones(Settings* settings, int direction);
// Copies the menu's edits into *active; a change of rules or seeds starts a new game.
void apply_menu_settings(const Settings& menu, Settings* active, GameState* game);
// Applies the edits and starts a new game whatever they were.
void menu_new_game(const Settings& menu, Settings* active, GameState* game);
