// Quick input in the paced screens, the menu and the help: each tap of a key is a step however
// close the taps, a press over between two polls is one too, a press counts while a finger rests
// on the screen, and a click is one tap in the menu whether or not the touch state saw it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/menu_opening.h"
#include "app/session.h"
#include "input/input.h"
#include "platform/platform.h"
#include "screens/help_viewer.h"
#include "screens/options_menu.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

class PacedQuickInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_run_files(folder_.path());
    std::string lines;
    for (int i = 0; i < 100; ++i) lines += "line " + std::to_string(i) + "\n";
    write_text_file("help.txt", lines);
    open_test_screen();
    reset_all_state();
    // A screen left waiting for input the script never gives fails fast instead of spinning.
    script::set_time_limit_ms(60000);
  }

  TempFolder folder_;
};

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

enum class Screen { MENU, HELP };

struct PacedCase {
  const char* name;
  Screen screen;
  void (*script)();
  int expected;  // the menu's selected item from the first, or the help's top line from 0
};

class QuickPressInAPacedScreen : public PacedQuickInputTest,
                                 public ::testing::WithParamInterface<PacedCase> {};

// The script runs in the first second; then A leaves the menu, START closes the help.
TEST_P(QuickPressInAPacedScreen, EveryPressSteps) {
  const PacedCase& c = GetParam();
  c.script();
  if (c.screen == Screen::MENU) {
    session.menu.selected = MENU_ITEM_GAME_MODE;
    script::tap_button(1000, BUTTON_INDEX_A, 20);
    EXPECT_EQ(run_options_menu(session), MenuResult::BACK);
    EXPECT_EQ(session.menu.selected, c.expected);
  } else {
    script::tap_button(1000, BUTTON_INDEX_START, 20);
    run_help(session, "./help.txt");
    EXPECT_EQ(session.help.top_line, c.expected);
  }
}

void two_down_taps_sixty_ms_apart() {
  script::tap_button(100, BUTTON_INDEX_DOWN, 30);
  script::tap_button(160, BUTTON_INDEX_DOWN, 30);
}

void down_inside_one_poll() { script::tap_button(105, BUTTON_INDEX_DOWN, 0); }

// A finger rests on no menu item and between the help's scrolling bands while Down is tapped.
void down_while_a_finger_rests() {
  script::touch(50, 300, 200);
  script::tap_button(100, BUTTON_INDEX_DOWN, 20);
  script::lift(900);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, QuickPressInAPacedScreen,
    ::testing::Values(
        PacedCase{"MenuTwoDownTapsSixtyMsApart", Screen::MENU, two_down_taps_sixty_ms_apart, 2},
        PacedCase{"MenuDownInsideOnePoll", Screen::MENU, down_inside_one_poll, 1},
        PacedCase{"MenuDownWhileAFingerRests", Screen::MENU, down_while_a_finger_rests, 1},
        PacedCase{"HelpTwoDownTapsSixtyMsApart", Screen::HELP, two_down_taps_sixty_ms_apart, 2},
        PacedCase{"HelpDownInsideOnePoll", Screen::HELP, down_inside_one_poll, 1},
        PacedCase{"HelpDownWhileAFingerRests", Screen::HELP, down_while_a_finger_rests, 1}),
    case_name<PacedCase>);

struct MenuClickCase {
  const char* name;
  void (*script)();
  int expected_level;  // from 5
};

class ClickInTheMenu : public PacedQuickInputTest,
                       public ::testing::WithParamInterface<MenuClickCase> {};

// A tap on the right half of the Level row steps the level up once; START applies it.
TEST_P(ClickInTheMenu, IsOneTap) {
  const MenuClickCase& c = GetParam();
  session.active_settings.level = 5;
  c.script();
  script::tap_button(1000, BUTTON_INDEX_START, 20);
  EXPECT_EQ(run_options_menu(session), MenuResult::BACK);
  EXPECT_EQ(session.active_settings.level, c.expected_level);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_LEVEL);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickInTheMenu,
    ::testing::Values(MenuClickCase{"ShorterThanAPoll", [] { script::click(105, 100, 50, 0); }, 6},
                      MenuClickCase{"SeenOnTheStateToo", [] { script::click(105, 100, 50, 100); },
                                    6},
                      MenuClickCase{"TwoInOneBatch",
                                    [] {
                                      script::click(105, 100, 50, 0);
                                      script::click(105, 100, 50, 0);
                                    },
                                    7}),
    case_name<MenuClickCase>);

}  // namespace
