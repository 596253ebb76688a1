// The help text cut into the lines the pager caches, from the file or from memory alike: a line
// ends at its line feed, and a read takes at most 511 bytes, so a longer line becomes several.
#pragma once

#include <cstddef>

// One read of the help file takes at most this many bytes, one less than its buffer.
constexpr int HELP_READ_BUFFER = 512;

// Stands in for a line whose copy could not be had, so no row of a page is ever missing.
extern const char EMPTY_HELP_LINE[];

// Ends the text at its first line feed, then at its first carriage return.
void cut_help_line_end(char* text);
// A heap copy of the text, or EMPTY_HELP_LINE when the memory cannot be had.
const char* copy_help_line(const char* text);
// Frees a line made by copy_help_line.
void free_help_line(const char* line);
// Cuts `length` bytes of text into at most `max_lines` cached lines, each as copy_help_line
// makes it, exactly as reading the same bytes from the file would; the number of lines.
int parse_help_text(const char* text, size_t length, const char** lines, int max_lines);
