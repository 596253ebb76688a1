// The options menu: eleven rows over the background picture, driven by the stick, the buttons
// and taps, and redrawn whole at every input it takes.
#include "menu/options_menu.h"

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "menu/help_viewer.h"
#include "platform/platform.h"
#include "settings/settings.h"

MenuItem menu_items[MENU_ITEM_COUNT] = {
    {"Game mode       : ", 0, 0, 0, 0},
    {"Game rules      : ", 0, 0, 0, 0},
    {"Initial stones  : ", 0, 0, 0, 0},
    {"Level           : ", 0, 0, 0, 0},
    {"Save Screenshot : ", 0, 0, 0, 0},
    {"Help", 0, 0, 0, 0},
    {"New game", 0, 0, 0, 0},
    {"Resign game", 0, 0, 0, 0},
    {"Back to game", 0, 0, 0, 0},
    {"Save config", 0, 0, 0, 0},
    {"Exit", 0, 0, 0, 0},
};
int32_t menu_selected = MENU_ITEM_BACK;
Settings menu_settings = DEFAULT_SETTINGS;
MenuFiles menu_files = {};

namespace {

constexpr int ITEM_X = 10;
constexpr int VALUE_X = 130;
// The selected row is told by an arrow in the margin as well as by its colour, so a player who
// cannot tell the colours apart still sees it.
constexpr int SELECTED_MARK_X = 3;
const char* const SELECTED_MARK = ">";
constexpr int ITEM_HEIGHT = 10;
constexpr int GLYPH_WIDTH = 6;
// An empty row after the screenshot item, after "Help" and after "Save config".
constexpr int ITEM_ROW_Y[MENU_ITEM_COUNT] = {15, 25, 35, 45, 55, 75, 95, 105, 115, 125, 145};
// The first five items show their value, each padded to its own width.
constexpr int VALUE_ITEMS = 5;
constexpr int VALUE_WIDTH[VALUE_ITEMS] = {15, 8, 4, 4, 4};
constexpr int VALUE_BUFFER = 32;
constexpr int MESSAGE_X = 140;
constexpr int MESSAGE_Y = 100;
// A held button repeats, and the idle menu redraws, once this much time has passed.
constexpr uint32_t REPEAT_US = 150000;

// The mask and time of the last input taken, set afresh at every opening.
InputPacing pacing{};

// What an opening of the menu acts on: the live game and the settings it plays by.
GameState* menu_game = nullptr;
Settings* menu_active = nullptr;

// STAY keeps the menu open; the others leave it, with the result options_menu returns.
enum class After { STAY, LEAVE, LEAVE_FOR_SCREENSHOT, EXIT };

void apply_edits() { apply_menu_settings(menu_settings, menu_active, menu_game); }

Color item_colour(int item) {
  if (item == menu_selected) return map_color(0, 255, 255);
  if (item == MENU_ITEM_EXIT) return map_color(255, 0, 0);
  if (item == MENU_ITEM_HELP) return map_color(0, 255, 0);
  return map_color(192, 192, 192);
}

void format_value(int item, char* text) {
  switch (item) {
    case MENU_ITEM_GAME_MODE:
      std::snprintf(text, VALUE_BUFFER, "%s", game_mode_label(menu_settings.game_mode));
      break;
    case MENU_ITEM_GAME_RULES:
      std::snprintf(text, VALUE_BUFFER, "%s",
                    menu_settings.game_rules == RULES_AWARI ? "Awari" : "Bantoro");
      break;
    case MENU_ITEM_INIT_STONES:
      std::snprintf(text, VALUE_BUFFER, "%d", static_cast<int>(menu_settings.init_stones));
      break;
    case MENU_ITEM_LEVEL:
      std::snprintf(text, VALUE_BUFFER, "%d", static_cast<int>(menu_settings.level));
      break;
    default:
      std::snprintf(text, VALUE_BUFFER, "%d",
                    static_cast<int>(
                        next_screenshot_number(*menu_files.storage, menu_files.next_screenshot)));
      break;
  }
  pad_with_spaces(text, VALUE_WIDTH[item]);
}

// Runs item `item` with direction `direction` (above 0 up, else down; action items ignore it).
After activate_item(int item, int direction) {
  switch (item) {
    case MENU_ITEM_GAME_MODE:
      step_game_mode(&menu_settings, direction);
      return After::STAY;
    case MENU_ITEM_GAME_RULES:
      toggle_game_rules(&menu_settings);
      return After::STAY;
    case MENU_ITEM_INIT_STONES:
      step_init_stones(&menu_settings, direction);
      return After::STAY;
    case MENU_ITEM_LEVEL:
      step_level(&menu_settings, direction);
      return After::STAY;
    case MENU_ITEM_SCREENSHOT:
      // The main loop takes the picture once the board is back on the screen.
      apply_edits();
      return After::LEAVE_FOR_SCREENSHOT;
    case MENU_ITEM_HELP:
      show_help(menu_files);
      // The buttons that opened the help were released inside it.
      pacing.last_buttons = 0;
      return After::STAY;
    case MENU_ITEM_NEW_GAME:
      menu_new_game(menu_settings, menu_active, menu_game);
      apply_edits();
      return After::LEAVE;
    case MENU_ITEM_RESIGN:
      resign_game(menu_game);
      apply_edits();
      return After::LEAVE;
    case MENU_ITEM_BACK:
      apply_edits();
      return After::LEAVE;
    case MENU_ITEM_SAVE_CONFIG:
      apply_edits();
      show_save_result(save_settings(*menu_files.storage, *menu_active));
      return After::STAY;
    case MENU_ITEM_EXIT:
      return confirm_exit() ? After::EXIT : After::STAY;
    default:
      return After::STAY;
  }
}

// A touch on an item selects it; a tap also runs it, with the half of the label as direction.
// Returns 1 when the touch was a tap that ran an item, and sets *after.
int handle_touch(const InputEvent& ev, After* after) {
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    const int side = item_hit_test(&menu_items[i], &ev);
    if (side == 0) continue;
    menu_selected = i;
    if ((ev.touch & TOUCH_TAP) == 0) return 0;
    *after = activate_item(i, side);
    return 1;
  }
  return 0;
}

