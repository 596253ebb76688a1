// The options menu: sixteen items over the background picture that edit the settings, request a
// screenshot, open the help, ask for an analysis of the position, open the last game's review or
// the tally, start or resign a game, save the settings and ask for the end of the program, which
// the app carries out.
#pragma once

#include <climits>
#include <cstdint>

#include "display/control_names.h"
#include "display/pictures.h"
#include "game/game_state.h"
#include "input/input.h"
#include "screens/exit_prompt.h"
#include "screens/help_viewer.h"
#include "screens/screen.h"
#include "settings/settings.h"

struct MenuItem {
  const char* label;
  int32_t hit_x1;  // the touch area, edges included
  int32_t hit_y1;
  int32_t hit_x2;
  int32_t hit_y2;
};

constexpr int MENU_ITEM_COUNT = 16;
constexpr int MENU_ITEM_GAME_MODE = 0;
constexpr int MENU_ITEM_GAME_RULES = 1;
constexpr int MENU_ITEM_INIT_STONES = 2;
constexpr int MENU_ITEM_LEVEL = 3;
constexpr int MENU_ITEM_PACE = 4;
constexpr int MENU_ITEM_SOUND = 5;
constexpr int MENU_ITEM_SCREENSHOT = 6;
constexpr int MENU_ITEM_HELP = 7;
constexpr int MENU_ITEM_ANALYSIS = 8;
constexpr int MENU_ITEM_REVIEW = 9;
constexpr int MENU_ITEM_TALLY = 10;
constexpr int MENU_ITEM_NEW_GAME = 11;
constexpr int MENU_ITEM_RESIGN = 12;
constexpr int MENU_ITEM_BACK = 13;
constexpr int MENU_ITEM_SAVE_CONFIG = 14;
constexpr int MENU_ITEM_EXIT = 15;

// The labels of the items, in the menu's order.
extern const char* const MENU_LABELS[MENU_ITEM_COUNT];

// What the menu keeps between two openings: the items with their touch areas (set at each
// drawing), the selected item, the copy of the settings it edits while it is open, the pacing of
// its input and its background picture.
struct OptionsMenu {
  MenuItem items[MENU_ITEM_COUNT] = {
      {MENU_LABELS[0], 0, 0, 0, 0},  {MENU_LABELS[1], 0, 0, 0, 0},  {MENU_LABELS[2], 0, 0, 0, 0},
      {MENU_LABELS[3], 0, 0, 0, 0},  {MENU_LABELS[4], 0, 0, 0, 0},  {MENU_LABELS[5], 0, 0, 0, 0},
      {MENU_LABELS[6], 0, 0, 0, 0},  {MENU_LABELS[7], 0, 0, 0, 0},  {MENU_LABELS[8], 0, 0, 0, 0},
      {MENU_LABELS[9], 0, 0, 0, 0},  {MENU_LABELS[10], 0, 0, 0, 0}, {MENU_LABELS[11], 0, 0, 0, 0},
      {MENU_LABELS[12], 0, 0, 0, 0}, {MENU_LABELS[13], 0, 0, 0, 0}, {MENU_LABELS[14], 0, 0, 0, 0},
      {MENU_LABELS[15], 0, 0, 0, 0}};
  // "Back to game" at program start.
  int32_t selected = MENU_ITEM_BACK;
  Settings edited = DEFAULT_SETTINGS;
  FullScreenPicture background;
};

struct Storage;

class Screen;

// What an opening of the menu acts on, handed in by the app: the screens it opens, the live game
// and the settings it plays by, and the files it shows or saves: the storage (for the settings
// file, the pictures and the next screenshot's number) and the help.
struct MenuContext {
  OptionsMenu* menu;
  HelpPager* help;
  GameState* game;
  Settings* active;
  const Storage* storage;
  int32_t* next_screenshot;
  char help_path[PATH_MAX];
  // The machine whose controls the exit question names.
  Controls controls = GAME_CONTROLS;
  // Whether Master has its endgame tables, by rules_index: without them its level says so.
  bool has_master_tables[2] = {true, true};
  // Called as the selection or a value moves, with the volume the menu is editing: the menu's
  // tick, heard at that volume. None when null.
  void (*tick)(void* context, int32_t sound) = nullptr;
  void* tick_context = nullptr;
  // The page of MENU_ITEM_REVIEW or MENU_ITEM_TALLY, which the app keeps, ready to be opened
  // over the menu; the menu shows again as it was once the page is left. Null (or a null
  // answer): the items do nothing.
  Screen* (*open_page)(void* owner, int32_t item) = nullptr;
  void* page_owner = nullptr;
};

// What the menu asks of its caller once it is left.
enum class MenuResult : int32_t {
  EXIT = 0,        // "Exit" confirmed: end the program with status 0
  BACK = 1,        // back to the game
  SCREENSHOT = 2,  // back to the game, and save a screenshot of it
  ANALYSIS = 3,    // back to the game, and show its analysis
};

// The menu as a screen on the context's game and the settings it plays by, its edits made on a
// copy of them; once closed, result() says what it asks of its caller.
class MenuScreen : public Screen {
 public:
  explicit MenuScreen(const MenuContext& context);
  void draw() override;
  ScreenAnswer take_input(const InputEvent& ev) override;
  ScreenAnswer take_closed(Screen* opened) override;
  // Once the menu has closed.
  MenuResult result() const { return result_; }

 private:
  // Runs item `item` in `direction` (above 0 up, else down; action items ignore it).
  ScreenAnswer activate_item(int item, int direction);
  ScreenAnswer take_touch(const InputEvent& ev, bool* tapped);
  ScreenAnswer take_buttons(uint32_t buttons);
  ScreenAnswer leave(MenuResult result);
  void tick();

  MenuContext context_;
  HelpScreen help_;
  ExitQuestion exit_question_;
  MenuResult result_ = MenuResult::BACK;
  // After "Save config": whether the file was saved, said over the menu until the next input.
  bool is_save_said_ = false;
  bool is_saved_ = false;
};
// The value item `item` (MENU_ITEM_GAME_MODE … MENU_ITEM_SCREENSHOT) shows for the edited
// settings, padded to its column's width, into `text` (room for 32 bytes).
void format_menu_value(const MenuContext& context, int item, char* text);
// Background, labels and values; recomputes the touch areas. Does not present.
void draw_options_menu(const MenuContext& context);
void set_item_hit_box(MenuItem* item, int x, int y, int height);
// 0 outside the item's area; inside it -1 on its left half, +1 on its right half.
int item_hit_test(const MenuItem* item, const InputEvent* ev);
// The menu with "File saved !" or "Can't save file !" over it; does not present.
void draw_save_result(const MenuContext& context, bool saved);
