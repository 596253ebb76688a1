// The help pager: the help text read once into a cache of lines and shown 23 lines of 52 bytes at
// a time over the help picture, a little in from its left edge, headings in their own colour and
// the page's number on the row under them; paged by the stick and by touch.
#pragma once

#include <cstddef>

#include "display/pictures.h"
#include "input/input.h"
#include "screens/screen.h"

struct Storage;

constexpr int HELP_MAX_LINES = 4096;
// The text's rows; the screen's last row holds the page number.
constexpr int HELP_ROWS = 23;
constexpr int HELP_COLUMNS = 52;
// The text's left margin in pixels: 52 columns of 6 then leave as much on the right.
constexpr int HELP_MARGIN_X = 4;
constexpr int HELP_FOOTER_Y = HELP_ROWS * 10;

// What the pager keeps between two openings: the cached lines, the line on the top row and its
// picture.
struct HelpPager {
  const char* lines[HELP_MAX_LINES] = {};
  // -1 until the file is first read; 0 for an empty file, which is read again at every opening.
  int line_count = -1;
  int top_line = 0;
  FullScreenPicture picture;
};

// The pager as a screen over the help text at `text_path` (read at its first opening) and the
// storage's help picture, until START; it reopens on the page where it was left.
class HelpScreen : public Screen {
 public:
  HelpScreen(HelpPager* help, const Storage* storage, const char* text_path);
  // Ready to be shown: the text read when it has not been yet (or was empty).
  void open();
  void draw() override;
  ScreenAnswer take_input(const InputEvent& ev) override;

 private:
  HelpPager* help_;
  const Storage* storage_;
  const char* text_path_;
};
// Reads the help text at `path` into the cache, from its first line (a missing file is one line
// that says so).
void load_help_file(HelpPager* help, const char* path);
// The page from the top line over the help picture, with its number; does not present.
void draw_help_page(HelpPager* help, const Storage& storage);
// Cached line `index`, null outside the cache.
const char* help_line(const HelpPager& help, int index);
// Whether a line is a heading ("THE BOARD", "FEEDING (BOTH RULES)"): two letters or more, and
// not one of them small.
bool is_help_heading(const char* line);
// "2/6": the page the top line is on, of the pages the text fills (an empty text is one page).
void format_help_page_number(const HelpPager& help, char* text, size_t size);
// Frees the cached lines and the picture; the pager then starts as at program start.
void free_help_pager(HelpPager* help);
