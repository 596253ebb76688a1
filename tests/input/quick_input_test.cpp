// Quick input at the poll: a press is told apart from a held button's repeat, a button pressed
// and released between two polls is held for one poll, and a click is seen from the queue's press
// and lift events even when the touch state never shows it, and counted once when it does.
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

class QuickInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    script::set_clock_step_ms(0);
  }

  // One poll with the clock standing at `at_ms` (polls at the same time follow one another).
  static InputEvent poll_at(uint32_t at_ms) {
    script::advance_ms(at_ms - script::now_ms());
    InputEvent ev;
    poll_input(&session.input, &ev);
    return ev;
  }
};

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// ---- buttons: held and pressed ----

struct PressPoll {
  uint32_t at_ms;
  uint32_t buttons;
  uint32_t pressed;
};

struct PressCase {
  const char* name;
  void (*script)();
  std::vector<PressPoll> polls;
};

class PressTable : public QuickInputTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTable, EachPollTellsWhatIsHeldAndWhatWasPressed) {
  const PressCase& c = GetParam();
  c.script();
  for (const PressPoll& expected : c.polls) {
    const InputEvent ev = poll_at(expected.at_ms);
    EXPECT_EQ(ev.buttons, expected.buttons) << "poll at " << expected.at_ms;
    EXPECT_EQ(ev.pressed, expected.pressed) << "poll at " << expected.at_ms;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressTable,
    ::testing::Values(
        // Down and up both before the poll at 110: held at that poll, released at the next.
        PressCase{"TapBetweenTwoPollsIsHeldForOnePoll",
                  [] { script::tap_button(101, BUTTON_INDEX_RIGHT, 2); },
                  {{110, BTN_RIGHT, BTN_RIGHT}, {110, 0, 0}, {120, 0, 0}}},
        PressCase{"TapInOneBatchIsHeldForOnePoll",
                  [] { script::tap_button(101, BUTTON_INDEX_B, 0); },
                  {{110, BTN_B, BTN_B}, {110, 0, 0}}},
        PressCase{"HeldIsPressedOnlyAtItsFirstPoll",
                  [] { script::press_button(10, BUTTON_INDEX_RIGHT); },
                  {{10, BTN_RIGHT, BTN_RIGHT}, {20, BTN_RIGHT, 0}, {30, BTN_RIGHT, 0}}},
        PressCase{"PressedAgainAfterItsRelease",
                  [] {
                    script::tap_button(10, BUTTON_INDEX_RIGHT, 30);
                    script::press_button(70, BUTTON_INDEX_RIGHT);
                  },
                  {{10, BTN_RIGHT, BTN_RIGHT}, {40, 0, 0}, {70, BTN_RIGHT, BTN_RIGHT}}},
        PressCase{"DiagonalPressesOnlyItsNewDirection",
                  [] {
                    script::press_button(10, BUTTON_INDEX_UP);
                    script::press_button(20, BUTTON_INDEX_UP_LEFT);
                  },
                  {{10, BTN_UP, BTN_UP}, {20, BTN_UP | BTN_LEFT, BTN_LEFT}}},
        PressCase{"SecondButtonOfAChord",
                  [] {
                    script::press_button(10, BUTTON_INDEX_A);
                    script::press_button(20, BUTTON_INDEX_B);
                    script::release_button(30, BUTTON_INDEX_A);
                  },
                  {{10, BTN_A, BTN_A}, {20, BTN_A | BTN_B, BTN_B}, {30, BTN_B, 0}}}),
    case_name<PressCase>);

// ---- the touch: the queue's press and lift beside the touch state ----

struct TouchPoll {
  uint32_t at_ms;
  uint16_t touch;
  uint16_t x;
  uint16_t y;
};

struct ClickCase {
  const char* name;
  void (*script)();
  std::vector<TouchPoll> polls;
};

class ClickTable : public QuickInputTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTable, EveryPressAndLiftCountsOnce) {
  const ClickCase& c = GetParam();
  c.script();
  for (const TouchPoll& expected : c.polls) {
    const InputEvent ev = poll_at(expected.at_ms);
    EXPECT_EQ(ev.touch, expected.touch) << "poll at " << expected.at_ms;
    EXPECT_EQ(ev.touch_x, expected.x) << "poll at " << expected.at_ms;
    EXPECT_EQ(ev.touch_y, expected.y) << "poll at " << expected.at_ms;
  }
}

