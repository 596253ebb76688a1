// The help pager: the help text read once into a cache of lines, shown 23 rows of 52 bytes at a
// time over the help picture, body text cyan, headings yellow and the page number white under
// them, moved by the stick and by touch.
#include "screens/help_viewer.h"

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "display/pictures.h"
#include "input/input.h"
#include "screens/help_text.h"
#include "storage/open_file.h"

namespace {

constexpr const char* MISSING_TEXT = "no help file found !";
constexpr int ROW_HEIGHT = 10;
// Touch bands: a finger held on the top or bottom band scrolls by lines; swipes count only
// when they end between the bands.
constexpr int TOP_BAND_LAST_Y = 19;
constexpr int BOTTOM_BAND_FIRST_Y = 221;

void forget_lines(HelpPager* help) {
  for (int i = 0; i < help->line_count; ++i) {
    free_help_line(help->lines[i]);
    help->lines[i] = nullptr;
  }
  help->line_count = 0;
}

// The help file, when it is one: a folder of that name would show a blank page where the player
// should read that there is no help, and a named pipe would stop the menu for good.
FILE* open_help_file(const char* path) {
  FILE* file = nullptr;
  return open_regular_file(path, &file) ? file : nullptr;
}

}  // namespace

void load_help_file(HelpPager* help, const char* path) {
  help->top_line = 0;
  FILE* file = open_help_file(path);
  if (file == nullptr) {
    help->lines[0] = copy_help_line(MISSING_TEXT);
    help->line_count = 1;
    return;
  }
  help->line_count = 0;
  char buffer[HELP_READ_BUFFER];
  while (help->line_count < HELP_MAX_LINES && std::fgets(buffer, sizeof buffer, file) != nullptr) {
    cut_help_line_end(buffer);
    help->lines[help->line_count++] = copy_help_line(buffer);
  }
  std::fclose(file);
}

void draw_help_page(HelpPager* help, const Storage& storage) {
  show_help_picture(&help->picture, storage);
  const Colour cyan = map_colour(0, 255, 255);
  const Colour yellow = map_colour(255, 255, 0);
  for (int r = 0; r < HELP_ROWS; ++r) {
    const int line = help->top_line + r;
    const char* text = line < help->line_count ? help->lines[line] : EMPTY_HELP_LINE;
    char row[HELP_COLUMNS + 1];
    std::strncpy(row, text, HELP_COLUMNS);
    row[HELP_COLUMNS] = '\0';
    pad_with_spaces(row, HELP_COLUMNS);
    draw_text_over_picture(help->picture, HELP_MARGIN_X, r * ROW_HEIGHT, row,
                           is_help_heading(text) ? yellow : cyan);
  }
  // The number at the right, where the text's own right margin ends.
  char number[24];
  format_help_page_number(*help, number, sizeof number);
  const int width = static_cast<int>(std::strlen(number)) * GAME_FONT.width;
  draw_text_over_picture(help->picture, HELP_MARGIN_X + HELP_COLUMNS * GAME_FONT.width - width,
                         HELP_FOOTER_Y, number, map_colour(255, 255, 255));
}

namespace {

void line_up(HelpPager* help) {
  if (help->top_line > 0) --help->top_line;
}

// The last line may scroll up to the top row.
void line_down(HelpPager* help) {
  if (help->top_line + 1 < help->line_count) ++help->top_line;
}

void page_back(HelpPager* help) {
  help->top_line = help->top_line > HELP_ROWS ? help->top_line - HELP_ROWS : 0;
}

void page_forward(HelpPager* help) {
  if (help->top_line + HELP_ROWS + 1 < help->line_count) help->top_line += HELP_ROWS;
}

bool is_between_bands(int y) { return y > TOP_BAND_LAST_Y && y < BOTTOM_BAND_FIRST_Y; }

// Acts on one taken input by the first rule that matches; true when it was START.
bool act_on(HelpPager* help, const InputEvent& ev) {
  const bool held = (ev.touch & TOUCH_HELD) != 0;
  if (held && ev.touch_y >= BOTTOM_BAND_FIRST_Y) {
    line_down(help);
  } else if (held && ev.touch_y <= TOP_BAND_LAST_Y) {
    line_up(help);
  } else if (is_between_bands(ev.touch_y) && (ev.touch & (TOUCH_SWIPE_UP | TOUCH_SWIPE_LEFT))) {
    page_back(help);
  } else if (is_between_bands(ev.touch_y) && (ev.touch & (TOUCH_SWIPE_DOWN | TOUCH_SWIPE_RIGHT))) {
    page_forward(help);
  } else if (ev.buttons & BTN_START) {
    return true;
  } else if (ev.buttons & BTN_UP) {
    line_up(help);
  } else if (ev.buttons & BTN_DOWN) {
    line_down(help);
  } else if (ev.buttons & BTN_LEFT) {
    page_back(help);
  } else if (ev.buttons & BTN_RIGHT) {
    page_forward(help);
  }
  return false;
}

}  // namespace

HelpScreen::HelpScreen(HelpPager* help, const Storage* storage, const char* text_path)
    : help_(help), storage_(storage), text_path_(text_path) {}

void HelpScreen::open() {
  if (help_->line_count <= 0) load_help_file(help_, text_path_);
}

void HelpScreen::draw() { draw_help_page(help_, *storage_); }

ScreenAnswer HelpScreen::take_input(const InputEvent& ev) {
  ScreenAnswer answer;
  const int shown_line = help_->top_line;
  if (act_on(help_, ev)) {
    answer.closed = true;
  } else {
    // A step that moves nothing (the stick held at the first or the last line, a button the
    // pager does not use) leaves the page as it is on the screen.
    answer.changed = help_->top_line != shown_line;
  }
  return answer;
}

const char* help_line(const HelpPager& help, int index) {
  if (index < 0 || index >= help.line_count) return nullptr;
  return help.lines[index];
}

bool is_help_heading(const char* line) {
  int letters = 0;
  for (const char* c = line; *c != '\0'; ++c) {
    if (*c >= 'a' && *c <= 'z') return false;
    if (*c >= 'A' && *c <= 'Z') ++letters;
  }
  return letters >= 2;
}

void format_help_page_number(const HelpPager& help, char* text, size_t size) {
  const int count = help.line_count > 0 ? help.line_count : 0;
  const int pages = count == 0 ? 1 : (count + HELP_ROWS - 1) / HELP_ROWS;
  int page = help.top_line / HELP_ROWS + 1;
  if (page > pages) page = pages;
  std::snprintf(text, size, "%d/%d", page, pages);
}

void free_help_pager(HelpPager* help) {
  forget_lines(help);
  free_full_screen_picture(&help->picture);
  help->line_count = -1;
  help->top_line = 0;
}
