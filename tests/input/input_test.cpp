// The input poll: the held-button mask from the console's button events (a desktop key arrives
// as the button it stands for: platform/sdl_events.cpp, tested in tests/platform), the touch
// gestures, and the waits built on the poll.
#include "input/input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/session.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_all_state(); }

  // One poll with the clock standing at `at_ms`.
  InputEvent poll_at(uint32_t at_ms, int* result = nullptr) {
    script::set_clock_step_ms(0);
    script::advance_ms(at_ms - script::now_ms());
    InputEvent ev;
    const int r = poll_input(&session.input, &ev);
    if (result != nullptr) *result = r;
    return ev;
  }

  InputEvent poll_once(int* result = nullptr) { return poll_at(script::now_ms(), result); }
};

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// ---- buttons ----

struct ButtonCase {
  const char* name;
  int index;
  uint32_t reported;
};

class ButtonTable : public InputTest, public ::testing::WithParamInterface<ButtonCase> {};

// A press reports the button's bits, diagonals as two directions; the release clears them.
TEST_P(ButtonTable, PressReportsBitsAndReleaseClearsThem) {
  const ButtonCase& c = GetParam();
  script::press_button(0, c.index);
  script::release_button(10, c.index);
  int result = -1;
  InputEvent held = poll_at(0, &result);
  EXPECT_EQ(held.buttons, c.reported);
  EXPECT_EQ(result, c.reported != 0 ? 1 : 0);
  InputEvent released = poll_at(10, &result);
  EXPECT_EQ(released.buttons, 0u);
  EXPECT_EQ(result, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ConsoleButtons, ButtonTable,
    ::testing::Values(
        ButtonCase{"Up", 0, 0x1}, ButtonCase{"UpLeft", 1, 0x9}, ButtonCase{"Left", 2, 0x8},
        ButtonCase{"DownLeft", 3, 0xC}, ButtonCase{"Down", 4, 0x4}, ButtonCase{"DownRight", 5, 0x6},
        ButtonCase{"Right", 6, 0x2}, ButtonCase{"UpRight", 7, 0x3}, ButtonCase{"Start", 8, 0x100},
        ButtonCase{"Select", 9, 0x200}, ButtonCase{"L", 10, 0x400}, ButtonCase{"R", 11, 0x800},
        ButtonCase{"A", 12, 0x80}, ButtonCase{"B", 13, 0x20}, ButtonCase{"X", 14, 0x40},
        ButtonCase{"Y", 15, 0x10}, ButtonCase{"VolumeUp", 16, 0x2000},
        ButtonCase{"VolumeDown", 17, 0x4000}, ButtonCase{"StickPress", 18, 0x1000},
        ButtonCase{"Unknown19", 19, 0}, ButtonCase{"Unknown255", 255, 0},
        // What the key map gives a desktop key the console lacks.
        ButtonCase{"UnmappedKey", -1, 0}),
    case_name<ButtonCase>);

TEST_F(InputTest, ChordsKeepEachButtonApart) {
  script::press_button(0, BUTTON_INDEX_A);
  script::press_button(1, BUTTON_INDEX_B);
  script::release_button(2, BUTTON_INDEX_A);
  poll_at(0);
  EXPECT_EQ(poll_at(1).buttons, 0xA0u);
  EXPECT_EQ(poll_at(2).buttons, 0x20u);
}

// Up-left and up share the up bit; letting go of the diagonal must not drop the held up.
TEST_F(InputTest, DiagonalReleaseKeepsAStraightDirectionHeld) {
  script::press_button(0, BUTTON_INDEX_UP);
  script::press_button(1, BUTTON_INDEX_UP_LEFT);
  script::release_button(2, BUTTON_INDEX_UP_LEFT);
  poll_at(0);
  EXPECT_EQ(poll_at(1).buttons, 0x9u);
  EXPECT_EQ(poll_at(2).buttons, 0x1u);
}

TEST_F(InputTest, PollWithoutButtonEventKeepsTheLastMask) {
  script::press_button(0, BUTTON_INDEX_B);
  script::push_event(5, PlatformEvent{PLATFORM_EVENT_OTHER, -1});  // the mouse moved, say
  EXPECT_EQ(poll_at(0).buttons, 0x20u);
  int result = 0;
  EXPECT_EQ(poll_at(3, &result).buttons, 0x20u);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(poll_at(5).buttons, 0x20u);
  EXPECT_EQ(script::events_left(), 0u);
}

// A burst of queued events is worked off one per poll.
TEST_F(InputTest, TakesOneEventPerPoll) {
  script::press_button(0, BUTTON_INDEX_A);
  script::press_button(0, BUTTON_INDEX_B);
  EXPECT_EQ(poll_once().buttons, 0x80u);
  EXPECT_EQ(poll_once().buttons, 0xA0u);
}

TEST_F(InputTest, AFreshPollerHoldsNoButtons) {
  script::press_button(0, BUTTON_INDEX_START);
  EXPECT_EQ(poll_once().buttons, 0x100u);
  session.input = InputPoller{};
  EXPECT_EQ(poll_once().buttons, 0u);
}

TEST_F(InputTest, TimeIsTheClockInMicroseconds) { EXPECT_EQ(poll_at(1234).time_us, 1234000u); }

// ---- the window ----

int window_closings = 0;

// Input only reports the closed window, through the action the app installs there.
TEST_F(InputTest, ClosingTheWindowRunsTheInstalledAction) {
  window_closings = 0;
  script::push_quit(0);
  script::push_quit(1);
  poll_at(0);
  EXPECT_EQ(window_closings, 0);  // nothing installed: the close is ignored
  session.input.window_closed = {[](void*) { ++window_closings; }, nullptr};
  poll_at(1);
  EXPECT_EQ(window_closings, 1);
}

// ---- touch ----

struct GestureCase {
  const char* name;
  uint32_t start_ms;
  int dx;
  int dy;
  uint32_t duration_ms;
  uint16_t release;
};

class GestureTable : public InputTest, public ::testing::WithParamInterface<GestureCase> {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Some cases start just before the microsecond clock wraps, near 71.6 minutes.
    script::set_time_limit_ms(UINT32_MAX);
  }
};

