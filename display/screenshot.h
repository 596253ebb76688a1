// Numbered PNG screenshots of the screen, "./scr/screenshot_N.png", each a new file: an earlier
// picture, of this run or another, is never written over.
#pragma once

#include <cstddef>

// The lowest number the next screenshot may take; 0 at program start.
extern int screenshot_counter;

// The number the next screenshot will get: the lowest from screenshot_counter on whose file does
// not exist yet (screenshot_counter moves past the taken ones).
int next_screenshot_number();
// Writes the screen to a new file under the next number; 0 on success, when the number is used
// up, and 1 on failure, when it is kept for the next try.
int save_screenshot();
// "./scr/screenshot_%d.png" with `number`.
void format_screenshot_name(char* name, size_t size, int number);
// 0 when the whole file was written to a new file at path; 1 when the name is taken (errno
// EEXIST: nothing was touched), or the file could not be created or written (an incomplete file
// is removed).
int write_screen_png(const char* path);
// For tests: numbering from 0 again, as at program start.
void reset_screenshot_state();
