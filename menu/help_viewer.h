// The help pager: the help text read once into a cache of lines and shown 24 lines of 53 bytes
// at a time in cyan over the help picture, paged by the stick and by touch.
#pragma once

struct MenuFiles;

constexpr int HELP_MAX_LINES = 4096;
constexpr int HELP_ROWS = 24;
constexpr int HELP_COLUMNS = 53;

// Runs the pager on the help text and picture the menu was handed until START; reopens on the
// page where it was left.
void show_help(const MenuFiles& files);

// What the pager holds, for tests: the cached line count (-1 before the first reading), the line
// on the top row, and cached line `index` (null outside the cache).
int help_line_count();
int help_top_line();
const char* help_line(int index);
// Forgets the cache and the page, as at program start.
void reset_help_viewer_state();