constexpr uint16_t TAP = TOUCH_RELEASED | TOUCH_TAP;

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTable,
    ::testing::Values(
        // Pressed and lifted in one batch: the state never shows it, the queue does.
        ClickCase{"ClickInOneBatchIsATap",
                  [] { script::click(101, 150, 120, 0); },
                  {{110, TOUCH_HELD, 150, 120}, {110, TAP, 150, 120}, {120, 0, 0, 0}}},
        ClickCase{"ClickShorterThanAPollIsATap",
                  [] { script::click(101, 150, 120, 4); },
                  {{110, TOUCH_HELD, 150, 120}, {110, TAP, 150, 120}, {120, 0, 0, 0}}},
        // Seen on the state and in the queue alike: one tap, not two.
        ClickCase{"ClickSeenOnTheStateIsOneTap",
                  [] { script::click(100, 150, 120, 100); },
                  {{100, TOUCH_HELD, 150, 120},
                   {150, TOUCH_HELD, 150, 120},
                   {200, TAP, 150, 120},
                   {210, 0, 0, 0},
                   {220, 0, 0, 0}}},
        ClickCase{"TwoClicksInOneBatchAreTwoTaps",
                  [] {
                    script::click(101, 40, 60, 0);
                    script::click(101, 200, 90, 0);
                  },
                  {{110, TOUCH_HELD, 40, 60},
                   {110, TAP, 40, 60},
                   {110, TOUCH_HELD, 200, 90},
                   {110, TAP, 200, 90},
                   {120, 0, 0, 0}}},
        // Lifted and put down again between two polls: the state shows a finger all along, the
        // queue's lift ends the first touch where it was, and its press starts the second.
        ClickCase{"LiftAndPressBetweenTwoPolls",
                  [] {
                    script::push_touch_down(100, 50, 50);
                    script::touch(100, 50, 50);
                    script::push_touch_up(300, 50, 50);
                    script::push_touch_down(300, 200, 100);
                    script::touch(300, 200, 100);
                    script::push_touch_up(500, 200, 100);
                    script::lift(500);
                  },
                  {{100, TOUCH_HELD, 50, 50},
                   {310, TAP, 50, 50},
                   {310, TOUCH_HELD, 200, 100},
                   {500, TAP, 200, 100}}},
        // Two button events ahead of the click in the queue: the state shows the finger at the
        // first poll and has lost it by the second, before the queue gives the press. Still one
        // tap, at the queue's lift.
        ClickCase{"StateAheadOfTheQueueIsOneTap",
                  [] {
                    script::tap_button(100, BUTTON_INDEX_Y, 0);
                    script::click(100, 150, 120, 5);
                  },
                  {{102, TOUCH_HELD, 150, 120},
                   {106, TOUCH_HELD, 150, 120},
                   {106, TOUCH_HELD, 150, 120},
                   {106, TAP, 150, 120},
                   {106, 0, 0, 0}}},
        // The state shows the lift while a button event is still ahead of it in the queue: the
        // touch ends at the queue's lift, once.
        ClickCase{"LiftBehindAButtonEndsTheTouchOnce",
                  [] {
                    script::click(100, 150, 120, 100);
                    script::press_button(190, BUTTON_INDEX_Y);
                  },
                  {{100, TOUCH_HELD, 150, 120},
                   {205, TOUCH_HELD, 150, 120},
                   {205, TAP, 150, 120},
                   {205, 0, 0, 0}}},
        // A full queue drops events: a press whose lift never came is let go once the queue is
        // empty and the state shows no finger.
        ClickCase{"PressWhoseLiftWasLostIsLetGo",
                  [] {
                    script::push_touch_down(100, 50, 50);
                    script::tap_screen(100, 50, 50, 50);
                  },
                  {{100, TOUCH_HELD, 50, 50}, {160, TAP, 50, 50}, {170, 0, 0, 0}}}),
    case_name<ClickCase>);

// ---- what a drop keeps ----

struct KeptCase {
  const char* name;
  int button;
  bool released;          // let go before the drop
  uint32_t kept_buttons;  // what the drop is asked to keep
  uint32_t expected_kept;
  uint32_t expected_held;  // at the first poll after the drop
};

class KeptTable : public QuickInputTest, public ::testing::WithParamInterface<KeptCase> {};

// Pressed while the game was busy: only a press of a kept button is kept, once; the held mask
// after the drop is as ever, and nothing counts as pressed at the poll after it.
TEST_P(KeptTable, DropKeepsOnlyTheAskedPresses) {
  const KeptCase& c = GetParam();
  script::press_button(100, c.button);
  if (c.released) script::release_button(100, c.button);
  script::advance_ms(300);
  drop_pending_input(&session.input, c.kept_buttons);
  EXPECT_EQ(take_kept_presses(&session.input), c.expected_kept);
  EXPECT_EQ(take_kept_presses(&session.input), 0u);
  const InputEvent after = poll_at(310);
  EXPECT_EQ(after.buttons, c.expected_held);
  EXPECT_EQ(after.pressed, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, KeptTable,
    ::testing::Values(KeptCase{"StartTappedIsKept", BUTTON_INDEX_START, true, BTN_START, BTN_START,
                               0},
                      KeptCase{"StartStillHeldIsKeptAndHeld", BUTTON_INDEX_START, false, BTN_START,
                               BTN_START, BTN_START},
                      KeptCase{"OtherButtonIsDropped", BUTTON_INDEX_B, true, BTN_START, 0, 0},
                      KeptCase{"OtherButtonStillHeldIsOnlyHeld", BUTTON_INDEX_RIGHT, false,
                               BTN_START, 0, BTN_RIGHT},
                      KeptCase{"NothingKeptUnlessAsked", BUTTON_INDEX_START, true, 0, 0, 0}),
    case_name<KeptCase>);

// Kept presses of several drops add up until they are taken.
TEST_F(QuickInputTest, KeptPressesAddUpUntilTaken) {
  script::tap_button(100, BUTTON_INDEX_START, 0);
  script::tap_button(400, BUTTON_INDEX_A, 0);
  script::advance_ms(200);
  drop_pending_input(&session.input, BTN_START | BTN_A);
  script::advance_ms(300);
  drop_pending_input(&session.input, BTN_START | BTN_A);
  EXPECT_EQ(take_kept_presses(&session.input), BTN_START | BTN_A);
}

// A click made while the game was busy is dropped with the rest, however it reached the queue.
TEST_F(QuickInputTest, ClickDuringADropIsDropped) {
  script::click(100, 150, 120, 0);
  script::click(150, 150, 120, 100);  // still down at the drop, lifted at 250
  script::advance_ms(200);
  drop_pending_input(&session.input, BTN_START);
  EXPECT_EQ(poll_at(210).touch, 0);
  EXPECT_EQ(poll_at(250).touch, 0);
  EXPECT_EQ(poll_at(260).touch, 0);
  script::click(300, 60, 60, 0);
  EXPECT_EQ(poll_at(310).touch, TOUCH_HELD);
  EXPECT_EQ(poll_at(310).touch, TAP);
}

}  // namespace
