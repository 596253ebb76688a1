// The help pager: "./help.txt" read once into a cache of lines and shown 24 lines of 53 bytes at
// a time in cyan over the help picture, paged by the stick and by touch.
#pragma once

constexpr int HELP_MAX_LINES = 4096;
constexpr int HELP_ROWS = 24;
constexpr int HELP_COLUMNS = 53;

// Runs the pager until START; reopens on the page where it was left.
void show_help();
