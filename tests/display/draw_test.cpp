// The frame-buffer primitives: addressing, fills, outlines, colours, glyphs and the text layout,
// each checked pixel by pixel over the whole screen against an expectation built from the font.
#include "display/draw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/font_6x10.h"
#include "display/pictures.h"
#include "display/screen_picture.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

// Frames hold the pixels row after row with no gaps, so pixel (x, y) is entry y * SCREEN_WIDTH +
// x. Copying the screen as one run of PIXELS values relies on its rows being just as tightly
// packed, which ScreenRowsAreAFixed320PixelsApart checks.
constexpr int PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;

using Frame = std::vector<uint16_t>;

// A background no primitive would draw by chance, so a stray write anywhere shows.
uint16_t pattern(int x, int y) { return static_cast<uint16_t>(0x8000 | (x * 7 + y * 131)); }

// The values start at 0x8000 in the corner, with 0x8007 one pixel to the right and 0x8083 one row
// down, so a pixel copied from a neighbouring place shows up as well as one overpainted.
Frame pattern_frame() {
  Frame f(PIXELS);
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x) f[y * SCREEN_WIDTH + x] = pattern(x, y);
  return f;
}

// Writes the surface memory directly, so the starting picture does not depend on the primitives
// under test. The screen must be open, and the frame must hold PIXELS entries, as nothing here
// limits the copy.
void show_frame(const Frame& f) {
  auto* pixels = static_cast<uint16_t*>(screen->pixels);
  std::copy(f.begin(), f.end(), pixels);
}

// Returns a copy, so drawing done afterwards does not change a frame already taken.
Frame screen_frame() {
  auto* pixels = static_cast<const uint16_t*>(screen->pixels);
  return Frame(pixels, pixels + PIXELS);
}

// Puts glyph `code` into an expected frame straight from the font's bits; with `opaque` the
// dark pixels become `bg`.
void expect_glyph(Frame& f, int x, int y, int code, uint16_t fg, bool opaque, uint16_t bg = 0) {
  // A glyph is ten consecutive bytes, one for each row: 'A' is code 65 and takes bytes 650 to 659.
  // There is no clipping here, so callers must pass a code from 0 to 255 and a cell that lies
  // wholly on the screen.
  for (int r = 0; r < FONT_6X10_HEIGHT; ++r) {
    for (int k = 0; k < FONT_6X10_WIDTH; ++k) {
      // The six pixels of a row sit in the low six bits with the leftmost highest: k = 0 tests
      // 0x20 and k = 5 tests 0x01.
      bool lit = FONT_6X10[code * FONT_6X10_HEIGHT + r] & (0x20 >> k);
      if (lit)
        f[(y + r) * SCREEN_WIDTH + x + k] = fg;
      else if (opaque)
        f[(y + r) * SCREEN_WIDTH + x + k] = bg;
    }
  }
}

::testing::AssertionResult frames_match(const Frame& expected, const Frame& actual) {
  // Counts the differing pixels over the whole screen but describes just the first, which keeps a
  // failure readable when a large area is wrong. Both frames must hold PIXELS entries.
  int wrong = 0;
  std::string first;
  for (int i = 0; i < PIXELS; ++i) {
    if (expected[i] == actual[i]) continue;
    // The count is raised after the comparison, so the text is built at the first mismatch and not
    // again. Entry 970 is reported as (10, 3).
    if (wrong++ == 0)
      first = "(" + std::to_string(i % SCREEN_WIDTH) + ", " + std::to_string(i / SCREEN_WIDTH) +
              ") is " + std::to_string(actual[i]) + ", expected " + std::to_string(expected[i]);
  }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ, first " << first;
}

// Tests build on one pattern: copy background_, apply the expected change to the copy, then
// compare it with the entire screen. A pixel written outside the intended area then fails the test
// just as a missing one does.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    background_ = pattern_frame();
    // The screen has to be open by now, because this writes through screen->pixels. Screen and
    // background_ start out equal, so whatever a test leaves out of its expectation must stay
    // untouched.
    show_frame(background_);
  }
  Frame background_;
};

