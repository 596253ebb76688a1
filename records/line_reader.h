// The one way the player's text files are cut into lines: bantoro.cfg, bantoro.sav, games.txt
// and tally.txt. A line ends at its line feed; a carriage return before it (a file saved by a
// Windows editor) is no part of the line, nor is the byte-order mark some editors put first.
#pragma once

#include <cstddef>

// One line of a text, without its end.
struct TextLine {
  const char* text;
  size_t length;
  // The line had its line feed: a last line without one was cut short, or written by hand.
  bool has_end;
  // A zero byte inside the line: no text file of the game holds one.
  bool has_zero;
};

// Where the reading stands in a text held in memory.
struct LineReader {
  const char* text;
  size_t length;
  size_t at;
};

// A reader from the text's first line, past a byte-order mark when the text begins with one.
LineReader start_reading_lines(const char* text, size_t length);
// The next line into *line; false once the text is used up.
bool read_next_line(LineReader* reader, TextLine* line);
// Whether the line is what a save written in place leaves after the new text until the file is
// cut to its length (storage/careful_replace.h): nothing, or a '#' and spaces. Readers pass over
// it, so a kill at that moment leaves a file that reads as the new one.
bool is_padding_line(const TextLine& line);
// Copies the line into `out` as a string; false when it does not fit in `size` bytes with its
// terminating zero or holds a zero byte.
bool copy_line(const TextLine& line, char* out, size_t size);
