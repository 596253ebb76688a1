// The end panel's words for each mode and each machine: the final count, what starts the next
// game (keys and the click on the desktop, buttons and the tap on the console, the seconds
// between two computers) and what opens the menu. The headline is pinned in
// tests/app/game_end_test.cpp, the drawn panels by the golden screens.
#include "display/end_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"

namespace {

// Makes the finished game that the count and whole-panel tests read. The stores and the end state
// are written after new_game, so whatever it puts there does not last; set earlier, they could be
// overwritten by the setup. Nothing makes the two stores add up to the seeds in play.
GameState counted_game(int32_t south, int32_t north) {
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  game.stores[side_index(Side::SOUTH)] = south;
  game.stores[side_index(Side::NORTH)] = north;
  game.end_state = EndState::SHOWN;
  return game;
}

// Stores are printed as they stand: 0 appears as a digit, and 0 and 96 are accepted although the
// other pairs total 48. Against the computer, "you" is South, so stores of 20 and 28 read "you 20,
// the computer 28".
TEST(EndPanel, FinalCountNamesTheSidesOrYou) {
  char text[64];
  format_final_count(counted_game(26, 22), GameMode::HUMAN_VS_HUMAN, text, sizeof text);
  EXPECT_STREQ(text, "Final count: South 26, North 22");
  format_final_count(counted_game(0, 96), GameMode::COMPUTER_VS_COMPUTER, text, sizeof text);
  EXPECT_STREQ(text, "Final count: South 0, North 96");
  format_final_count(counted_game(20, 28), GameMode::HUMAN_VS_COMPUTER, text, sizeof text);
  EXPECT_STREQ(text, "Final count: you 20, the computer 28");
}

// With NO_COUNTDOWN the controls choose the wording; with a number of seconds they make no
// difference, which is why a countdown row exists for each machine. One second has its own row for
// the singular "second".
struct NextGameCase {
  const char* name;
  int32_t seconds;
  Controls controls;
  const char* text;
};

class NextGameLine : public ::testing::TestWithParam<NextGameCase> {};

TEST_P(NextGameLine, NamesWhatToPressOrTheSecondsLeft) {
  const NextGameCase& c = GetParam();
  char text[64];
  format_next_game_line(c.seconds, c.controls, text, sizeof text);
  EXPECT_STREQ(text, c.text);
  // The comparison above would pass if the expected text were itself too long for the panel, so
  // its width is checked separately.
  EXPECT_LE(std::string(text).size(), static_cast<size_t>(END_PANEL_COLUMNS));
}

// The lambda turns each row's name into part of the test's name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Machines, NextGameLine,
    ::testing::Values(
        NextGameCase{"Desktop", NO_COUNTDOWN, Controls::DESKTOP, "x, Return or a click: next game"},
        NextGameCase{"Console", NO_COUNTDOWN, Controls::CONSOLE, "X, B or tap: next game"},
        NextGameCase{"FiveSeconds", 5, Controls::DESKTOP, "Next game in 5 seconds"},
        NextGameCase{"TwoSecondsOnTheConsole", 2, Controls::CONSOLE, "Next game in 2 seconds"},
        NextGameCase{"OneSecond", 1, Controls::DESKTOP, "Next game in 1 second"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both texts go through one buffer, the shorter one second: "START: menu" has 11 characters and
// "Escape: menu" 12, so a missing terminator would leave a stray "u" at the end.
TEST(EndPanel, MenuLineNamesTheStartButtonOrItsKey) {
  char text[64];
  format_menu_line(Controls::DESKTOP, text, sizeof text);
  EXPECT_STREQ(text, "Escape: menu");
  format_menu_line(Controls::CONSOLE, text, sizeof text);
  EXPECT_STREQ(text, "START: menu");
}

// The expected lines run from the top of the panel down. A row with fewer than END_PANEL_LINES
// texts leaves null pointers at the end, which fail against any real text.
struct PanelCase {
  const char* name;
  GameMode mode;
  int32_t south, north;
  bool resigned;  // by the side the mode gives up for
  int32_t seconds;
  Controls controls;
  const char* lines[END_PANEL_LINES];
};

class WholePanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(WholePanel, ReadsInOrder) {
  const PanelCase& c = GetParam();
  GameState game = counted_game(c.south, c.north);
  // counted_game returns a game already SHOWN, so it is put back to PLAYING for the resignation
  // and marked SHOWN again before the panel is formatted. The side is worked out before
  // resign_game changes the state.
  if (c.resigned) {
    game.end_state = EndState::PLAYING;
    resign_game(&game, resigning_side(game, c.mode));
    game.end_state = EndState::SHOWN;
  }
  const BoardScene scene{c.mode, Rules::AWARI, 1, Notice::NONE, NO_HINT, c.seconds};
  EndPanelText panel;
  format_end_panel(game, scene, c.controls, &panel);
  for (int line = 0; line < END_PANEL_LINES; ++line) {
    // A mismatch does not stop the loop, so one run reports each wrong line with its index,
    // counted from 0.
    EXPECT_STREQ(panel.lines[line], c.lines[line]) << line;
  }
}

// The headline's margin is the difference of the stores: 26 - 22 gives 4 seeds, 25 - 23 gives 2,
// and 24 each is a draw. A resignation overrides the count: South resigns with 30 against 18 and
// North still wins.
INSTANTIATE_TEST_SUITE_P(
    Modes, WholePanel,
    ::testing::Values(PanelCase{"YouWinOnTheDesktop",
                                GameMode::HUMAN_VS_COMPUTER,
                                26,
                                22,
                                false,
                                NO_COUNTDOWN,
                                Controls::DESKTOP,
                                {"You win by 4 seeds", "Final count: you 26, the computer 22",
                                 "x, Return or a click: next game", "Escape: menu"}},
                      PanelCase{"YouResignedOnTheConsole",
                                GameMode::HUMAN_VS_COMPUTER,
                                27,
                                21,
                                true,
                                NO_COUNTDOWN,
                                Controls::CONSOLE,
                                {"You resigned: the computer wins",
                                 "Final count: you 27, the computer 21", "X, B or tap: next game",
                                 "START: menu"}},
                      PanelCase{"HumansDraw",
                                GameMode::HUMAN_VS_HUMAN,
                                24,
                                24,
                                false,
                                NO_COUNTDOWN,
                                Controls::CONSOLE,
                                {"A draw", "Final count: South 24, North 24",
                                 "X, B or tap: next game", "START: menu"}},
                      PanelCase{"HumanResigns",
                                GameMode::HUMAN_VS_HUMAN,
                                30,
                                18,
                                true,
                                NO_COUNTDOWN,
                                Controls::DESKTOP,
                                {"South resigns: North wins", "Final count: South 30, North 18",
                                 "x, Return or a click: next game", "Escape: menu"}},
                      PanelCase{"ComputersCountDown",
                                GameMode::COMPUTER_VS_COMPUTER,
                                23,
                                25,
                                false,
                                4,
                                Controls::DESKTOP,
                                {"North wins by 2 seeds", "Final count: South 23, North 25",
                                 "Next game in 4 seconds", "Escape: menu"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop build names the desktop's keys; the console build (BANTORO_CONSOLE) its buttons.
TEST(EndPanel, TheGameNamesTheControlsOfItsOwnBuild) {
#ifdef BANTORO_CONSOLE
  // Just one branch is compiled, so each build checks its own constant. The tests above pass the
  // controls explicitly and so cover both wordings in either build.
  EXPECT_EQ(GAME_CONTROLS, Controls::CONSOLE);
#else
  EXPECT_EQ(GAME_CONTROLS, Controls::DESKTOP);
#endif
}

}  // namespace