After handle_buttons(uint32_t buttons) {
  if (buttons == BTN_RIGHT) return activate_item(menu_selected, 1);
  if (buttons == BTN_LEFT) return activate_item(menu_selected, -1);
  if (buttons == BTN_B || buttons == BTN_X) return activate_item(menu_selected, 0);
  if (buttons & BTN_UP) {
    menu_selected = menu_selected <= 0 ? MENU_ITEM_COUNT - 1 : menu_selected - 1;
  } else if (buttons & BTN_DOWN) {
    menu_selected = menu_selected >= MENU_ITEM_COUNT - 1 ? 0 : menu_selected + 1;
  } else if (buttons & BTN_A) {
    return After::LEAVE;
  } else if (buttons & BTN_START) {
    apply_edits();
    return After::LEAVE;
  }
  return After::STAY;
}

// Two black frames. The screen is a single software surface, so the second one shows nothing
// new; it stays so that leaving the menu presents the frames it always has.
void leave_menu() {
  drain_input();
  fill_screen(map_color(0, 0, 0));
  present_screen();
  fill_screen(map_color(0, 0, 0));
  present_screen();
}

}  // namespace

int options_menu(GameState* game, Settings* active, const MenuFiles& files) {
  menu_game = game;
  menu_active = active;
  menu_files = files;
  // The START that opened the menu must not act in it.
  drain_input();
  menu_settings = *active;
  pacing = InputPacing{};
  After after = After::STAY;
  while (after == After::STAY) {
    draw_options_menu();
    present_screen();
    InputEvent ev;
    take_paced_input(&ev, &pacing, REPEAT_US);
    if (ev.touch != 0) {
      After touched = After::STAY;
      if (handle_touch(ev, &touched)) {
        after = touched;
        continue;
      }
    }
    after = handle_buttons(ev.buttons);
  }
  // A confirmed exit ends the program at once, with the prompt still on the screen.
  if (after == After::EXIT) return MENU_RESULT_EXIT;
  leave_menu();
  return after == After::LEAVE_FOR_SCREENSHOT ? MENU_RESULT_SCREENSHOT : MENU_RESULT_BACK;
}

void draw_options_menu() {
  show_background_image(*menu_files.storage);
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    const int y = ITEM_ROW_Y[i];
    const Color colour = item_colour(i);
    draw_text_over_image(ITEM_X, y, menu_items[i].label, colour);
    if (i == menu_selected) draw_text_over_image(SELECTED_MARK_X, y, SELECTED_MARK, colour);
    set_item_hit_box(&menu_items[i], ITEM_X, y, ITEM_HEIGHT);
    if (i < VALUE_ITEMS) {
      char value[VALUE_BUFFER];
      format_value(i, value);
      draw_text_over_image(VALUE_X, y, value, colour);
    }
  }
}

void set_item_hit_box(MenuItem* item, int x, int y, int height) {
  item->hit_x1 = x;
  item->hit_x2 = x + GLYPH_WIDTH * static_cast<int>(std::strlen(item->label)) + 12;
  item->hit_y1 = y + 1;
  item->hit_y2 = y + height - 2;
}

int item_hit_test(const MenuItem* item, const InputEvent* ev) {
  const int x = ev->touch_x;
  const int y = ev->touch_y;
  if (x < item->hit_x1 || x > item->hit_x2 || y < item->hit_y1 || y > item->hit_y2) return 0;
  return x <= (item->hit_x1 + item->hit_x2) / 2 ? -1 : 1;
}

void pad_with_spaces(char* text, int width) {
  int length = static_cast<int>(std::strlen(text));
  while (length < width) text[length++] = ' ';
  text[width] = '\0';
}

void show_save_result(int result) {
  draw_options_menu();
  if (result == 0) {
    draw_text_over_image(MESSAGE_X, MESSAGE_Y, "File saved !", map_color(255, 255, 0));
  } else {
    draw_text_over_image(MESSAGE_X, MESSAGE_Y, "Can't save file !", map_color(255, 0, 0));
  }
  present_screen();
  platform_sleep_s(1);
}

int confirm_exit() {
  draw_options_menu();
  draw_text_over_image(MESSAGE_X, MESSAGE_Y, "press X to confirm !", map_color(255, 0, 0));
  present_screen();
  drain_input();
  InputEvent ev;
  wait_input(&ev);
  if (ev.buttons & BTN_X) return 1;
  drain_input();
  return 0;
}

void reset_options_menu_state() {
  menu_selected = MENU_ITEM_BACK;
  menu_settings = DEFAULT_SETTINGS;
  menu_files = MenuFiles{};
  menu_game = nullptr;
  menu_active = nullptr;
  pacing = InputPacing{};
}
