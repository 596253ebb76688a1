// The video drivers the game plays on: never a text-art one, whatever SDL_VIDEODRIVER says, and
// without one named, only drivers that show a picture, the X window first.
#include "platform/video_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DriverCase {
  const char* name;
  const char* driver;
  bool text_art;
};

class DriverKind : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DriverKind, TextArtIsKnownByItsName) {
  EXPECT_EQ(is_text_art_video_driver(GetParam().driver), GetParam().text_art);
}

INSTANTIATE_TEST_SUITE_P(Names, DriverKind,
                         ::testing::Values(DriverCase{"Caca", "caca", true},
                                           DriverCase{"CacaInCapitals", "CACA", true},
                                           DriverCase{"Aalib", "aalib", true},
                                           DriverCase{"X11", "x11", false},
                                           DriverCase{"FrameBuffer", "fbcon", false},
                                           DriverCase{"TheTestsDummy", "dummy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowingDrivers, BeginWithTheXWindowAndHoldNoTextArt) {
  EXPECT_STREQ(SHOWING_VIDEO_DRIVERS[0], "x11");
  bool frame_buffer = false;
  for (const char* driver : SHOWING_VIDEO_DRIVERS) {
    EXPECT_FALSE(is_text_art_video_driver(driver)) << driver;
    EXPECT_STRNE(driver, "dummy");
    frame_buffer = frame_buffer || std::string(driver) == "fbcon";
  }
  EXPECT_TRUE(frame_buffer) << "the console's own screen";
}

}  // namespace
