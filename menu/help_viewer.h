// The help pager: the help text read once into a cache of lines and shown 24 lines of 53 bytes at
// a time in cyan over the help picture, paged by the stick and by touch.
#pragma once

#include "display/pictures.h"
#include "input/input.h"

struct Storage;

constexpr int HELP_MAX_LINES = 4096;
constexpr int HELP_ROWS = 24;
constexpr int HELP_COLUMNS = 53;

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
// Cached line `index`, null outside the cache.
const char* help_line(const HelpPager& help, int index);
// Frees the cached lines and the picture; the pager then starts as at program start.
void free_help_pager(HelpPager* help);
