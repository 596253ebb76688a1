// The built-in 6 x 10 glyph table: its layout, its coverage of ISO 8859-1 and the shapes that
// keep text legible when glyphs are set 6 pixels and lines 10 pixels apart.
#include "display/font_6x10.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

const uint8_t* glyph(int code) { return FONT_6X10 + code * FONT_6X10_HEIGHT; }

bool is_blank(int code) {
  for (int r = 0; r < FONT_6X10_HEIGHT; ++r)
    if (glyph(code)[r] != 0) return false;
  return true;
}

TEST(Font6x10, LetterAHasItsExactRows) {
  const uint8_t expected[FONT_6X10_HEIGHT] = {0x00, 0x08, 0x14, 0x22, 0x22,
                                              0x3E, 0x22, 0x22, 0x00, 0x00};
  for (int r = 0; r < FONT_6X10_HEIGHT; ++r) EXPECT_EQ(glyph('A')[r], expected[r]) << "row " << r;
}

TEST(Font6x10, NoRowLightsBitsLeftOfTheCell) {
  for (int code = 0; code < 256; ++code)
    for (int r = 0; r < FONT_6X10_HEIGHT; ++r)
      EXPECT_EQ(glyph(code)[r] & ~0x3F, 0) << "code " << code << " row " << r;
}

// Space and the codes between DEL and the no-break space show nothing; every other code of
// the table holds a glyph, the control codes their line-drawing and symbol pictures.
TEST(Font6x10, BlankExactlyWhereLatin1HasNoVisibleCharacter) {
  for (int code = 0; code < 256; ++code) {
    bool blank_expected = code == 32 || (code >= 127 && code <= 160);
    EXPECT_EQ(is_blank(code), blank_expected) << "code " << code;
  }
}

// Box lines join across neighbouring cells: the horizontal line spans the whole cell width on
// the row where the vertical line, through every row, crosses it, and the cross is both.
TEST(Font6x10, BoxLinesMeetAcrossCells) {
  const int HORIZONTAL = 18, VERTICAL = 25, CROSS = 15, MIDDLE_ROW = 5;
  for (int r = 0; r < FONT_6X10_HEIGHT; ++r) {
    EXPECT_EQ(glyph(HORIZONTAL)[r], r == MIDDLE_ROW ? 0x3F : 0x00) << "row " << r;
    EXPECT_EQ(glyph(VERTICAL)[r], 0x08) << "row " << r;
    EXPECT_EQ(glyph(CROSS)[r], glyph(HORIZONTAL)[r] | glyph(VERTICAL)[r]) << "row " << r;
  }
}

// Letters and digits keep the rightmost column and the top row dark, which makes the gaps
// between characters on a line and between lines.
TEST(Font6x10, LettersAndDigitsLeaveTheirGaps) {
  for (int code = 33; code < 127; ++code) {
    if (!std::isalnum(code)) continue;
    EXPECT_EQ(glyph(code)[0], 0) << std::string(1, static_cast<char>(code));
    for (int r = 0; r < FONT_6X10_HEIGHT; ++r)
      EXPECT_EQ(glyph(code)[r] & 0x01, 0)
          << std::string(1, static_cast<char>(code)) << " row " << r;
  }
}

}  // namespace