TEST_F(DrawTest, ScreenRowsAreAFixed320PixelsApart) {
  // The pitch is in bytes: 320 pixels of two bytes each. It is asserted first because the pointer
  // sums below, and the frame copies in the other tests, hold only for this pitch.
  ASSERT_EQ(screen->pitch, 640);
  auto* pixels = static_cast<uint16_t*>(screen->pixels);
  EXPECT_EQ(pixel_address(0, 0), pixels);
  EXPECT_EQ(pixel_address(319, 0), pixels + 319);
  EXPECT_EQ(pixel_address(7, 3), pixels + 3 * 320 + 7);
  EXPECT_EQ(pixel_address(319, 239), pixels + PIXELS - 1);
}

TEST_F(DrawTest, FillScreenStoresTheLow16BitsEverywhere) {
  // The two halves of the argument differ, so storing the upper one would leave 0x5A5A on the
  // screen instead of 0x1234.
  fill_screen(0x5A5A1234);
  EXPECT_TRUE(frames_match(Frame(PIXELS, 0x1234), screen_frame()));
}

struct ColourCase {
  const char* name;
  int r, g, b;  // as passed
  int low_r, low_g, low_b;
};

class MapColour : public DrawTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(MapColour, ReducesEachArgumentToItsLow8Bits) {
  const ColourCase& c = GetParam();
  // Both sides end in the screen's own pixel format, so the comparison holds whatever that format
  // is; the expected side gets arguments already cut to 0 .. 255.
  EXPECT_EQ(map_colour(c.r, c.g, c.b), SDL_MapRGB(screen->format, c.low_r, c.low_g, c.low_b));
}

