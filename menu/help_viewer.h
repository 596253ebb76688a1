// The help pager: the help text read once into a cache of lines and shown 23 lines of 52 bytes at
// a time over the help picture, a little in from its left edge, headings in their own colour and
// the page's number on the row under them; paged by the stick and by touch.
#pragma once

#include <cstddef>

#include "display/pictures.h"
#include "input/input.h"

struct Storage;

constexpr int HELP_MAX_LINES = 4096;
// The text's rows; the screen's last row holds the page number.
constexpr int HELP_ROWS = 23;
constexpr int HELP_COLUMNS = 52;
// The text's left margin in pixels: 52 columns of 6 then leave as much on the right.
constexpr int HELP_MARGIN_X = 4;
constexpr int HELP_FOOTER_Y = HELP_ROWS * 10;

// What the pager keeps between two openings: the cached lines, the line on the top row, the
// pacing of its input and its picture.
struct HelpPager {
  const char* lines[HELP_MAX_LINES] = {};
  // -1 until the file is first read; 0 for an empty file, which is read again at every opening.
  int line_count = -1;
  int top_line = 0;
  InputPacing pacing{};
  FullScreenPicture picture;
};

// Runs the pager over the help text at `text_path` (read at the first opening) and the storage's
// help picture until START; reopens on the page where it was left.
void show_help(HelpPager* help, InputPoller* input, const Storage& storage, const char* text_path);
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
