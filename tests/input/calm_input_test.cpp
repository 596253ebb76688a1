// Calm input: what the player did while the game was busy is dropped, only the left mouse button
// is a finger, and the waits rest between their polls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/session.h"
#include "input/input.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

class CalmInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script::reset();
    session.input = InputPoller{};
    script::set_clock_step_ms(0);
  }

  static InputEvent poll_at(uint32_t at_ms) {
    script::advance_ms(at_ms - script::now_ms());
    InputEvent ev;
    poll_input(&session.input, &ev);
    return ev;
  }
};

int window_closings = 0;

struct DropCase {
  const char* name;
  bool release_before_drop;  // the button was let go while the game was busy
  uint32_t expected_after;   // the buttons the first poll after the drop reports
};

class DropPendingButtons : public CalmInputTest, public ::testing::WithParamInterface<DropCase> {};

// B pressed while a move was animated: a press and release are gone; a B still held is held.
TEST_P(DropPendingButtons, KeepOnlyWhatIsStillHeld) {
  const DropCase& c = GetParam();
  script::press_button(100, BUTTON_INDEX_B);
  if (c.release_before_drop) script::release_button(200, BUTTON_INDEX_B);
  script::advance_ms(300);
  drop_pending_input(&session.input, 0);
  EXPECT_EQ(script::events_left(), 0u);
  EXPECT_EQ(poll_at(310).buttons, c.expected_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropPendingButtons,
                         ::testing::Values(DropCase{"PressedAndReleased", true, 0},
                                           DropCase{"StillHeld", false, BTN_B}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger put down while the game was busy and lifted afterwards is no tap, nor anything else;
// the next touch is a tap again.
TEST_F(CalmInputTest, FingerDownWhileBusyIsNoTap) {
  script::tap_screen(100, 50, 50, 300);  // down at 100, lifted at 400
  script::advance_ms(200);
  drop_pending_input(&session.input, 0);
  EXPECT_EQ(poll_at(210).touch, 0);
  EXPECT_EQ(poll_at(410).touch, 0);
  EXPECT_EQ(poll_at(420).touch, 0);
  script::tap_screen(500, 60, 60, 100);
  EXPECT_EQ(poll_at(510).touch, TOUCH_HELD);
  EXPECT_EQ(poll_at(610).touch, TOUCH_RELEASED | TOUCH_TAP);
}

// Closing the window while the game is busy still ends the game.
TEST_F(CalmInputTest, ClosedWindowStillActs) {
  window_closings = 0;
  session.input.window_closed = {[](void*) { ++window_closings; }, nullptr};
  script::push_quit(100);
  script::advance_ms(200);
  drop_pending_input(&session.input, 0);
  EXPECT_EQ(window_closings, 1);
}

struct MouseCase {
  const char* name;
  uint8_t mask;
  uint16_t expected_release;
};

class MouseButtons : public CalmInputTest, public ::testing::WithParamInterface<MouseCase> {};

// Only the left button (the console's touch screen reports the finger as it) taps.
TEST_P(MouseButtons, OnlyTheLeftButtonTaps) {
  const MouseCase& c = GetParam();
  script::press_mouse(100, c.mask, 150, 120);
  script::lift(200);
  poll_at(100);
  EXPECT_EQ(poll_at(200).touch, c.expected_release);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MouseButtons,
    ::testing::Values(MouseCase{"Left", script::MOUSE_LEFT, TOUCH_RELEASED | TOUCH_TAP},
                      MouseCase{"LeftWithRight", script::MOUSE_LEFT | script::MOUSE_RIGHT,
                                TOUCH_RELEASED | TOUCH_TAP},
                      MouseCase{"Right", script::MOUSE_RIGHT, 0},
                      MouseCase{"Middle", script::MOUSE_MIDDLE, 0},
                      MouseCase{"WheelUp", script::MOUSE_WHEEL_UP, 0},
                      MouseCase{"WheelDown", script::MOUSE_WHEEL_DOWN, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Waiting for a press or a release rests IDLE_POLL_SLEEP_US after each empty poll, so a wait of
// a second is about a hundred rests, and the answer comes within one rest of the event.
TEST_F(CalmInputTest, WaitsRestBetweenEmptyPolls) {
  script::set_clock_step_ms(1);
  script::press_button(1003, BUTTON_INDEX_X);
  script::release_button(2007, BUTTON_INDEX_X);
  InputEvent ev;
  wait_input(&session.input, &ev);
  EXPECT_LE(script::now_ms(), 1003u + 12u);
  drain_input(&session.input);
  EXPECT_LE(script::now_ms(), 2007u + 12u);
  EXPECT_GE(script::total_sleep_us(), 1800000u);
  for (uint64_t sleep : script::sleeps_us()) EXPECT_EQ(sleep, IDLE_POLL_SLEEP_US);
}

// A poll that took an event is not followed by a rest: more may be queued behind it.
TEST_F(CalmInputTest, NoRestAfterAPollThatTookAnEvent) {
  script::press_button(0, BUTTON_INDEX_UP);
  InputEvent ev;
  poll_input(&session.input, &ev);
  rest_between_polls(session.input);
  EXPECT_TRUE(script::sleeps_us().empty());
  poll_input(&session.input, &ev);
  rest_between_polls(session.input);
  EXPECT_EQ(script::sleeps_us(), std::vector<uint64_t>{IDLE_POLL_SLEEP_US});
}

}  // namespace
