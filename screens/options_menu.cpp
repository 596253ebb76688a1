// The options menu: sixteen rows over the background picture, driven by the stick, the buttons
// and taps, and drawn again whole whenever an input changes what it shows.
#include "screens/options_menu.h"

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "platform/platform.h"
#include "screens/exit_prompt.h"
#include "screens/help_viewer.h"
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

void apply_edits(const MenuContext& c) { apply_menu_settings(c.menu->edited, c.active, c.game); }

// The items whose value the stick steps.
bool is_value_item(int item) { return item < MENU_ITEM_SCREENSHOT; }

Colour item_colour(const OptionsMenu& menu, int item) {
  if (item == menu.selected) return map_colour(0, 255, 255);
  if (item == MENU_ITEM_EXIT) return map_colour(255, 0, 0);
  if (item == MENU_ITEM_HELP) return map_colour(0, 255, 0);
  return map_colour(192, 192, 192);
}

}  // namespace

void format_menu_value(const MenuContext& c, int item, char* text) {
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
        // Master without its tables plays the last seeds by search alone: said where the level
        // is chosen, not only in stderr.txt.
        const bool has_tables = c.has_master_tables[rules_index(edited.game_rules)];
        std::snprintf(text, VALUE_BUFFER, "%s",
                      has_tables ? "Master" : "Master (no endgame tables)");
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
  // A value longer than its column ("Master (no endgame tables)") is shown whole.
  const int length = static_cast<int>(std::strlen(text));
  pad_with_spaces(text, length > VALUE_WIDTH[item] ? length : VALUE_WIDTH[item]);
}

namespace {

ScreenAnswer changed_if(bool changed) {
  ScreenAnswer answer;
  answer.changed = changed;
  return answer;
}

}  // namespace

MenuScreen::MenuScreen(const MenuContext& context)
    // The help's path is the menu's own copy: the context handed in may be a temporary.
    : context_(context), help_(context_.help, context_.storage, context_.help_path) {
  context_.menu->edited = *context_.active;
}

void MenuScreen::tick() {
  if (context_.tick != nullptr) context_.tick(context_.tick_context, context_.menu->edited.sound);
}

ScreenAnswer MenuScreen::leave(MenuResult result) {
  result_ = result;
  ScreenAnswer answer;
  answer.closed = true;
  return answer;
}

ScreenAnswer MenuScreen::activate_item(int item, int direction) {
  const MenuContext& c = context_;
  Settings* edited = &c.menu->edited;
  ScreenAnswer answer;
  switch (item) {
    case MENU_ITEM_GAME_MODE:
      step_game_mode(edited, direction);
      return changed_if(true);
    case MENU_ITEM_GAME_RULES:
      toggle_game_rules(edited);
      return changed_if(true);
    case MENU_ITEM_INIT_STONES:
      step_init_stones(edited, direction);
      return changed_if(true);
    case MENU_ITEM_LEVEL:
      step_level(edited, direction);
      return changed_if(true);
    case MENU_ITEM_PACE:
      step_pace(edited, direction);
      return changed_if(true);
    case MENU_ITEM_SOUND:
      step_sound(edited, direction);
      return changed_if(true);
    case MENU_ITEM_SCREENSHOT:
      // The app takes the picture once the board is back on the screen.
      apply_edits(c);
      return leave(MenuResult::SCREENSHOT);
    case MENU_ITEM_HELP:
      help_.open();
      answer.opened = &help_;
      return answer;
    case MENU_ITEM_ANALYSIS:
      // The app rates the pits once the board is back, at the level just applied.
      apply_edits(c);
      return leave(MenuResult::ANALYSIS);
    case MENU_ITEM_REVIEW:
    case MENU_ITEM_TALLY:
      if (c.open_page != nullptr) answer.opened = c.open_page(c.page_owner, item);
      return answer;
    case MENU_ITEM_NEW_GAME:
      apply_edits(c);
      start_new_game(*c.active, c.game);
      return leave(MenuResult::BACK);
    case MENU_ITEM_RESIGN:
      resign_game(c.game, resigning_side(*c.game, c.active->game_mode));
      apply_edits(c);
      return leave(MenuResult::BACK);
    case MENU_ITEM_BACK:
      apply_edits(c);
      return leave(MenuResult::BACK);
    case MENU_ITEM_SAVE_CONFIG:
      apply_edits(c);
      is_saved_ = save_settings(*c.storage, *c.active);
      is_save_said_ = true;
      return changed_if(true);
    case MENU_ITEM_EXIT:
      exit_question_.open(c.controls);
      answer.opened = &exit_question_;
      return answer;
    default:
      return answer;
  }
}

