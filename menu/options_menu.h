// The options menu: eleven items over the background picture that edit the settings, request a
// screenshot, open the help, start or resign a game, save the settings and ask for the end of the
// program, which the app carries out.
#pragma once

#include <climits>
#include <cstdint>

#include "game/game_state.h"
#include "input/input.h"
#include "settings/settings.h"

struct Storage;

// What the app hands an opening of the menu besides the game: where the files lie (the menu
// reaches them only through settings/ and display/), the number the next screenshot may take
// (the app's), and the path of the help text.
struct MenuFiles {
  const Storage* storage;
  int32_t* next_screenshot;
  char help_path[PATH_MAX];
};

struct MenuItem {
  const char* label;
  int32_t hit_x1;  // the touch area, edges included
  int32_t hit_y1;
  int32_t hit_x2;
  int32_t hit_y2;
};

constexpr int MENU_ITEM_COUNT = 11;
constexpr int MENU_ITEM_GAME_MODE = 0;
constexpr int MENU_ITEM_GAME_RULES = 1;
constexpr int MENU_ITEM_INIT_STONES = 2;
constexpr int MENU_ITEM_LEVEL = 3;
constexpr int MENU_ITEM_SCREENSHOT = 4;
constexpr int MENU_ITEM_HELP = 5;
constexpr int MENU_ITEM_NEW_GAME = 6;
constexpr int MENU_ITEM_RESIGN = 7;
constexpr int MENU_ITEM_BACK = 8;
constexpr int MENU_ITEM_SAVE_CONFIG = 9;
constexpr int MENU_ITEM_EXIT = 10;

extern MenuItem menu_items[MENU_ITEM_COUNT];
// The selected item; kept between openings, "Back to game" at program start.
extern int32_t menu_selected;
// The copy of the settings that the menu edits while it is open.
extern Settings menu_settings;
// What the opening in progress was handed; empty at program start.
extern MenuFiles menu_files;

// What options_menu asks of its caller once it is left.
constexpr int MENU_RESULT_EXIT = 0;        // "Exit" confirmed: end the program with status 0
constexpr int MENU_RESULT_BACK = 1;        // back to the game
constexpr int MENU_RESULT_SCREENSHOT = 2;  // back to the game, and save a screenshot of it

// Runs the menu on `game` and the settings it plays by until it is left; MENU_RESULT_*.
int options_menu(GameState* game, Settings* active, const MenuFiles& files);
// Background, labels and values; recomputes the touch areas. Does not present.
void draw_options_menu();
void set_item_hit_box(MenuItem* item, int x, int y, int height);
// 0 outside the item's area; inside it -1 on its left half, +1 on its right half.
int item_hit_test(const MenuItem* item, const InputEvent* ev);
// Makes text exactly `width` characters: spaces appended, or cut. Holds width + 1 bytes.
void pad_with_spaces(char* text, int width);
// The menu with "File saved !" (result 0) or "Can't save file !" over it, shown for one second;
// the screen keeps the message when it returns.
void show_save_result(int result);
// "press X to confirm !": 1 when X confirms the exit, 0 for any other button.
int confirm_exit();
// The selection back on "Back to game" and the edited copy on the defaults, as at program
// start.
void reset_options_menu_state();