// The finger goes down at (100, 120), moves halfway through the touch and lifts; only the release
// poll carries the gesture, and the poll after it is idle again.
TEST_P(GestureTable, ReleaseReportsTheGesture) {
  const GestureCase& c = GetParam();
  const int x = 100 + c.dx;
  const int y = 120 + c.dy;
  const uint32_t middle = c.start_ms + c.duration_ms / 2;
  const uint32_t end = c.start_ms + c.duration_ms;
  script::touch(c.start_ms, 100, 120);
  script::touch(middle, x, y);
  script::lift(end);
  int result = -1;

  InputEvent first = poll_at(c.start_ms, &result);
  EXPECT_EQ(first.touch, TOUCH_HELD);
  EXPECT_EQ(first.touch_x, 100);
  EXPECT_EQ(first.touch_y, 120);
  EXPECT_EQ(result, 0);

  InputEvent moved = poll_at(middle, &result);
  EXPECT_EQ(moved.touch, TOUCH_HELD);
  EXPECT_EQ(moved.touch_x, x);
  EXPECT_EQ(moved.touch_y, y);

  InputEvent released = poll_at(end, &result);
  EXPECT_EQ(released.touch, c.release);
  EXPECT_EQ(released.touch_x, x);
  EXPECT_EQ(released.touch_y, y);
  EXPECT_EQ(released.buttons, 0u);
  EXPECT_EQ(result, 0);

  InputEvent after = poll_at(end + 1, &result);
  EXPECT_EQ(after.touch, 0);
  EXPECT_EQ(after.touch_x, 0);
  EXPECT_EQ(after.touch_y, 0);
}

// 4294967 ms is the last whole millisecond before the microsecond clock wraps.
constexpr uint32_t WRAP_MS = 4294967 - 100;