ScreenAnswer MenuScreen::take_closed(Screen* opened) {
  // A confirmed exit ends the program at once, with the question still on the screen.
  if (opened == &exit_question_ && exit_question_.is_confirmed()) {
    drains_buttons = false;
    return leave(MenuResult::EXIT);
  }
  return changed_if(true);
}

// A touch on an item selects it; a tap also runs it, with the half of the label as direction
// (*tapped then set).
ScreenAnswer MenuScreen::take_touch(const InputEvent& ev, bool* tapped) {
  OptionsMenu* menu = context_.menu;
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    const int side = item_hit_test(&menu->items[i], &ev);
    if (side == 0) continue;
    const bool moved = menu->selected != i;
    if (moved) tick();
    menu->selected = i;
    if ((ev.touch & TOUCH_TAP) == 0) return changed_if(moved);
    *tapped = true;
    ScreenAnswer answer = activate_item(i, side);
    if (!answer.closed && answer.opened == nullptr && is_value_item(i)) tick();
    answer.changed = answer.changed || moved;
    return answer;
  }
  return ScreenAnswer{};
}

ScreenAnswer MenuScreen::take_buttons(uint32_t buttons) {
  int32_t& selected = context_.menu->selected;
  if (buttons == BTN_RIGHT || buttons == BTN_LEFT) {
    ScreenAnswer answer = activate_item(selected, buttons == BTN_RIGHT ? 1 : -1);
    if (!answer.closed && answer.opened == nullptr && is_value_item(selected)) tick();
    return answer;
  }
  if (buttons == BTN_B || buttons == BTN_X) return activate_item(selected, 0);
  if (buttons & BTN_UP) {
    selected = selected <= 0 ? MENU_ITEM_COUNT - 1 : selected - 1;
    tick();
    return changed_if(true);
  }
  if (buttons & BTN_DOWN) {
    selected = selected >= MENU_ITEM_COUNT - 1 ? 0 : selected + 1;
    tick();
    return changed_if(true);
  }
  if (buttons & BTN_A) return leave(MenuResult::BACK);
  if (buttons & BTN_START) {
    apply_edits(context_);
    return leave(MenuResult::BACK);
  }
  return ScreenAnswer{};
}

ScreenAnswer MenuScreen::take_input(const InputEvent& ev) {
  // What "Save config" said stays until the player does something.
  const bool was_said = is_save_said_;
  is_save_said_ = false;
  bool tapped = false;
  ScreenAnswer answer;
  if (ev.touch != 0) answer = take_touch(ev, &tapped);
  if (!tapped) {
    const bool selected_by_touch = answer.changed;
    answer = take_buttons(ev.buttons);
    answer.changed = answer.changed || selected_by_touch;
  }
  if (!answer.changed && !answer.closed && answer.opened == nullptr) is_save_said_ = was_said;
  return answer;
}

void MenuScreen::draw() {
  if (is_save_said_) {
    draw_save_result(context_, is_saved_);
  } else {
    draw_options_menu(context_);
  }
}

void draw_options_menu(const MenuContext& c) {
  OptionsMenu* menu = c.menu;
  show_background_picture(&menu->background, *c.storage);
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    const int y = ITEM_ROW_Y[i];
    const Colour colour = item_colour(*menu, i);
    draw_text_over_picture(menu->background, ITEM_X, y, menu->items[i].label, colour);
    if (i == menu->selected) {
      draw_text_over_picture(menu->background, SELECTED_MARK_X, y, SELECTED_MARK, colour);
    }
    set_item_hit_box(&menu->items[i], ITEM_X, y, ITEM_HEIGHT);
    if (i < VALUE_ITEMS) {
      char value[VALUE_BUFFER];
      format_menu_value(c, i, value);
      draw_text_over_picture(menu->background, VALUE_X, y, value, colour);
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

void draw_save_result(const MenuContext& c, bool saved) {
  draw_options_menu(c);
  if (saved) {
    draw_text_over_picture(c.menu->background, MESSAGE_X, MESSAGE_Y, "File saved !",
                           map_colour(255, 255, 0));
  } else {
    draw_text_over_picture(c.menu->background, MESSAGE_X, MESSAGE_Y, "Can't save file !",
                           map_colour(255, 0, 0));
  }
}
