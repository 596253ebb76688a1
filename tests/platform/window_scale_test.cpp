// The desktop window: the factor it picks for a display, the sharp enlargement of the picture,
// and a click in it mapped back to the game's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scale.h"
#include "platform/video.h"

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
