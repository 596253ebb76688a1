// Feeds arbitrary bytes to the help reader as the text of "./help.txt", in memory: whatever the
// file holds, the reader must not crash, must cut the lines exactly as reading the file with
// fgets does, and must leave no line longer than a row buffer or holding its line end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screens/help_text.h"

namespace {

// Few lines, so that inputs longer than the cache are common.
constexpr int MAX_LINES = 64;

// The same bytes through fgets, as the game reads its file; the stream lives in memory.
int read_like_the_file(const uint8_t* data, size_t size, char lines[][HELP_READ_BUFFER]) {
  if (size == 0) return 0;
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (stream == nullptr) std::abort();
  int count = 0;
  while (count < MAX_LINES && std::fgets(lines[count], HELP_READ_BUFFER, stream) != nullptr) {
    cut_help_line_end(lines[count]);
    ++count;
  }
  std::fclose(stream);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* lines[MAX_LINES];
  const int count = parse_help_text(reinterpret_cast<const char*>(data), size, lines, MAX_LINES);
  static char expected[MAX_LINES][HELP_READ_BUFFER];
  const int expected_count = read_like_the_file(data, size, expected);
  if (count != expected_count) std::abort();
  for (int i = 0; i < count; ++i) {
    if (std::strlen(lines[i]) > HELP_READ_BUFFER - 1) std::abort();
    if (std::strpbrk(lines[i], "\r\n") != nullptr) std::abort();
    if (std::strcmp(lines[i], expected[i]) != 0) std::abort();
    free_help_line(lines[i]);
  }
  return 0;
}
