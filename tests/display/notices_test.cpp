// The messages a player reads when something could not be done: the fatal error screen, and the
// end of the game it comes before.
#include "display/notices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/session.h"
#include "app/turns.h"
#include "display/draw.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

class NoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
  }
  TempFolder folder_;
};

// Whether any pixel of rows first..last (both included) is other than black.
bool has_ink(int first, int last) {
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      if (*pixel_address(x, y) != 0) return true;
  return false;
}

TEST_F(NoticesTest, FatalErrorIsOneLineOnBlackForSomeSeconds) {
  fill_screen(map_colour(0, 0, 255));
  show_fatal_error("unable to load ./images/stone03-50x50.png\n");
  // Only the text row: the rest of the screen is black, and the line feed draws nothing.
  EXPECT_FALSE(has_ink(0, 99));
  EXPECT_TRUE(has_ink(100, 109));
  EXPECT_FALSE(has_ink(110, SCREEN_HEIGHT - 1));
  ASSERT_EQ(script::presented_frames().size(), 1u);
  EXPECT_EQ(script::sleeps_us(), std::vector<uint64_t>{FATAL_ERROR_SECONDS * 1000000ull});
  // The same frame as the reason drawn in white at the left of row 100.
  const uint64_t shown = script::presented_frames()[0];
  fill_screen(map_colour(0, 0, 0));
  draw_text(0, 100, "unable to load ./images/stone03-50x50.png", map_colour(255, 255, 255));
  EXPECT_EQ(script::screen_digest(), shown);
}

TEST_F(NoticesTest, LongReasonWrapsInsideTheScreen) {
  const std::string reason = "unable to load ./" + std::string(80, 'd') + "/stone03-50x50.png\n";
  show_fatal_error(reason.c_str());
  EXPECT_TRUE(has_ink(100, 109));
  // 115 characters: 53, 53 and 9.
  EXPECT_TRUE(has_ink(110, 119));
  EXPECT_TRUE(has_ink(120, 129));
  EXPECT_FALSE(has_ink(130, SCREEN_HEIGHT - 1));
}

// After a screenshot the player reads where it went, as the storage names it; a path too long for
// the row keeps its end, where the file's own name is.
TEST(ScreenshotNotice, NamesTheFileItWentTo) {
  struct Case {
    bool saved;
    std::string path;
    std::string text;
  };
  const std::string deep = "/home/player/" + std::string(60, 'f') + "/scr/screenshot_12.png";
  for (const Case& c : {Case{true, "./scr/screenshot_3.png", "Saved scr/screenshot_3.png"},
                        Case{true, "/home/player/.local/share/bantoro/scr/screenshot_0.png",
                             "Saved .../.local/share/bantoro/scr/screenshot_0.png"},
                        Case{true, deep, "Saved ..." + deep.substr(deep.size() - 42)},
                        Case{false, "", "Can't save screenshot !"}}) {
    char text[NOTICE_COLUMNS + 1];
    format_screenshot_result(c.saved, c.path.c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text), c.text) << c.path;
    EXPECT_LE(std::string(text).size(), static_cast<size_t>(NOTICE_COLUMNS));
  }
}

// Without a stone picture the board cannot be drawn: the game ends with status 1 and the reason
// on standard error, after showing it.
TEST_F(NoticesTest, MissingStoneEndsTheGameWithStatusOne) {
  install_run_files(folder_.path());
  std::remove("images/stone03-50x50.png");
  new_game(&session.game_state, Rules::AWARI, 4);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(show_game_screen(session), ::testing::ExitedWithCode(1),
              "unable to load ./images/stone03-50x50.png");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
}

}  // namespace