INSTANTIATE_TEST_SUITE_P(
    Touches, GestureTable,
    ::testing::Values(GestureCase{"TapInPlace", 1000, 0, 0, 100, 0x12},
                      GestureCase{"TapWobble", 1000, 5, 0, 300, 0x12},
                      GestureCase{"TapAtItsLimits", 1000, 9, -9, 399, 0x12},
                      GestureCase{"TapTooSlow", 1000, 0, 0, 400, 0x2},
                      GestureCase{"TooFarForTap", 1000, 10, 0, 100, 0x2},
                      GestureCase{"TooShortForSwipe", 1000, 20, 0, 100, 0x2},
                      GestureCase{"JustShortOfSwipe", 1000, 25, -25, 100, 0x2},
                      GestureCase{"SwipeRightTravelsDown", 1000, 30, 5, 500, 0x802},
                      GestureCase{"SwipeRightAndUp", 1000, 30, -30, 500, 0x902},
                      GestureCase{"SwipeLeft", 1000, -26, 0, 100, 0x402},
                      GestureCase{"SwipeDown", 1000, 0, 26, 100, 0x202},
                      GestureCase{"SwipeUpSideAxisShort", 1000, 25, -40, 100, 0x102},
                      GestureCase{"SwipeAtTimeLimit", 1000, 30, 0, 799, 0x802},
                      GestureCase{"SwipeTooSlow", 1000, 30, 0, 900, 0x2},
                      GestureCase{"SwipeJustTooSlow", 1000, 30, 0, 800, 0x2},
                      GestureCase{"TapAcrossClockWrap", WRAP_MS, 0, 0, 300, 0x12},
                      GestureCase{"SwipeAcrossClockWrap", WRAP_MS, -30, 0, 700, 0x402},
                      GestureCase{"TooSlowAcrossClockWrap", WRAP_MS, 0, 0, 450, 0x2}),
    case_name<GestureCase>);

TEST_F(InputTest, ClockWrapsModuloTwoToThe32) {
  script::set_time_limit_ms(UINT32_MAX);
  EXPECT_EQ(poll_at(4294967).time_us, 4294967000u);
  EXPECT_EQ(poll_at(4294968).time_us, 704u);
}

// A finger that comes down on the poll right after a release starts its own gesture: measured
// from where and when it began, it is a tap, not a swipe from (0, 0).
TEST_F(InputTest, TouchRightAfterReleaseStartsAFreshGesture) {
  script::tap_screen(1000, 100, 100, 100);
  script::touch(1101, 200, 50);
  script::lift(1200);
  EXPECT_EQ(poll_at(1000).touch, TOUCH_HELD);
  EXPECT_EQ(poll_at(1100).touch, 0x12);
  InputEvent fresh = poll_at(1101);
  EXPECT_EQ(fresh.touch, TOUCH_HELD);
  EXPECT_EQ(fresh.touch_x, 200);
  InputEvent released = poll_at(1200);
  EXPECT_EQ(released.touch, 0x12);
  EXPECT_EQ(released.touch_x, 200);
  EXPECT_EQ(released.touch_y, 50);
}

TEST_F(InputTest, TouchAndButtonsAreReportedTogether) {
  script::touch(0, 40, 50);
  script::press_button(0, BUTTON_INDEX_Y);
  int result = 0;
  InputEvent ev = poll_at(0, &result);
  EXPECT_EQ(ev.buttons, 0x10u);
  EXPECT_EQ(ev.touch, TOUCH_HELD);
  EXPECT_EQ(result, 1);
}

// ---- waiting ----

TEST_F(InputTest, WaitIgnoresTouchesAndEndsOnAButton) {
  script::tap_screen(10, 50, 50, 100);
  script::tap_screen(300, 60, 60, 50);
  script::press_button(500, BUTTON_INDEX_X);
  InputEvent ev;
  wait_input(&session.input, &ev);
  EXPECT_EQ(ev.buttons, 0x40u);
  EXPECT_GE(script::now_ms(), 500u);
}

TEST_F(InputTest, DrainReturnsOnlyOnceEveryButtonIsUp) {
  script::press_button(0, BUTTON_INDEX_B);
  script::press_button(0, BUTTON_INDEX_LEFT);
  script::release_button(200, BUTTON_INDEX_B);
  script::release_button(300, BUTTON_INDEX_LEFT);
  script::press_button(1000, BUTTON_INDEX_A);
  drain_input(&session.input);
  EXPECT_GE(script::now_ms(), 300u);
  EXPECT_LT(script::now_ms(), 1000u);
  EXPECT_EQ(script::events_left(), 1u);
}

TEST_F(InputTest, DrainWithNothingHeldPollsOnce) {
  script::press_button(50, BUTTON_INDEX_A);
  drain_input(&session.input);
  EXPECT_EQ(script::events_left(), 1u);
}

}  // namespace
