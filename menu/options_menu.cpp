// The options menu: sixteen rows over the background picture, driven by the stick, the buttons
// and taps, and redrawn whole at every input it takes.
#include "menu/options_menu.h"

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "menu/exit_prompt.h"
#include "menu/help_viewer.h"
#include "platform/platform.h"
#include "settings/settings.h"

const char* const MENU_LABELS[MENU_ITEM_COUNT] = {
    "Game mode       : ",
    "Game rules      : ",
    "Initial stones  : ",
    "Level           : ",
    "Pace            : ",
    "Sound           : ",
    "Save Screenshot : ",
    "Help",
    "Analysis",
    "Last game",
    "Tally",
    "New game",
    "Resign game",
    "Back to game",
    "Save config",
    "Exit",
};

namespace {

constexpr int ITEM_X = 10;
constexpr int VALUE_X = 130;
// The selected row is told by an arrow in the margin as well as by its colour, so a player who
// cannot tell the colours apart still sees it.
constexpr int SELECTED_MARK_X = 3;
const char* const SELECTED_MARK = ">";
constexpr int ITEM_HEIGHT = 10;
constexpr int GLYPH_WIDTH = 6;
// An empty row after "Tally" and after "Save config".
constexpr int ITEM_ROW_Y[MENU_ITEM_COUNT] = {15, 25,  35,  45,  55,  65,  75,  85,
                                             95, 105, 115, 135, 145, 155, 165, 185};
// The first seven items show their value, each padded to its own width.
constexpr int VALUE_ITEMS = 7;
constexpr int VALUE_WIDTH[VALUE_ITEMS] = {15, 8, 4, 6, 7, 3, 4};
constexpr int VALUE_BUFFER = 32;
constexpr int MESSAGE_X = 140;
constexpr int MESSAGE_Y = 100;
// A held button repeats, and the idle menu redraws, once this much time has passed.
constexpr uint32_t REPEAT_US = 150000;

// STAY keeps the menu open; the others leave it, with the result options_menu returns.
enum class After { STAY, LEAVE, LEAVE_FOR_SCREENSHOT, LEAVE_FOR_ANALYSIS, EXIT };

void apply_edits(const MenuContext& c) { apply_menu_settings(c.menu->edited, c.active, c.game); }

void tick(const MenuContext& c) {
  if (c.tick != nullptr) c.tick(c.tick_context, c.menu->edited.sound);
}

// The items whose value the stick steps.
bool is_value_item(int item) { return item < MENU_ITEM_SCREENSHOT; }

Colour item_colour(const OptionsMenu& menu, int item) {
  if (item == menu.selected) return map_colour(0, 255, 255);
  if (item == MENU_ITEM_EXIT) return map_colour(255, 0, 0);
  if (item == MENU_ITEM_HELP) return map_colour(0, 255, 0);
  return map_colour(192, 192, 192);
}

void format_value(const MenuContext& c, int item, char* text) {
  const Settings& edited = c.menu->edited;
  switch (item) {
    case MENU_ITEM_GAME_MODE:
      std::snprintf(text, VALUE_BUFFER, "%s", game_mode_label(edited.game_mode));
      break;
    case MENU_ITEM_GAME_RULES:
      std::snprintf(text, VALUE_BUFFER, "%s",
                    edited.game_rules == Rules::AWARI ? "Awari" : "Bantoro");
      break;
    case MENU_ITEM_INIT_STONES:
      std::snprintf(text, VALUE_BUFFER, "%d", static_cast<int>(edited.init_stones));
      break;
    case MENU_ITEM_LEVEL:
      if (edited.level == MASTER_LEVEL) {
        std::snprintf(text, VALUE_BUFFER, "Master");
      } else {
        std::snprintf(text, VALUE_BUFFER, "%d", static_cast<int>(edited.level));
      }
      break;
    case MENU_ITEM_PACE:
      std::snprintf(text, VALUE_BUFFER, "%s", pace_label(edited.pace));
      break;
    case MENU_ITEM_SOUND:
      std::snprintf(text, VALUE_BUFFER, "%s", sound_label(edited.sound));
      break;
    default:
      std::snprintf(text, VALUE_BUFFER, "%d",
                    static_cast<int>(next_screenshot_number(*c.storage, c.next_screenshot)));
      break;
  }
  pad_with_spaces(text, VALUE_WIDTH[item]);
}

// Runs item `item` with direction `direction` (above 0 up, else down; action items ignore it).
After activate_item(const MenuContext& c, int item, int direction) {
  Settings* edited = &c.menu->edited;
  switch (item) {
    case MENU_ITEM_GAME_MODE:
      step_game_mode(edited, direction);
      return After::STAY;
    case MENU_ITEM_GAME_RULES:
      toggle_game_rules(edited);
      return After::STAY;
    case MENU_ITEM_INIT_STONES:
      step_init_stones(edited, direction);
      return After::STAY;
    case MENU_ITEM_LEVEL:
      step_level(edited, direction);
      return After::STAY;
    case MENU_ITEM_PACE:
      step_pace(edited, direction);
      return After::STAY;
    case MENU_ITEM_SOUND:
      step_sound(edited, direction);
      return After::STAY;
    case MENU_ITEM_SCREENSHOT:
      // The main loop takes the picture once the board is back on the screen.
      apply_edits(c);
      return After::LEAVE_FOR_SCREENSHOT;
    case MENU_ITEM_HELP:
      show_help(c.help, c.input, *c.storage, c.help_path);
      // The buttons that opened the help were released inside it.
      c.menu->pacing.last_buttons = 0;
      return After::STAY;
    case MENU_ITEM_ANALYSIS:
      // The main loop rates the pits once the board is back, at the level just applied.
      apply_edits(c);
      return After::LEAVE_FOR_ANALYSIS;
    case MENU_ITEM_REVIEW:
    case MENU_ITEM_TALLY:
      if (c.open_page != nullptr) c.open_page(c.page_owner, item);
      // The buttons that left the page were released on it.
      c.menu->pacing.last_buttons = 0;
      drain_input(c.input);
      return After::STAY;
    case MENU_ITEM_NEW_GAME:
      apply_edits(c);
      start_new_game(*c.active, c.game);
      return After::LEAVE;
    case MENU_ITEM_RESIGN:
      resign_game(c.game, resigning_side(*c.game, c.active->game_mode));
      apply_edits(c);
      return After::LEAVE;
    case MENU_ITEM_BACK:
      apply_edits(c);
      return After::LEAVE;
    case MENU_ITEM_SAVE_CONFIG:
      apply_edits(c);
      show_save_result(c, save_settings(*c.storage, *c.active));
      return After::STAY;
    case MENU_ITEM_EXIT:
      draw_options_menu(c);
      return confirm_exit(c.controls, c.input) ? After::EXIT : After::STAY;
    default:
      return After::STAY;
  }
}

// A touch on an item selects it; a tap also runs it, with the half of the label as direction.
// Returns true when the touch was a tap that ran an item, and sets *after.
bool handle_touch(const MenuContext& c, const InputEvent& ev, After* after) {
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    const int side = item_hit_test(&c.menu->items[i], &ev);
    if (side == 0) continue;
    if (c.menu->selected != i) tick(c);
    c.menu->selected = i;
    if ((ev.touch & TOUCH_TAP) == 0) return false;
    *after = activate_item(c, i, side);
    if (*after == After::STAY && is_value_item(i)) tick(c);
    return true;
  }
  return false;
}

