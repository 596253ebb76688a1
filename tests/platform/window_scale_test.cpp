// The desktop window: the factor it picks for a display, where the picture lies in a window of
// any size, the sharp enlargement of the picture into a window of any depth, and a click in it
// mapped back to the game's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scale.h"
#include "platform/video.h"
#include "platform/window_colours.h"

namespace {

struct FitCase {
  const char* name;
  int display_width;
  int display_height;
  int32_t expected;
};

class FittingScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittingScale, LargestWholeFactorThatFitsUpToFour) {
  const FitCase& c = GetParam();
  EXPECT_EQ(choose_fitting_scale(c.display_width, c.display_height, 320, 240, MAX_AUTO_SCALE),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FittingScale,
    ::testing::Values(FitCase{"Vga", 640, 480, 2}, FitCase{"JustUnderVga", 639, 480, 1},
                      FitCase{"Svga", 800, 600, 2}, FitCase{"Xga", 1024, 768, 3},
                      FitCase{"Wide", 1920, 1080, 4}, FitCase{"Huge", 3840, 2160, 4},
                      FitCase{"TheConsolesOwn", 320, 240, 1}, FitCase{"Smaller", 300, 200, 1},
                      FitCase{"Unknown", 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pixel becomes a factor x factor square of itself, and the target's row padding is kept.
TEST(ScalePixels, EveryPixelBecomesASquareOfItself) {
  constexpr int W = 5;
  constexpr int H = 3;
  std::vector<uint16_t> source(W * H);
  for (int i = 0; i < W * H; ++i) source[i] = static_cast<uint16_t>(0x1000 + i * 37);
  for (int factor = 1; factor <= 4; ++factor) {
    const int pitch_pixels = W * factor + 3;  // padding the copy must leave alone
    std::vector<uint16_t> target(pitch_pixels * H * factor, 0xBEEF);
    scale_pixels_16(reinterpret_cast<const uint8_t*>(source.data()), W * 2, W, H,
                    reinterpret_cast<uint8_t*>(target.data()), pitch_pixels * 2, factor);
    for (int y = 0; y < H * factor; ++y) {
      for (int x = 0; x < pitch_pixels; ++x) {
        const uint16_t expected = x < W * factor ? source[(y / factor) * W + x / factor] : 0xBEEF;
        ASSERT_EQ(target[y * pitch_pixels + x], expected) << factor << " " << x << "," << y;
      }
    }
  }
}

// Through a colour table into windows of 2, 3 and 4 bytes a pixel: each pixel becomes a factor x
// factor square of its colour, written in the machine's byte order, and the padding is kept.
TEST(ScalePixels, ThroughColoursIntoEveryPixelSize) {
  constexpr int W = 5;
  constexpr int H = 3;
  std::vector<uint16_t> source(W * H);
  for (int i = 0; i < W * H; ++i) source[i] = static_cast<uint16_t>(0x1000 + i * 37);
  std::vector<uint32_t> colours(GAME_PIXEL_VALUES);
  for (uint32_t p = 0; p < colours.size(); ++p) colours[p] = (p * 2654435761u) ^ 0x00A5A5A5u;
  for (int bytes = 2; bytes <= 4; ++bytes) {
    const uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
    for (int factor = 1; factor <= 4; ++factor) {
      const int pitch = (W * factor + 3) * bytes;  // padding the copy must leave alone
      std::vector<uint8_t> target(static_cast<size_t>(pitch) * H * factor, 0xEE);
      scale_pixels_through_colours(reinterpret_cast<const uint8_t*>(source.data()), W * 2, W, H,
                                   colours.data(), target.data(), pitch, bytes, factor);
      for (int y = 0; y < H * factor; ++y) {
        for (int x = 0; x < pitch / bytes; ++x) {
          uint32_t value = 0;  // the pixel's bytes read back in the machine's order
          const uint8_t* at = &target[static_cast<size_t>(y) * pitch + x * bytes];
          for (int b = 0; b < bytes; ++b) {
            const int place = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? bytes - 1 - b : b;
            value |= static_cast<uint32_t>(at[b]) << (8 * place);
          }
          const uint32_t expected = x < W * factor
                                        ? colours[source[(y / factor) * W + x / factor]] & mask
                                        : 0xEEEEEEEEu & mask;
          ASSERT_EQ(value, expected)
              << bytes << " bytes, factor " << factor << " at " << x << "," << y;
        }
      }
    }
  }
}

// ---- the window's own pixels ----

struct FormatCase {
  const char* name;
  int bytes_per_pixel;
  uint32_t red, green, blue;
  bool supported;
  bool game_format;
};

class WindowFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WindowFormat, IsShownOrRefused) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(is_window_format_supported(c.bytes_per_pixel, c.red, c.green, c.blue), c.supported);
  EXPECT_EQ(is_game_format(c.bytes_per_pixel, c.red, c.green, c.blue), c.game_format);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WindowFormat,
    ::testing::Values(FormatCase{"TheGames565", 2, 0xF800, 0x07E0, 0x001F, true, true},
                      FormatCase{"Fifteen555", 2, 0x7C00, 0x03E0, 0x001F, true, false},
                      FormatCase{"Bgr565", 2, 0x001F, 0x07E0, 0xF800, true, false},
                      FormatCase{"Packed24", 3, 0xFF0000, 0x00FF00, 0x0000FF, true, false},
                      FormatCase{"Xrgb32", 4, 0xFF0000, 0x00FF00, 0x0000FF, true, false},
                      FormatCase{"Xbgr32", 4, 0x0000FF, 0x00FF00, 0xFF0000, true, false},
                      FormatCase{"TenBitsAChannel", 4, 0x3FF00000, 0x000FFC00, 0x000003FF, true,
                                 false},
                      FormatCase{"Paletted", 1, 0, 0, 0, false, false},
                      FormatCase{"EightBitTrueColour", 1, 0xE0, 0x1C, 0x03, false, false},
                      FormatCase{"MaskPastThePixel", 2, 0xFF0000, 0x00FF00, 0x0000FF, false, false},
                      FormatCase{"OverlappingMasks", 4, 0xFF0000, 0xFFFF00, 0x0000FF, false, false},
                      FormatCase{"SplitMask", 4, 0xF0000F, 0x00FF00, 0x0000F0, false, false},
                      FormatCase{"NoBlue", 4, 0xFF0000, 0x00FF00, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A game pixel in a window of each depth: every channel moved into the window's mask and widened
// or narrowed by shifting, so that a window read back at 8 bits a channel shows the colours of
// the game's own screenshot (full red 248, full green 252).
struct ColourCase {
  const char* name;
  uint32_t red, green, blue;
  uint16_t game_pixel;
  uint32_t window_pixel;
};

class WindowColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(WindowColour, IsTheGamesColourInTheWindowsLayout) {
  const ColourCase& c = GetParam();
  std::vector<uint32_t> colours(GAME_PIXEL_VALUES, 0xDEADBEEF);
  make_window_colours(c.red, c.green, c.blue, colours.data());
  EXPECT_EQ(colours[c.game_pixel], c.window_pixel);
  EXPECT_EQ(colours[0], 0u) << "black stays black";
  for (uint32_t value : colours) ASSERT_EQ(value & ~(c.red | c.green | c.blue), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, WindowColour,
    ::testing::Values(ColourCase{"WhiteIn32", 0xFF0000, 0xFF00, 0xFF, 0xFFFF, 0xF8FCF8},
                      ColourCase{"RedIn32", 0xFF0000, 0xFF00, 0xFF, 0xF800, 0xF80000},
                      ColourCase{"GreenIn32", 0xFF0000, 0xFF00, 0xFF, 0x07E0, 0x00FC00},
                      ColourCase{"BlueInBgr32", 0xFF, 0xFF00, 0xFF0000, 0x001F, 0xF80000},
                      // 0x8410: red 16 of 31, green 32 of 63, blue 16 of 31.
                      ColourCase{"MiddleGreyIn32", 0xFF0000, 0xFF00, 0xFF, 0x8410, 0x808080},
                      ColourCase{"WhiteIn30", 0x3FF00000, 0xFFC00, 0x3FF, 0xFFFF,
                                 (0x3E0u << 20) | (0x3F0u << 10) | 0x3E0u},
                      ColourCase{"MiddleGreyIn30", 0x3FF00000, 0xFFC00, 0x3FF, 0x8410,
                                 (0x200u << 20) | (0x200u << 10) | 0x200u},
                      // Five bits of green: its lowest bit goes.
                      ColourCase{"WhiteIn555", 0x7C00, 0x3E0, 0x1F, 0xFFFF, 0x7FFF},
                      ColourCase{"OddGreenIn555", 0x7C00, 0x3E0, 0x1F, 0x0020, 0x0000}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the picture in a window of any size ----

struct PlaceCase {
  const char* name;
  int window_width;
  int window_height;
  PicturePlacement expected;
};

class PicturePlace : public ::testing::TestWithParam<PlaceCase> {};

// The largest whole factor that fits, at most MAX_WINDOW_SCALE, centred; and a click follows it:
// the picture's corners are the game's corners, the black border its nearest edge.
TEST_P(PicturePlace, LargestFactorThatFitsCentred) {
  const PlaceCase& c = GetParam();
  const PicturePlacement place =
      place_picture(c.window_width, c.window_height, 320, 240, MAX_WINDOW_SCALE);
  EXPECT_EQ(place.scale, c.expected.scale);
  EXPECT_EQ(place.offset_x, c.expected.offset_x);
  EXPECT_EQ(place.offset_y, c.expected.offset_y);

  struct Point {
    int x, y, game_x, game_y;
  };
  const int right = place.offset_x + 320 * place.scale - 1;
  const int bottom = place.offset_y + 240 * place.scale - 1;
  for (const Point& p :
       {Point{place.offset_x, place.offset_y, 0, 0}, Point{right, bottom, 319, 239},
        Point{place.offset_x + 160 * place.scale, place.offset_y, 160, 0},
        Point{0, c.window_height / 2, 0, (c.window_height / 2 - place.offset_y) / place.scale},
        Point{right + 1, bottom, 319, 239}}) {
    int x = p.x;
    int y = p.y;
    map_window_point_to_game(&x, &y, place.scale, place.offset_x, place.offset_y, 320, 240);
    EXPECT_EQ(x, p.game_x) << "window " << p.x << "," << p.y;
    EXPECT_EQ(y, p.game_y) << "window " << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PicturePlace,
                         ::testing::Values(PlaceCase{"ThePicturesOwn", 320, 240, {1, 0, 0}},
                                           PlaceCase{"Twice", 640, 480, {2, 0, 0}},
                                           PlaceCase{"WiderThanTall", 1000, 700, {2, 180, 110}},
                                           PlaceCase{"TallerThanWide", 700, 1000, {2, 30, 260}},
                                           PlaceCase{"OddBorderOfOne", 961, 721, {3, 0, 0}},
                                           PlaceCase{"OddBorderOfThree", 963, 723, {3, 1, 1}},
                                           PlaceCase{"JustShortOfThree", 959, 720, {2, 159, 120}},
                                           PlaceCase{
                                               "MaximisedOnAWideScreen", 1920, 1050, {4, 320, 45}},
                                           PlaceCase{"EightAtMost", 3840, 2160, {8, 640, 120}},
                                           PlaceCase{"SmallerThanThePicture", 200, 100, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a click in the enlarged window, in the game's pixels ----

constexpr int GAME_WIDTH = 320;
constexpr int GAME_HEIGHT = 240;

// Where the picture lies in the window: at its corner, or centred on a whole screen.
struct Placement {
  const char* name;
  int screen_width;  // 0 for a window of the picture's own size
  int screen_height;
};

struct Mapped {
  int x;
  int y;
};

class WindowPoint : public ::testing::TestWithParam<std::tuple<int, Placement>> {
 protected:
  void SetUp() override {
    scale_ = std::get<0>(GetParam());
    const Placement& placement = std::get<1>(GetParam());
    // As the whole screen centres it: the border's odd pixel, if any, goes right and below.
    offset_x_ =
        placement.screen_width == 0 ? 0 : (placement.screen_width - GAME_WIDTH * scale_) / 2;
    offset_y_ =
        placement.screen_height == 0 ? 0 : (placement.screen_height - GAME_HEIGHT * scale_) / 2;
  }

  Mapped map(int x, int y) const {
    map_window_point_to_game(&x, &y, scale_, offset_x_, offset_y_, GAME_WIDTH, GAME_HEIGHT);
    return Mapped{x, y};
  }
  // The window's first and last pixel of the game's pixel `g` along an axis.
  int first(int g, int offset) const { return offset + g * scale_; }
  int last(int g, int offset) const { return offset + g * scale_ + scale_ - 1; }

  int scale_ = 1;
  int offset_x_ = 0;
  int offset_y_ = 0;
};

// The four corners of every enlarged pixel belong to it: each column of the picture, with a row
// walked alongside, so every row is met too.
TEST_P(WindowPoint, EveryCornerOfAnEnlargedPixelIsThatPixel) {
  for (int gx = 0; gx < GAME_WIDTH; ++gx) {
    const int gy = gx % GAME_HEIGHT;
    const int xs[] = {first(gx, offset_x_), last(gx, offset_x_)};
    const int ys[] = {first(gy, offset_y_), last(gy, offset_y_)};
    for (int x : xs) {
      for (int y : ys) {
        const Mapped m = map(x, y);
        ASSERT_EQ(m.x, gx) << "window " << x << "," << y;
        ASSERT_EQ(m.y, gy) << "window " << x << "," << y;
      }
    }
  }
}

// Off the picture, on the border of a whole screen or off a window, the point goes to the edge
// it is nearest, so a tap there never reaches a pixel the game does not have.
TEST_P(WindowPoint, OffThePictureIsItsNearestEdge) {
  const int s = scale_;
  const int left = offset_x_;
  const int top = offset_y_;
  const int right = offset_x_ + GAME_WIDTH * s;  // the first window pixel past the picture
  const int bottom = offset_y_ + GAME_HEIGHT * s;
  struct Off {
    const char* name;
    int x;
    int y;
    Mapped expected;
  };
  const Off points[] = {
      {"JustLeft", left - 1, top + 5 * s, {0, 5}},
      {"FarLeft", left - 3 * s - 1, top + 5 * s, {0, 5}},
      {"JustAbove", left + 7 * s, top - 1, {7, 0}},
      {"FarAbove", left + 7 * s, top - 3 * s - 1, {7, 0}},
      {"JustRight", right, top + 5 * s, {GAME_WIDTH - 1, 5}},
      {"FarRight", right + 40 * s, top + 5 * s, {GAME_WIDTH - 1, 5}},
      {"JustBelow", left + 7 * s, bottom, {7, GAME_HEIGHT - 1}},
      {"FarBelow", left + 7 * s, bottom + 40 * s, {7, GAME_HEIGHT - 1}},
      {"AboveAndLeft", left - 2 * s - 1, top - 2 * s - 1, {0, 0}},
      {"BelowAndRight", right + 2 * s, bottom + 2 * s, {GAME_WIDTH - 1, GAME_HEIGHT - 1}},
  };
  for (const Off& p : points) {
    const Mapped m = map(p.x, p.y);
    EXPECT_EQ(m.x, p.expected.x) << p.name;
    EXPECT_EQ(m.y, p.expected.y) << p.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Factors, WindowPoint,
    ::testing::Combine(::testing::Range(1, MAX_WINDOW_SCALE + 1),
                       // A screen larger than the picture at every factor, with an odd border.
                       ::testing::Values(Placement{"Windowed", 0, 0},
                                         Placement{"Fullscreen", 2881, 2003})),
    [](const auto& info) {
      return std::get<1>(info.param).name + std::string("Scale") +
             std::to_string(std::get<0>(info.param));
    });

// Before the video has a factor, a point is left alone.
TEST(WindowPointWithoutFactor, IsLeftAsItIs) {
  int x = 700;
  int y = -3;
  map_window_point_to_game(&x, &y, 0, 0, 0, GAME_WIDTH, GAME_HEIGHT);
  EXPECT_EQ(x, 700);
  EXPECT_EQ(y, -3);
}

}  // namespace
