// The desktop window: the factor it picks for a display, the sharp enlargement of the picture,
// and the command line that sets them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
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

struct ArgsCase {
  const char* name;
  std::vector<const char*> args;
  int32_t expected_scale;
  int32_t expected_fullscreen;
  const char* expected_message;  // or, with bad_scale, the --scale value the message names
  bool bad_scale = false;
};

const char* const BAD_SCALE =
    "bantoro: --scale takes a whole number from 1 to 8, not \"%s\"; the window keeps its "
    "default size\n";

std::string bad_scale_message(const char* value) {
  char text[256];
  std::snprintf(text, sizeof text, BAD_SCALE, value);
  return text;
}

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, SetsTheWindowOrSaysWhyNot) {
  const ArgsCase& c = GetParam();
  std::vector<const char*> argv{"bantoro"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  VideoOptions options{0, 0};
  char message[512];
  parse_command_line(static_cast<int>(argv.size()), argv.data(), &options, message, sizeof message);
  EXPECT_EQ(options.scale, c.expected_scale);
  EXPECT_EQ(options.fullscreen, c.expected_fullscreen);
  EXPECT_EQ(std::string(message),
            c.bad_scale ? bad_scale_message(c.expected_message) : std::string(c.expected_message));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        ArgsCase{"None", {}, 0, 0, ""}, ArgsCase{"Two", {"--scale", "2"}, 2, 0, ""},
        ArgsCase{"OneIsTheOldWindow", {"--scale", "1"}, 1, 0, ""},
        ArgsCase{"EightAtMost", {"--scale=8"}, 8, 0, ""},
        ArgsCase{"Fullscreen", {"--fullscreen", "--scale", "3"}, 3, 1, ""},
        ArgsCase{"Nine", {"--scale", "9"}, 0, 0, "9", true},
        ArgsCase{"Zero", {"--scale", "0"}, 0, 0, "0", true},
        ArgsCase{"Fraction", {"--scale", "1.5"}, 0, 0, "1.5", true},
        ArgsCase{"Word", {"--scale=big"}, 0, 0, "big", true},
        ArgsCase{"Missing", {"--scale"}, 0, 0, "", true},
        ArgsCase{"BadThenGood", {"--scale", "x", "--scale", "2"}, 2, 0, "x", true},
        ArgsCase{"Unknown",
                 {"--big"},
                 0,
                 0,
                 "bantoro: unknown option \"--big\" ignored (try --scale N, --fullscreen)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