After handle_buttons(const MenuContext& c, uint32_t buttons) {
  int32_t& selected = c.menu->selected;
  if (buttons == BTN_RIGHT || buttons == BTN_LEFT) {
    const After after = activate_item(c, selected, buttons == BTN_RIGHT ? 1 : -1);
    if (after == After::STAY && is_value_item(selected)) tick(c);
    return after;
  }
  if (buttons == BTN_B || buttons == BTN_X) return activate_item(c, selected, 0);
  if (buttons & BTN_UP) {
    selected = selected <= 0 ? MENU_ITEM_COUNT - 1 : selected - 1;
    tick(c);
  } else if (buttons & BTN_DOWN) {
    selected = selected >= MENU_ITEM_COUNT - 1 ? 0 : selected + 1;
    tick(c);
  } else if (buttons & BTN_A) {
    return After::LEAVE;
  } else if (buttons & BTN_START) {
    apply_edits(c);
    return After::LEAVE;
  }
  return After::STAY;
}

// Two black frames. The screen is a single software surface, so the second one shows nothing
// new; it stays so that leaving the menu presents the frames it always has.
void leave_menu(InputPoller* input) {
  drain_input(input);
  fill_screen(map_colour(0, 0, 0));
  present_screen();
  fill_screen(map_colour(0, 0, 0));
  present_screen();
}

}  // namespace

int options_menu(const MenuContext& c) {
  OptionsMenu* menu = c.menu;
  // The START that opened the menu must not act in it.
  drain_input(c.input);
  menu->edited = *c.active;
  menu->pacing = InputPacing{};
  After after = After::STAY;
  while (after == After::STAY) {
    draw_options_menu(c);
    present_screen();
    InputEvent ev;
    take_paced_input(c.input, &ev, &menu->pacing, REPEAT_US);
    if (ev.touch != 0) {
      After touched = After::STAY;
      if (handle_touch(c, ev, &touched)) {
        after = touched;
        continue;
      }
    }
    after = handle_buttons(c, ev.buttons);
  }
  // A confirmed exit ends the program at once, with the prompt still on the screen.
  if (after == After::EXIT) return MENU_RESULT_EXIT;
  leave_menu(c.input);
  if (after == After::LEAVE_FOR_SCREENSHOT) return MENU_RESULT_SCREENSHOT;
  return after == After::LEAVE_FOR_ANALYSIS ? MENU_RESULT_ANALYSIS : MENU_RESULT_BACK;
}

void draw_options_menu(const MenuContext& c) {
  OptionsMenu* menu = c.menu;
  show_background_picture(&menu->background, *c.storage);
  const SDL_Surface* backdrop = text_backdrop(&menu->background);
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    const int y = ITEM_ROW_Y[i];
    const Colour colour = item_colour(*menu, i);
    draw_text_over_image(backdrop, ITEM_X, y, menu->items[i].label, colour);
    if (i == menu->selected) {
      draw_text_over_image(backdrop, SELECTED_MARK_X, y, SELECTED_MARK, colour);
    }
    set_item_hit_box(&menu->items[i], ITEM_X, y, ITEM_HEIGHT);
    if (i < VALUE_ITEMS) {
      char value[VALUE_BUFFER];
      format_value(c, i, value);
      draw_text_over_image(backdrop, VALUE_X, y, value, colour);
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

void show_save_result(const MenuContext& c, bool saved) {
  draw_save_result(c, saved);
  present_screen();
  platform_sleep_s(1);
}

void draw_save_result(const MenuContext& c, bool saved) {
  draw_options_menu(c);
  const SDL_Surface* backdrop = text_backdrop(&c.menu->background);
  if (saved) {
    draw_text_over_image(backdrop, MESSAGE_X, MESSAGE_Y, "File saved !", map_colour(255, 255, 0));
  } else {
    draw_text_over_image(backdrop, MESSAGE_X, MESSAGE_Y, "Can't save file !",
                         map_colour(255, 0, 0));
  }
}
