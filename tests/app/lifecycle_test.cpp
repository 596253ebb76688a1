// Start and end of the process: the splash and its ways out, the logs and the exit handler.
#include "app/lifecycle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/logs.h"
#include "app/quit.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "input/input.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

constexpr uint64_t SPLASH_ROUND_US = 100000;

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
  }
  TempFolder folder_;
};

struct SplashCase {
  const char* name;
  int button_index;  // pressed at 250 ms, seen by the fourth poll; -1 for none
  bool touch;
  size_t expected_delays;
};

class SplashEnding : public SplashTest, public ::testing::WithParamInterface<SplashCase> {};

// The splash takes one poll per 100 ms round; X and SELECT end it at the poll that sees them,
// anything else leaves it to run its 50 rounds.
TEST_P(SplashEnding, EndsOnlyOnXOrSelect) {
  const SplashCase& c = GetParam();
  if (c.button_index >= 0) script::press_button(250, c.button_index);
  if (c.touch) script::tap_screen(250, 100, 100);
  const size_t frames_before = script::presented_frames().size();
  show_splash(&test_session().input, test_session().storage);
  // One frame, however the splash ends: a second would show nothing new.
  EXPECT_EQ(script::presented_frames().size() - frames_before, 1u);
  ASSERT_EQ(script::sleeps_us().size(), c.expected_delays);
  for (uint64_t sleep : script::sleeps_us()) EXPECT_EQ(sleep, SPLASH_ROUND_US);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SplashEnding,
                         ::testing::Values(SplashCase{"Nothing", -1, false, 50},
                                           SplashCase{"X", BUTTON_INDEX_X, false, 3},
                                           SplashCase{"Select", BUTTON_INDEX_SELECT, false, 3},
                                           SplashCase{"A", BUTTON_INDEX_A, false, 50},
                                           SplashCase{"B", BUTTON_INDEX_B, false, 50},
                                           SplashCase{"Start", BUTTON_INDEX_START, false, 50},
                                           SplashCase{"Touch", -1, true, 50}),
                         [](const ::testing::TestParamInfo<SplashCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SplashTest, MissingPictureShowsBlackWithoutMessage) {
  fill_screen(map_colour(255, 255, 255));
  testing::internal::CaptureStderr();
  FullScreenPicture splash;
  show_splash_picture(&splash, test_session().storage);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int y = 0; y < SCREEN_HEIGHT; y += 7) {
    for (int x = 0; x < SCREEN_WIDTH; x += 7) ASSERT_EQ(*pixel_address(x, y), 0) << x << "," << y;
  }
}

// The exit handler runs in a child process that ends through quit; the parent then looks at the
// folder the child worked in.
class ExitHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script::reset();
    GTEST_FLAG_SET(death_test_style, "fast");
  }
  void TearDown() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  void run_and_quit(bool write_to_stderr, int status) {
    const std::string marker = folder_.path() + "/handed-over";
    EXPECT_EXIT(
        {
          script::set_hand_over_marker(marker.c_str());
          redirect_logs(run_folder_storage());
          std::atexit(exit_handler);
          if (write_to_stderr) std::fputs("unable to load something\n", stderr);
          quit(status);
        },
        ::testing::ExitedWithCode(status), "");
  }
  TempFolder folder_;
};

TEST_F(ExitHandlerTest, EmptyLogsAreRemovedAndTheLauncherIsCalled) {
  run_and_quit(false, 0);
  EXPECT_FALSE(file_exists("stdout.txt"));
  EXPECT_FALSE(file_exists("stderr.txt"));
  EXPECT_TRUE(file_exists("handed-over"));
}

TEST_F(ExitHandlerTest, LogWithContentStaysAndTheStatusIsKept) {
  run_and_quit(true, 1);
  EXPECT_FALSE(file_exists("stdout.txt"));
  EXPECT_EQ(read_text_file("stderr.txt"), "unable to load something\n");
  EXPECT_TRUE(file_exists("handed-over"));
}

}  // namespace
