// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "menu/options_menu.h"

#include <cstdlib>

MenuItem menu_items[MENU_ITEM_COUNT] = {};
int32_t menu_selected = MENU_ITEM_BACK;

int options_menu() { std::abort(); }
void draw_options_menu() { std::abort(); }
void set_item_hit_box(MenuItem*, int, int, int) { std::abort(); }
int item_hit_test(const MenuItem*, const InputEvent*) { std::abort(); }
void pad_with_spaces(char*, int) { std::abort(); }
void confirm_exit() { std::abort(); }
