// A click in the menu is one tap whether or not the touch state saw it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/session.h"
#include "input/input.h"
#include "menu/options_menu.h"
#include "platform/platform.h"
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
  EXPECT_EQ(options_menu(menu_context(session)), MENU_RESULT_BACK);
  EXPECT_EQ(session.active_settings.level, c.expected_level);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_LEVEL);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickInTheMenu,
    ::testing::Values(
        MenuClickCase{"ShorterThanAPoll", [] { script::click(105, 100, 50, 0); }, 6},
        MenuClickCase{"SeenOnTheStateToo", [] { script::click(105, 100, 50, 100); }, 6},
        MenuClickCase{"TwoInOneBatch",
                      [] {
                        script::click(105, 100, 50, 0);
                        script::click(105, 100, 50, 0);
                      },
                      7}),
    case_name<MenuClickCase>);

}  // namespace
