// The help text's lines: cut as fgets cuts the file, with the line end removed.
#include "screens/help_text.h"

#include <cstdlib>
#include <cstring>

const char EMPTY_HELP_LINE[] = "";

void cut_help_line_end(char* text) {
  char* end = std::strchr(text, '\n');
  if (end != nullptr) *end = '\0';
  end = std::strchr(text, '\r');
  if (end != nullptr) *end = '\0';
}

const char* copy_help_line(const char* text) {
  const char* copy = strdup(text);
  return copy != nullptr ? copy : EMPTY_HELP_LINE;
}

void free_help_line(const char* line) {
  // The placeholder is a static array, not heap memory, so it is told apart by its address; a
  // copied blank line has its own address and is freed.
  if (line != nullptr && line != EMPTY_HELP_LINE) std::free(const_cast<char*>(line));
}

int parse_help_text(const char* text, size_t length, const char** lines, int max_lines) {
  int count = 0;
  size_t at = 0;
  char buffer[HELP_READ_BUFFER];
  while (at < length && count < max_lines) {
    size_t n = 0;
    // One byte is kept for the terminator, as fgets does: 600 bytes without a line feed become
    // lines of 511 and 89, and a line feed right after 511 bytes yields an extra empty line.
    while (at < length && n < sizeof buffer - 1) {
      const char c = text[at++];
      buffer[n++] = c;
      if (c == '\n') break;
    }
    buffer[n] = '\0';
    cut_help_line_end(buffer);
    lines[count++] = copy_help_line(buffer);
  }
  return count;
}
