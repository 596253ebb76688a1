// The exit question as a player answers it: X or a tap on its yes button ends the game, any other
// button or a touch anywhere else (a swipe over the button too) leaves the menu as it was; its
// words name the build's own controls.
#include "screens/exit_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_opening.h"
#include "app/session.h"
#include "display/draw.h"
#include "screens/options_menu.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// The middle of the "Exit" item's label, where a tap opens the question.
constexpr int EXIT_ITEM_X = 20;
constexpr int EXIT_ITEM_Y = 189;

class ExitPromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_run_files(folder_.path());
    open_test_screen();
    reset_all_state();
    script::set_time_limit_ms(60000);
    new_game(&session.game_state, session.active_settings.game_rules,
             session.active_settings.init_stones);
    session.menu.selected = MENU_ITEM_EXIT;
  }
  TempFolder folder_;
};

struct AnswerCase {
  const char* name;
  int button;  // -1: a touch from (x, y) to (to_x, to_y)
  int x, y, to_x, to_y;
  bool yes;
};

class ExitAnswer : public ExitPromptTest, public ::testing::WithParamInterface<AnswerCase> {};

// B opens the question on "Exit"; the answer comes at 300 ms; a "no" leaves the menu open on
// "Exit", and A then leaves it.
TEST_P(ExitAnswer, EndsTheGameOnlyForXOrATapOnYes) {
  const AnswerCase& c = GetParam();
  script::tap_button(10, BUTTON_INDEX_B);
  if (c.button >= 0) {
    script::tap_button(300, c.button);
  } else {
    script::touch(300, c.x, c.y);
    script::touch(340, c.to_x, c.to_y);
    script::lift(380);
  }
  if (!c.yes) script::tap_button(700, BUTTON_INDEX_A);
  const MenuResult result = run_options_menu(session);
  EXPECT_EQ(result, c.yes ? MenuResult::EXIT : MenuResult::BACK);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_EXIT);
  if (!c.yes) {
    EXPECT_EQ(script::events_left(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitAnswer,
    ::testing::Values(
        AnswerCase{"X", BUTTON_INDEX_X, 0, 0, 0, 0, true},
        AnswerCase{"B", BUTTON_INDEX_B, 0, 0, 0, 0, false},
        AnswerCase{"Start", BUTTON_INDEX_START, 0, 0, 0, 0, false},
        AnswerCase{"TapOnYes", -1, 200, 100, 200, 100, true},
        AnswerCase{"TapOnYesTopLeftCorner", -1, EXIT_YES_X1, EXIT_YES_Y1, EXIT_YES_X1, EXIT_YES_Y1,
                   true},
        AnswerCase{"TapOnYesBottomRightCorner", -1, EXIT_YES_X2, EXIT_YES_Y2, EXIT_YES_X2,
                   EXIT_YES_Y2, true},
        AnswerCase{"TapJustLeftOfYes", -1, EXIT_YES_X1 - 1, 100, EXIT_YES_X1 - 1, 100, false},
        AnswerCase{"TapJustBelowYes", -1, 200, EXIT_YES_Y2 + 1, 200, EXIT_YES_Y2 + 1, false},
        AnswerCase{"TapOnTheExitItem", -1, EXIT_ITEM_X, EXIT_ITEM_Y, EXIT_ITEM_X, EXIT_ITEM_Y,
                   false},
        AnswerCase{"SwipeAcrossYes", -1, 150, 100, 250, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A player on the touch screen alone: a tap on "Exit" asks, a tap on yes answers.
TEST_F(ExitPromptTest, TapsAloneOpenAndConfirm) {
  session.menu.selected = MENU_ITEM_BACK;
  script::tap_screen(10, EXIT_ITEM_X, EXIT_ITEM_Y, 50);
  script::tap_screen(400, 200, 100, 50);
  EXPECT_EQ(run_options_menu(session), MenuResult::EXIT);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_EXIT);
}

// ... and a tap elsewhere takes the question away: the menu is drawn again without it.
TEST_F(ExitPromptTest, ATapElsewhereCancelsAndTheMenuComesBack) {
  script::tap_button(10, BUTTON_INDEX_B);
  script::tap_screen(300, 60, 200, 50);
  script::tap_button(700, BUTTON_INDEX_A);
  EXPECT_EQ(run_options_menu(session), MenuResult::BACK);
  const std::vector<uint64_t>& frames = script::presented_frames();
  // The menu, the menu with the question, the menu again, then the black frames of leaving.
  ASSERT_GE(frames.size(), 3u);
  EXPECT_NE(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0]);
}

// The question is drawn with the controls the session hands the menu.
TEST_F(ExitPromptTest, AsksInTheWordsOfTheSessionsMachine) {
  std::vector<uint64_t> frames;
  for (Controls controls : {Controls::DESKTOP, Controls::CONSOLE}) {
    session.controls = controls;
    const MenuContext context = menu_context(session);
    EXPECT_EQ(context.controls, controls);
    script::tap_button(script::now_ms() + 10, BUTTON_INDEX_B);
    draw_options_menu(context);
    run_exit_question(session);
    frames.push_back(script::presented_frames().back());
  }
  EXPECT_NE(frames[0], frames[1]);
}

TEST(ExitQuestion, NamesTheControlsOfEachMachine) {
  char text[40];
  format_exit_question(Controls::DESKTOP, text, sizeof text);
  EXPECT_STREQ(text, "Exit? x or click here: yes");
  format_exit_question(Controls::CONSOLE, text, sizeof text);
  EXPECT_STREQ(text, "Exit? X or tap here: yes");
  // The words fit inside the button, from its text's start to its right edge.
  EXPECT_LE(EXIT_YES_TEXT_X + 6 * static_cast<int>(std::string(text).size()), EXIT_YES_X2);
}

}  // namespace
