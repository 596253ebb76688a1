/*
 * Cuts a text held in memory into lines without copying it: the reader's offset moves forward and
 * each line points into the caller's text, which must outlive both. Copying a line out gives the
 * terminated string that string functions need.
 */
#include "records/line_reader.h"

#include <cstring>

namespace {

constexpr unsigned char BYTE_ORDER_MARK[3] = {0xEF, 0xBB, 0xBF};

}  // namespace

LineReader start_reading_lines(const char* text, size_t length) {
  LineReader reader{text, length, 0};
  if (length >= sizeof BYTE_ORDER_MARK &&
      std::memcmp(text, BYTE_ORDER_MARK, sizeof BYTE_ORDER_MARK) == 0) {
    reader.at = sizeof BYTE_ORDER_MARK;
  }
  return reader;
}

bool read_next_line(LineReader* reader, TextLine* line) {
  if (reader->at >= reader->length) return false;
  const char* start = reader->text + reader->at;
  const size_t left = reader->length - reader->at;
  const char* newline = static_cast<const char*>(std::memchr(start, '\n', left));
  size_t length = newline != nullptr ? static_cast<size_t>(newline - start) : left;
  // Moves on before the carriage return is trimmed, so the offset counts raw bytes: "ab\r\n"
  // advances it by 4 while the line's length becomes 2.
  reader->at += newline != nullptr ? length + 1 : length;
  line->has_end = newline != nullptr;
  if (length > 0 && start[length - 1] == '\r') --length;
  line->text = start;
  line->length = length;
  line->has_zero = std::memchr(start, '\0', length) != nullptr;
  return true;
}

bool is_padding_line(const TextLine& line) {
  if (line.length == 0) return true;
  if (line.text[0] != '#') return false;
  for (size_t i = 1; i < line.length; ++i) {
    if (line.text[i] != ' ') return false;
  }
  return true;
}

bool copy_line(const TextLine& line, char* out, size_t size) {
  // An equal length is refused too, since the zero needs a byte: 128 bytes hold at most 127
  // characters.
  if (line.has_zero || line.length >= size) return false;
  std::memcpy(out, line.text, line.length);
  out[line.length] = '\0';
  return true;
}
