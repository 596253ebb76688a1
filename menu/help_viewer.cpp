// The help pager: the help text read once into a cache of lines, shown 24 rows of 53 bytes at a
// time in cyan over the help picture, moved by the stick and by touch.
#include "menu/help_viewer.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "display/pictures.h"
#include "input/input.h"
#include "menu/help_text.h"
#include "menu/options_menu.h"

namespace {

constexpr const char* MISSING_TEXT = "no help file found !";
constexpr int ROW_HEIGHT = 10;
// Touch bands: a finger held on the top or bottom band scrolls by lines; swipes count only
// when they end between the bands.
constexpr int TOP_BAND_LAST_Y = 19;
constexpr int BOTTOM_BAND_FIRST_Y = 221;
// A held direction repeats, and the idle page redraws, once this much time has passed.
constexpr uint32_t REPEAT_US = 150000;

const char* help_lines[HELP_MAX_LINES];
// -1 until the file is first read; 0 for an empty file, which is read again at every opening.
int line_count = -1;
int top_line = 0;

InputPacing pacing{};

void forget_lines() {
  for (int i = 0; i < line_count; ++i) {
    free_help_line(help_lines[i]);
    help_lines[i] = nullptr;
  }
  line_count = 0;
}

// The help file, when it is one: a folder of that name opens too, and would show a blank page
// where the player should read that there is no help.
FILE* open_help_file(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (file == nullptr) return nullptr;
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

void load_help_file(const char* path) {
  top_line = 0;
  FILE* file = open_help_file(path);
  if (file == nullptr) {
    help_lines[0] = copy_help_line(MISSING_TEXT);
    line_count = 1;
    return;
  }
  line_count = 0;
  char buffer[HELP_READ_BUFFER];
  while (line_count < HELP_MAX_LINES && std::fgets(buffer, sizeof buffer, file) != nullptr) {
    cut_help_line_end(buffer);
    help_lines[line_count++] = copy_help_line(buffer);
  }
  std::fclose(file);
}

void draw_page(const Storage& storage) {
  show_help_image(storage);
  const Color cyan = map_color(0, 255, 255);
  for (int r = 0; r < HELP_ROWS; ++r) {
    const int line = top_line + r;
    const char* text = line < line_count ? help_lines[line] : EMPTY_HELP_LINE;
    char row[HELP_COLUMNS + 1];
    std::strncpy(row, text, HELP_COLUMNS);
    row[HELP_COLUMNS] = '\0';
    pad_with_spaces(row, HELP_COLUMNS);
    draw_text_over_image(0, r * ROW_HEIGHT, row, cyan);
  }
  present_screen();
}

void line_up() {
  if (top_line > 0) --top_line;
}

// The last line may scroll up to the top row.
void line_down() {
  if (top_line + 1 < line_count) ++top_line;
}

void page_back() { top_line = top_line > HELP_ROWS ? top_line - HELP_ROWS : 0; }

void page_forward() {
  if (top_line + HELP_ROWS + 1 < line_count) top_line += HELP_ROWS;
}

bool is_between_bands(int y) { return y > TOP_BAND_LAST_Y && y < BOTTOM_BAND_FIRST_Y; }

// Acts on one taken input by the first rule that matches; 1 when it was START.
int act_on(const InputEvent& ev) {
  const bool held = (ev.touch & TOUCH_HELD) != 0;
  if (held && ev.touch_y >= BOTTOM_BAND_FIRST_Y) {
    line_down();
  } else if (held && ev.touch_y <= TOP_BAND_LAST_Y) {
    line_up();
  } else if (is_between_bands(ev.touch_y) && (ev.touch & (TOUCH_SWIPE_UP | TOUCH_SWIPE_LEFT))) {
    page_back();
  } else if (is_between_bands(ev.touch_y) && (ev.touch & (TOUCH_SWIPE_DOWN | TOUCH_SWIPE_RIGHT))) {
    page_forward();
  } else if (ev.buttons & BTN_START) {
    return 1;
  } else if (ev.buttons & BTN_UP) {
    line_up();
  } else if (ev.buttons & BTN_DOWN) {
    line_down();
  } else if (ev.buttons & BTN_LEFT) {
    page_back();
  } else if (ev.buttons & BTN_RIGHT) {
    page_forward();
  }
  return 0;
}

}  // namespace

void show_help(const MenuFiles& files) {
  drain_input();
  if (line_count <= 0) load_help_file(files.help_path);
  pacing = InputPacing{};
  for (;;) {
    draw_page(*files.storage);
    InputEvent ev;
    take_paced_input(&ev, &pacing, REPEAT_US);
    if (act_on(ev)) break;
  }
  drain_input();
}

int help_line_count() { return line_count; }

int help_top_line() { return top_line; }

const char* help_line(int index) {
  if (index < 0 || index >= line_count) return nullptr;
  return help_lines[index];
}

void reset_help_viewer_state() {
  forget_lines();
  line_count = -1;
  top_line = 0;
  pacing = InputPacing{};
}
