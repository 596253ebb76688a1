// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "menu/settings.h"

#include <cstdlib>

Settings active_settings;
Settings menu_settings;

void init_settings() { std::abort(); }
void load_settings() { std::abort(); }
int save_settings() { std::abort(); }
void step_game_mode(int) { std::abort(); }
void toggle_game_rules() { std::abort(); }
void step_level(int) { std::abort(); }
void step_init_stones(int) { std::abort(); }
void apply_menu_settings() { std::abort(); }
void menu_new_game() { std::abort(); }
