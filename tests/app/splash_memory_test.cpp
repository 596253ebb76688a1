// The splash picture is a full screen of pixels the game needs only once: it is freed when the
// splash is over.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/lifecycle.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "platform/platform.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

class SplashMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    install_run_files(folder_.path());
  }
  TempFolder folder_;
};

TEST_F(SplashMemoryTest, PictureIsShownThenFreed) {
  fill_screen(map_colour(0, 0, 0));
  const uint64_t black = script::screen_digest();
  script::press_button(10, BUTTON_INDEX_X);
  show_splash(&test_session().input, test_session().storage);
  ASSERT_FALSE(script::presented_frames().empty());
  EXPECT_NE(script::presented_frames()[0], black);
  // The picture is the splash's own and goes when it ends: one left behind is a leak that the
  // sanitizer build's leak check reports at the end of this test program.
}

}  // namespace
