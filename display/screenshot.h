// Numbered PNG screenshots of the screen, "./scr/screenshot_0.png" to "_9.png" in a cycle.
#pragma once

// The number of the next screenshot file, 0..9.
extern int screenshot_counter;

// Writes the screen to the next numbered file; 0 on success, 1 on failure.
int save_screenshot();
// 0 when the whole file was written; 1 when it could not be opened or written (an incomplete
// file is removed).
int write_screen_png(const char* path);
// For tests: numbering from 0 again, as at program start.
void reset_screenshot_state();
