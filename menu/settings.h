// The four user settings, their file "./bantoro.cfg", the stepping that the options menu uses and
// the applying of the menu's edits to the running game.
#pragma once

#include <cstdint>

struct Settings {
  int32_t game_mode;    // 0 Human vs CPU, 1 Human vs Human, 2 CPU vs CPU
  int32_t game_rules;   // 0 Awari, any other value Bantoro
  int32_t level;        // depth of the computer's search, 1..10
  int32_t init_stones;  // seeds per pit at the start of a game, 4..8
};

constexpr int32_t GAME_MODE_HUMAN_VS_CPU = 0;
constexpr int32_t GAME_MODE_HUMAN_VS_HUMAN = 1;
constexpr int32_t GAME_MODE_CPU_VS_CPU = 2;
constexpr int32_t RULES_AWARI = 0;
constexpr int32_t RULES_BANTORO = 1;
constexpr int32_t LEVEL_MIN = 1;
constexpr int32_t LEVEL_MAX = 10;
constexpr int32_t INIT_STONES_MIN = 4;
constexpr int32_t INIT_STONES_MAX = 8;

// What the game plays by.
extern Settings active_settings;
// The copy that the options menu edits while it is open.
extern Settings menu_settings;

// Start-up: defaults, then the file, then a new game.
void init_settings();
void load_settings();
// 0 when the whole file was written, 1 otherwise (the old file is then left as it was).
int save_settings();
void step_game_mode(int direction);
void toggle_game_rules();
void step_level(int direction);
void step_init_stones(int direction);
void apply_menu_settings();
void menu_new_game();
// Both copies back to the defaults, as at program start.
void reset_settings_state();
