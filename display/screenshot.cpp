// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "display/screenshot.h"

#include <cstdlib>

int screenshot_counter = 0;
int screenshot_requested = 0;

int save_screenshot() { std::abort(); }
int write_screen_png(const char*) { std::abort(); }