// Keeping the low 8 bits means wrapping, not clamping: 256 becomes 0 and not 255, -1 becomes 255
// and not 0, and -255 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MapColour,
    ::testing::Values(ColourCase{"InRange", 255, 128, 0, 255, 128, 0},
                      ColourCase{"JustAbove", 256, 257, 511, 0, 1, 255},
                      ColourCase{"Negative", -1, -256, -255, 255, 0, 1},
                      ColourCase{"Large", 0x12345678, 0x7FFFFFFF, 0x100 + 200, 0x78, 0xFF, 200}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// Shared by the outline and the fill tests. For a fill, pixels is the size of the filled area. The
// number is given by hand so that the loops building the expectation are checked too.
struct RectCase {
  const char* name;
  int x, y, w, h;
  int pixels;  // how many pixels the outline covers
};

class DrawRect : public DrawTest, public ::testing::WithParamInterface<RectCase> {};

// The outline covers both end coordinates: a (w + 1) x (h + 1) frame, and nothing else.
TEST_P(DrawRect, SetsExactlyTheOutline) {
  const RectCase& c = GetParam();
  const uint16_t colour = 0x07E0;
  draw_rect(c.x, c.y, c.w, c.h, colour);
  Frame expected = background_;
  int covered = 0;
  for (int y = c.y; y <= c.y + c.h; ++y) {
    for (int x = c.x; x <= c.x + c.w; ++x) {
      // Skips the inside of the frame. Each outline pixel is visited once, so corners are not
      // counted twice: Box is 11 by 5 with 2 * 11 + 2 * 3 = 28 pixels.
      if (x != c.x && x != c.x + c.w && y != c.y && y != c.y + c.h) continue;
      expected[y * SCREEN_WIDTH + x] = colour;
      ++covered;
    }
  }
  // Guards the test itself: a wrong loop above would give a wrong count even if draw_rect happened
  // to agree with it.
  EXPECT_EQ(covered, c.pixels);
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

// Zero is a valid size for an outline, since the end coordinate is covered as well: height 100
// from y 56 reaches y 156, which is 101 pixels. For the same reason the whole screen is 319 by 239
// here.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawRect,
    ::testing::Values(RectCase{"Box", 5, 7, 10, 4, 2 * 11 + 2 * 3},
                      RectCase{"ZeroWidthIsAVerticalLine", 10, 56, 0, 100, 101},
                      RectCase{"ZeroHeightIsAHorizontalLine", 3, 3, 20, 0, 21},
                      RectCase{"BothZeroIsOnePixel", 100, 100, 0, 0, 1},
                      RectCase{"OnePixelSquare", 50, 60, 1, 1, 4},
                      RectCase{"WholeScreen", 0, 0, 319, 239, 2 * 320 + 2 * 238}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

class FillRect : public DrawTest, public ::testing::WithParamInterface<RectCase> {};

// A fill covers w x h pixels from its corner, unlike the outline's w + 1 by h + 1.
TEST_P(FillRect, SetsExactlyTheArea) {
  const RectCase& c = GetParam();
  const uint16_t colour = 0xF81F;
  fill_rect(c.x, c.y, c.w, c.h, colour);
  Frame expected = background_;
  int covered = 0;
  // The end coordinates are excluded, so a width or height of zero runs no step and the
  // expectation stays the plain background.
  for (int y = c.y; y < c.y + c.h; ++y) {
    for (int x = c.x; x < c.x + c.w; ++x) {
      expected[y * SCREEN_WIDTH + x] = colour;
      ++covered;
    }
  }
  EXPECT_EQ(covered, c.pixels);
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

// The whole screen is 320 by 240 for a fill, one more each way than for the outline. Passing the
// outline's sizes to fill_rect would leave the last column and row unpainted.
INSTANTIATE_TEST_SUITE_P(Shapes, FillRect,
                         ::testing::Values(RectCase{"Box", 5, 7, 10, 4, 40},
                                           RectCase{"OneRow", 3, 3, 20, 1, 20},
                                           RectCase{"OnePixel", 100, 100, 1, 1, 1},
                                           RectCase{"ZeroWidthIsNothing", 10, 56, 0, 100, 0},
                                           RectCase{"WholeScreen", 0, 0, 320, 240, 320 * 240}),
                         [](const ::testing::TestParamInfo<RectCase>& info) {
                           return std::string(info.param.name);
                         });

struct GlyphFlags {
  const char* name;
  bool draw_fg, draw_bg;
};

class DrawGlyph : public DrawTest, public ::testing::WithParamInterface<GlyphFlags> {};

TEST_P(DrawGlyph, WritesOnlyTheChosenHalfOfTheCell) {
  const GlyphFlags& c = GetParam();
  const uint16_t fg = 0xFFE0, bg = 0x001F;
  draw_glyph(50, 60, fg, bg, 'A', c.draw_fg, c.draw_bg);
  Frame expected = background_;
  // The cell is written out here because expect_glyph has no way to leave the lit pixels alone,
  // which BackgroundOnly needs. With neither flag set, both conditions fail and the whole screen
  // must keep its background.
  for (int r = 0; r < 10; ++r) {
    for (int k = 0; k < 6; ++k) {
      bool lit = FONT_6X10['A' * 10 + r] & (0x20 >> k);
      if (lit && c.draw_fg) expected[(60 + r) * SCREEN_WIDTH + 50 + k] = fg;
      if (!lit && c.draw_bg) expected[(60 + r) * SCREEN_WIDTH + 50 + k] = bg;
    }
  }
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

INSTANTIATE_TEST_SUITE_P(Flags, DrawGlyph,
                         ::testing::Values(GlyphFlags{"Both", true, true},
                                           GlyphFlags{"ForegroundOnly", true, false},
                                           GlyphFlags{"BackgroundOnly", false, true},
                                           GlyphFlags{"Neither", false, false}),
                         [](const ::testing::TestParamInfo<GlyphFlags>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DrawTest, GlyphCodeIsTakenAsAnUnsignedByte) {
  // The byte is 256 - 23 = 233. Used with its sign, the code would point 230 bytes before the
  // start of the font table instead of at glyph 0xE9.
  draw_glyph(0, 0, 0xFFFF, 0, -23, true, true);  // -23 is the byte 0xE9
  Frame expected = background_;
  expect_glyph(expected, 0, 0, 0xE9, 0xFFFF, true);
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

// Layout of a text of printable ASCII (no byte that text over image would fold), drawn by
// either text drawer; per_line and lines say where its glyphs must land.
struct LayoutCase {
  const char* name;
  int x0, y0;
  int length;
  // A glyph after the first on a line must begin left of x 314. From x0 = 100 that allows 100,
  // 106, .. 310, which is 36 glyphs.
  int per_line;  // glyphs on each line before the walk returns to x0
  int lines;     // lines that fit above the screen's last row
};

struct LayoutParam {
  LayoutCase layout;
  bool over_image;  // draw_text_over_image with no picture: opaque cells on black
};

class TextLayout : public DrawTest, public ::testing::WithParamInterface<LayoutParam> {};

// Gives visible codes from 33 to 126, never a space. As 37 and 94 share no factor, 94 glyphs in a
// row all differ (33, 70, 107, 50, ..), so a skipped or swapped glyph cannot pass unnoticed.
int layout_code(int i) { return 33 + (i * 37) % 94; }

TEST_P(TextLayout, PlacesEveryGlyphOfTheWalk) {
  const LayoutCase& c = GetParam().layout;
  const bool over_image = GetParam().over_image;
  const uint16_t colour = 0xF800;
  std::string text;
  for (int i = 0; i < c.length; ++i) text += static_cast<char>(layout_code(i));

  if (over_image)
    draw_text_over_image(nullptr, c.x0, c.y0, text.c_str(), colour);
  else
    draw_text(c.x0, c.y0, text.c_str(), colour);

  Frame expected = background_;
  for (int i = 0; i < c.length && i / c.per_line < c.lines; ++i) {
    // With 36 glyphs to a line from (100, 40), glyph 36 goes to (100, 50): a wrapped line returns
    // to x0, not to the screen's left edge.
    int x = c.x0 + FONT_6X10_WIDTH * (i % c.per_line);
    int y = c.y0 + FONT_6X10_HEIGHT * (i / c.per_line);
    expect_glyph(expected, x, y, layout_code(i), colour, over_image);
  }
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

// A line is drawn while its top is at most y 230, as a glyph is 10 rows high. Text from y 220 gets
// lines at 220 and 230; its third would begin at 240, past the screen.
const LayoutCase LAYOUTS[] = {
    {"Empty", 0, 0, 0, 53, 1},
    {"OneGlyph", 7, 9, 1, 53, 1},
    {"FullLineOnTheLastRow", 0, 230, 53, 53, 1},
    {"LongLineStopsBelowTheLastRow", 0, 230, 60, 53, 1},
    {"WrapsBackToX0TenPixelsLower", 0, 0, 60, 53, 2},
    {"WrapsFromAnIndentedStart", 100, 40, 80, 36, 3},
    // From x0 = 2 the 53rd glyph would begin at 314 and just fit, but no glyph begins there.
    {"NoGlyphBeginsAt314", 2, 20, 54, 52, 2},
    {"StartAt314StillDrawsItsFirstGlyph", 314, 0, 3, 1, 3},
    {"StartBelowY230DrawsNothing", 0, 231, 10, 53, 0},
    {"WrapOntoY240DrawsNothingThere", 0, 220, 120, 53, 2},
};

// Runs each layout through both drawers, so their walks cannot drift apart unnoticed.
std::vector<LayoutParam> layout_params() {
  std::vector<LayoutParam> params;
  for (const LayoutCase& c : LAYOUTS) {
    params.push_back({c, false});
    params.push_back({c, true});
  }
  return params;
}

INSTANTIATE_TEST_SUITE_P(Walks, TextLayout, ::testing::ValuesIn(layout_params()),
                         [](const ::testing::TestParamInfo<LayoutParam>& info) {
                           // GoogleTest needs distinct names within a suite, and each layout
                           // occurs twice, hence the suffix.
                           return std::string(info.param.layout.name) +
                                  (info.param.over_image ? "_OverImage" : "_Plain");
                         });

struct FoldCase {
  const char* name;
  int lead, next, code;
};

class FoldLatin1 : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldLatin1, GivesTheLatin1Code) {
  const FoldCase& c = GetParam();
  EXPECT_EQ(fold_latin1(c.lead, c.next), c.code);
}

// The two lowest bits of the lead go above the six lowest of the next byte: 0xC3 and 0xA9 give 3 *
// 64 + 41 = 233, or 0xE9. A malformed second byte comes back as it is, and 0 is expected for the
// leads 0xC4 and 'A'. As a signed char 0xC3 is -61 and must fold alike.
INSTANTIATE_TEST_SUITE_P(
    Pairs, FoldLatin1,
    ::testing::Values(FoldCase{"EAcute", 0xC3, 0xA9, 0xE9}, FoldCase{"Degree", 0xC2, 0xB0, 0xB0},
                      FoldCase{"MalformedSecondByte", 0xC3, 0x41, 0x41},
                      FoldCase{"LeadAsSignedChar", static_cast<signed char>(0xC3), 0xA9, 0xE9},
                      FoldCase{"OtherTwoByteLead", 0xC4, 0x80, 0},
                      FoldCase{"AsciiLead", 'A', 'B', 0}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

struct Utf8Case {
  const char* name;
  const char* bytes;
  bool over_image;
  std::vector<int> codes;  // the glyphs drawn, from x 0 on
};

class Utf8Text : public DrawTest, public ::testing::WithParamInterface<Utf8Case> {};

TEST_P(Utf8Text, DrawsTheExpectedGlyphs) {
  const Utf8Case& c = GetParam();
  const uint16_t colour = 0xFFFF;
  if (c.over_image)
    draw_text_over_image(nullptr, 0, 0, c.bytes, colour);
  else
    draw_text(0, 0, c.bytes, colour);
  Frame expected = background_;
  // One cell for each expected code, so a folded pair advances the text by 6 pixels, not 12: in
  // InsideAWord the 'b' belongs at x 12.
  for (size_t i = 0; i < c.codes.size(); ++i)
    expect_glyph(expected, FONT_6X10_WIDTH * static_cast<int>(i), 0, c.codes[i], colour,
                 c.over_image);
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

// Some literals are split because a hex escape takes in all hex digits that follow: "\xA9b" and
// "\xB0C" would each be read as one escape. LeadAtTheEndIsItsOwnGlyph has the terminating zero
// after its lead, which must end the text and not be folded in.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Text,
    ::testing::Values(Utf8Case{"TwoByteFoldsToOne", "\xC3\xA9", true, {0xE9}},
                      Utf8Case{"InsideAWord",
                               "a\xC3\xA9"
                               "b",
                               true,
                               {'a', 0xE9, 'b'}},
                      Utf8Case{"LeadC2",
                               "\xC2\xB0"
                               "C",
                               true,
                               {0xB0, 'C'}},
                      Utf8Case{"LeadAtTheEndIsItsOwnGlyph", "x\xC3", true, {'x', 0xC3}},
                      Utf8Case{
                          "ThreeBytesAreThreeGlyphs", "\xE2\x82\xAC", true, {0xE2, 0x82, 0xAC}},
                      Utf8Case{"PlainTextDoesNotFold", "\xC3\xA9", false, {0xC3, 0xA9}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// Pictures for text over image, in the layouts SDL_image can hand over.
enum class Layout { RGB24, BGR24, RGBA32, ARGB32, RGB565, PALETTED };

// The mask of the pixel byte that lies `index` bytes into a pixel of `bytes` bytes in memory.
uint32_t byte_mask(int index, int bytes) {
  // Masks apply to the pixel's value, while the layouts are named by byte order in memory. Byte 0
  // of 3 is 0x0000FF on a little-endian machine and 0xFF0000 on a big-endian one.
  int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * index : 8 * (bytes - 1 - index);
  return 0xFFu << shift;
}

// The caller owns the surface and must free it with SDL_FreeSurface.
SDL_Surface* make_picture(Layout layout, int w, int h) {
  switch (layout) {
    case Layout::RGB24:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, byte_mask(0, 3), byte_mask(1, 3),
                                  byte_mask(2, 3), 0);
    case Layout::BGR24:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, byte_mask(2, 3), byte_mask(1, 3),
                                  byte_mask(0, 3), 0);
    case Layout::RGBA32:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, byte_mask(0, 4), byte_mask(1, 4),
                                  byte_mask(2, 4), byte_mask(3, 4));
    case Layout::ARGB32:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, byte_mask(1, 4), byte_mask(2, 4),
                                  byte_mask(3, 4), byte_mask(0, 4));
    case Layout::RGB565:
      // These masks do not go through byte_mask, since a 16-bit pixel is described as one value
      // whatever the byte order.
      return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    case Layout::PALETTED: {
      SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
      SDL_Color colours[256];
      // The red values make all 256 entries distinct. The palette does not contain most colours
      // paint_picture asks for, so this layout also tests colours replaced by their nearest entry.
      for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 7),
                      0};
      // The palette must be in place before painting, because SDL_MapRGB looks for the nearest
      // colour in it.
      SDL_SetColors(s, colours, 0, 256);
      return s;
    }
  }
  return nullptr;
}

SDL_Color picture_rgb(int x, int y) {
  // The casts wrap, so x = 52 gives red 260 - 256 = 4. Painting and expectation both call this
  // function and so agree on the source colour.
  return {static_cast<Uint8>(x * 5), static_cast<Uint8>(y * 3), static_cast<Uint8>(x ^ y), 0};
}

void paint_picture(SDL_Surface* picture) {
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      SDL_Color c = picture_rgb(x, y);
      SDL_Rect one = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      // SDL maps the colour and writes the pixel, so one loop serves the 8, 16, 24 and 32 bit
      // layouts.
      SDL_FillRect(picture, &one, SDL_MapRGB(picture->format, c.r, c.g, c.b));
    }
  }
}

// The screen colour text over image must restore at (x, y): the picture's colour as its own
// format holds it, black where the picture does not reach.
uint16_t restored_colour(const SDL_Surface* picture, int x, int y) {
  if (x >= picture->w || y >= picture->h) return static_cast<uint16_t>(map_colour(0, 0, 0));
  SDL_Color c = picture_rgb(x, y);
  Uint8 r, g, b;
  // Mapping into the picture's format and back applies that format's own loss first, such as the
  // nearest palette entry; map_colour then applies the screen's. Cutting picture_rgb straight to
  // the screen's format would give other values for a paletted picture.
  SDL_GetRGB(SDL_MapRGB(picture->format, c.r, c.g, c.b), picture->format, &r, &g, &b);
  return static_cast<uint16_t>(map_colour(r, g, b));
}

struct PictureCase {
  const char* name;
  Layout layout;
  int w, h;
};

// Two surfaces are in play: picture_ as decoded, from which the expectation is worked out, and the
// converted copy in shown_, from which the text is drawn.
class TextOverPicture : public DrawTest, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void SetUp() override {
    // The base set-up comes first because the later conversion needs an open screen, and the test
    // needs the patterned background.
    DrawTest::SetUp();
    picture_ = make_picture(GetParam().layout, GetParam().w, GetParam().h);
    ASSERT_NE(picture_, nullptr);
    paint_picture(picture_);
  }
  void TearDown() override {
    // Frees the converted copy held by shown_; picture_ is a separate surface and is freed on its
    // own.
    free_full_screen_picture(&shown_);
    SDL_FreeSurface(picture_);
  }
  // The picture as the menu or the help would keep it: in the screen's format.
  const SDL_Surface* backdrop() {
    // Converts on the first call alone; a later call reuses the copy instead of replacing and
    // leaking it.
    if (shown_.picture == nullptr) shown_.picture = convert_to_screen_format(picture_);
    shown_.tried = true;
    return text_backdrop(&shown_);
  }
  SDL_Surface* picture_ = nullptr;
  FullScreenPicture shown_;
};

// Spaces over the whole screen restore every cell from the picture, whatever its layout, as its
// own colours cut to the screen's; black where a picture does not cover the screen.
TEST_P(TextOverPicture, SpacesRestoreThePictureEverywhere) {
  const SDL_Surface* read_from = backdrop();
  ASSERT_NE(read_from, nullptr);
  EXPECT_TRUE(is_in_screen_format(read_from));

  // 53 glyphs of 6 pixels cover 318 columns, so columns 318 and 319 keep the background and are
  // left out of the expectation below.
  const std::string spaces(53, ' ');
  // 24 lines of 10 rows cover all 240 rows. The white text colour must not show anywhere, as a
  // space has no lit pixels.
  for (int y = 0; y <= 230; y += 10) draw_text_over_image(read_from, 0, y, spaces.c_str(), 0xFFFF);

  Frame expected = background_;
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < 318; ++x) expected[y * SCREEN_WIDTH + x] = restored_colour(picture_, x, y);
  EXPECT_TRUE(frames_match(expected, screen_frame()));
}

// A picture kept as decoded (no memory was left to convert it) is read only when its layout is
// the screen's own: any other would be read as what it is not.
TEST_P(TextOverPicture, OnlyAPictureInTheScreensFormatIsRead) {
  FullScreenPicture as_decoded;
  // Borrows the fixture's surface. It must not be passed to free_full_screen_picture, since
  // TearDown frees picture_.
  as_decoded.picture = picture_;
  as_decoded.tried = true;
  const bool screen_layout = GetParam().layout == Layout::RGB565;
  EXPECT_EQ(text_backdrop(&as_decoded), screen_layout ? picture_ : nullptr);
}

// The sizes put the picture's edge in different places: OneRowShort leaves just row 239 black,
// NarrowAndTall leaves the columns from 200 on black, and LargerRgb has rows longer than the
// screen's, so it must be read by its own row length.
INSTANTIATE_TEST_SUITE_P(Pictures, TextOverPicture,
                         ::testing::Values(PictureCase{"ScreenSizedRgb", Layout::RGB24, 320, 240},
                                           PictureCase{"ScreenSizedRgba", Layout::RGBA32, 320, 240},
                                           PictureCase{"LargerRgb", Layout::RGB24, 400, 300},
                                           PictureCase{"SmallRgb", Layout::RGB24, 100, 50},
                                           PictureCase{"OneRowShort", Layout::RGBA32, 320, 239},
                                           PictureCase{"NarrowAndTall", Layout::RGB24, 200, 300},
                                           PictureCase{"Bgr", Layout::BGR24, 320, 240},
                                           PictureCase{"Argb", Layout::ARGB32, 320, 240},
                                           PictureCase{"SixteenBit", Layout::RGB565, 320, 240},
                                           PictureCase{"Paletted", Layout::PALETTED, 320, 240},
                                           PictureCase{"SmallPaletted", Layout::PALETTED, 64, 64}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.name);
                         });

// Drawing a new text over an old one restores the picture in each cell, whatever was there.
TEST_F(DrawTest, TextOverImageRewritesItsCellsInPlace) {
  SDL_Surface* picture = make_picture(Layout::RGB24, 320, 240);
  paint_picture(picture);
  SDL_Surface* kept = convert_to_screen_format(picture);
  ASSERT_NE(kept, nullptr);
  const uint16_t colour = 0x07FF;
  // Leaves red pixels in the same two cells, x 20 to 31, that the next text covers. The 'A' and
  // the space must both clear them.
  draw_text(20, 30, "WW", 0xF800);
  draw_text_over_image(kept, 20, 30, "A ", colour);

  Frame expected = background_;
  for (int y = 30; y < 40; ++y)
    for (int x = 20; x < 32; ++x) expected[y * SCREEN_WIDTH + x] = restored_colour(picture, x, y);
  // Not opaque, because the dark pixels of the cell already hold the picture's colours from the
  // loop above and would otherwise turn black.
  expect_glyph(expected, 20, 30, 'A', colour, false);
  EXPECT_TRUE(frames_match(expected, screen_frame()));
  SDL_FreeSurface(kept);
  SDL_FreeSurface(picture);
}

// A freed picture leaves nothing for text to read; the next showing loads it again.
TEST_F(DrawTest, FreedPictureLeavesNoBackdrop) {
  FullScreenPicture shown;
  SDL_Surface* picture = make_picture(Layout::RGB24, 320, 240);
  shown.picture = convert_to_screen_format(picture);
  // The converted copy is a surface of its own, so the decoded one can go before the backdrop is
  // used.
  SDL_FreeSurface(picture);
  shown.tried = true;
  // Makes sure there was a backdrop to lose; without this the null check after freeing would prove
  // nothing.
  ASSERT_EQ(text_backdrop(&shown), shown.picture);
  free_full_screen_picture(&shown);
  EXPECT_EQ(shown.picture, nullptr);
  EXPECT_EQ(text_backdrop(&shown), nullptr);
  EXPECT_FALSE(shown.tried);
}

}  // namespace
