#include "screens/help_viewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/menu_opening.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "input/input.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

std::vector<uint16_t> snapshot_screen() {
  std::vector<uint16_t> pixels;
  pixels.reserve(SCREEN_WIDTH * SCREEN_HEIGHT);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) pixels.push_back(*pixel_address(x, y));
  }
  return pixels;
}

// The page a reader should see: the given rows, each cut or padded to the row width, four pixels
// in from the left, in cyan over the help picture (a heading in yellow), and the page number
// ("1/3") in white at the right of the row under them.
std::vector<uint16_t> render_expected_page(const std::vector<std::string>& rows,
                                           const std::string& number = "1/1") {
  show_help_picture(&session.help.picture, session.storage);
  for (int r = 0; r < HELP_ROWS; ++r) {
    std::string text = r < static_cast<int>(rows.size()) ? rows[r] : "";
    const bool heading = is_help_heading(text.c_str());
    text.resize(HELP_COLUMNS, ' ');
    draw_text_over_image(text_backdrop(&session.help.picture), 4, r * 10, text.c_str(),
                         heading ? map_colour(255, 255, 0) : map_colour(0, 255, 255));
  }
  draw_text_over_image(text_backdrop(&session.help.picture),
                       316 - 6 * static_cast<int>(number.size()), 230, number.c_str(),
                       map_colour(255, 255, 255));
  return snapshot_screen();
}

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    // A screen left waiting for input the script never gives fails fast instead of spinning.
    script::set_time_limit_ms(60000);
  }

  // Opens the pager, presses the buttons one after another, then START; returns once it closed.
  void open_and_press(const std::vector<int>& buttons) {
    uint32_t t = script::now_ms() + 10;
    for (int button : buttons) {
      script::tap_button(t, button, 50);
      t += 100;
    }
    script::tap_button(t, BUTTON_INDEX_START, 50);
    run_help(session, "./help.txt");
    EXPECT_EQ(script::events_left(), 0u);
  }

  TempFolder folder_;
};

struct StickCase {
  const char* name;
  int lines;
  std::vector<int> buttons;
  int expected_top;
  // The page as it opens, then once for each step that moved it: a step that moves nothing
  // leaves the frame on the screen as it is.
  size_t expected_frames;
};

class HelpStickTest : public HelpViewerTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(HelpStickTest, MovesThePage) {
  write_text_file("help.txt", numbered_lines(GetParam().lines));
  const size_t frames_before = script::presented_frames().size();
  open_and_press(GetParam().buttons);
  EXPECT_EQ(session.help.top_line, GetParam().expected_top);
  EXPECT_EQ(script::presented_frames().size() - frames_before, GetParam().expected_frames);
}

constexpr int R = BUTTON_INDEX_RIGHT;
constexpr int L = BUTTON_INDEX_LEFT;
constexpr int U = BUTTON_INDEX_UP;
constexpr int D = BUTTON_INDEX_DOWN;

INSTANTIATE_TEST_SUITE_P(
    Moves, HelpStickTest,
    ::testing::Values(StickCase{"PageForwardFiftyLinesStopsAt46", 50, {R, R, R}, 46, 3},
                      StickCase{"PageForwardFortySevenLinesStopsAt23", 47, {R, R}, 23, 2},
                      StickCase{"PageBackFrom29Gives6", 100, {R, D, D, D, D, D, D, L}, 6, 9},
                      StickCase{"PageBackFrom24Gives1", 100, {R, D, L}, 1, 4},
                      StickCase{"PageBackFrom23Gives0", 100, {R, L}, 0, 3},
                      StickCase{"PageBackFrom3Gives0", 100, {D, D, D, L}, 0, 5},
                      StickCase{"LineDownStopsWithTheLastLineOnTop", 3, {D, D, D, D}, 2, 3},
                      StickCase{"LineUpAtTheTopDoesNothing", 10, {U}, 0, 1},
                      // Up-right holds UP and RIGHT; UP is tested first.
                      StickCase{"UpRightMovesOneLineUp", 100, {D, D, BUTTON_INDEX_UP_RIGHT}, 1, 4},
                      StickCase{"EmptyFileStaysOnTop", 0, {D, R}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpViewerTest, HoldingDownRepeatsOncePerRepeatTime) {
  write_text_file("help.txt", numbered_lines(100));
  // Held for 380 ms: taken at the press, then at each 150 ms that passes.
  const uint32_t t = script::now_ms() + 10;
  script::press_button(t, BUTTON_INDEX_DOWN);
  script::release_button(t + 380, BUTTON_INDEX_DOWN);
  script::tap_button(t + 500, BUTTON_INDEX_START, 50);
  run_help(session, "./help.txt");
  EXPECT_EQ(session.help.top_line, 3);
}

struct HeldCase {
  const char* name;
  int y;
  int direction;  // +1 lines down, -1 lines up, 0 nothing
};

class HelpHeldTouchTest : public HelpViewerTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HelpHeldTouchTest, BandsScrollByLines) {
  write_text_file("help.txt", numbered_lines(100));
  open_and_press({R});
  ASSERT_EQ(session.help.top_line, HELP_ROWS);
  // A finger held on a band for 1 s: one line at once, then one more each time more than
  // 150 ms have passed, as a held stick scrolls.
  const uint32_t t = script::now_ms() + 10;
  script::touch(t, 100, GetParam().y);
  script::lift(t + 1000);
  script::tap_button(t + 1100, BUTTON_INDEX_START, 50);
  run_help(session, "./help.txt");
  const int moved = session.help.top_line - HELP_ROWS;
  if (GetParam().direction == 0) {
    EXPECT_EQ(moved, 0);
  } else {
    EXPECT_GE(moved * GetParam().direction, 6);
    EXPECT_LE(moved * GetParam().direction, 7);
  }
}

// The finger on the bottom band and the stick held down for the same second move the page alike.
TEST_F(HelpViewerTest, HeldTouchScrollsAtTheStickPace) {
  write_text_file("help.txt", numbered_lines(100));
  uint32_t t = script::now_ms() + 10;
  script::touch(t, 100, 230);
  script::lift(t + 1000);
  script::tap_button(t + 1100, BUTTON_INDEX_START, 50);
  run_help(session, "./help.txt");
  const int by_touch = session.help.top_line;
  free_help_pager(&session.help);
  t = script::now_ms() + 10;
  script::tap_button(t, BUTTON_INDEX_DOWN, 1000);
  script::tap_button(t + 1100, BUTTON_INDEX_START, 50);
  run_help(session, "./help.txt");
  EXPECT_EQ(session.help.top_line, by_touch);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, HelpHeldTouchTest,
    ::testing::Values(HeldCase{"BottomEdge", 239, 1}, HeldCase{"BottomBandStart", 221, 1},
                      HeldCase{"AboveBottomBand", 220, 0}, HeldCase{"Middle", 120, 0},
                      HeldCase{"BelowTopBand", 20, 0}, HeldCase{"TopBandEnd", 19, -1},
                      HeldCase{"TopEdge", 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwipeCase {
  const char* name;
  int from_x, from_y, to_x, to_y;
  // From the second page, starting at line 23. A swipe that ends on a band may also scroll a line
  // or two as a held finger there, or none when it rests there less than the repeat time.
  int min_top, max_top;
};

class HelpSwipeTest : public HelpViewerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(HelpSwipeTest, TurnsPagesBetweenTheBands) {
  const SwipeCase& c = GetParam();
  write_text_file("help.txt", numbered_lines(100));
  open_and_press({R});
  ASSERT_EQ(session.help.top_line, HELP_ROWS);
  const uint32_t t = script::now_ms() + 10;
  script::touch(t, c.from_x, c.from_y);
  script::touch(t + 50, c.to_x, c.to_y);
  script::lift(t + 80);
  script::tap_button(t + 200, BUTTON_INDEX_START, 50);
  run_help(session, "./help.txt");
  EXPECT_GE(session.help.top_line, c.min_top);
  EXPECT_LE(session.help.top_line, c.max_top);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, HelpSwipeTest,
    ::testing::Values(SwipeCase{"DownTurnsForward", 100, 60, 100, 120, 46, 46},
                      SwipeCase{"RightTurnsForward", 60, 100, 160, 100, 46, 46},
                      SwipeCase{"UpTurnsBack", 100, 150, 100, 60, 0, 0},
                      SwipeCase{"LeftTurnsBack", 160, 100, 60, 100, 0, 0},
                      // The poll or two held on a band scroll a line each; no page turns.
                      SwipeCase{"EndingOnBottomBandTurnsNoPage", 100, 170, 100, 230, 23, 25},
                      SwipeCase{"EndingOnTopBandTurnsNoPage", 100, 70, 100, 10, 21, 23}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpViewerTest, LineEndsAreCut) {
  write_text_file("help.txt", "abc\r\nsecond\r\nshown\rhidden\n\nlast");
  open_and_press({});
  ASSERT_EQ(session.help.line_count, 5);
  EXPECT_STREQ(help_line(session.help, 0), "abc");
  EXPECT_STREQ(help_line(session.help, 1), "second");
  EXPECT_STREQ(help_line(session.help, 2), "shown");
  EXPECT_STREQ(help_line(session.help, 3), "");
  EXPECT_STREQ(help_line(session.help, 4), "last");
  const std::vector<uint16_t> shown = snapshot_screen();
  EXPECT_EQ(shown, render_expected_page({"abc", "second", "shown", "", "last"}));
}

TEST_F(HelpViewerTest, LongLineBecomesTwoLinesAndIsCutOnScreen) {
  std::string long_line;
  for (int i = 0; i < 600; ++i) long_line += static_cast<char>('A' + i % 26);
  write_text_file("help.txt", long_line + "\nend\n");
  open_and_press({});
  ASSERT_EQ(session.help.line_count, 3);
  EXPECT_EQ(std::string(help_line(session.help, 0)), long_line.substr(0, 511));
  EXPECT_EQ(std::string(help_line(session.help, 1)), long_line.substr(511));
  EXPECT_STREQ(help_line(session.help, 2), "end");
  const std::vector<uint16_t> shown = snapshot_screen();
  EXPECT_EQ(shown,
            render_expected_page({long_line.substr(0, 52), long_line.substr(511, 52), "end"}));
}

TEST_F(HelpViewerTest, OnlyTheFirst4096LinesAreRead) {
  write_text_file("help.txt", numbered_lines(5000));
  open_and_press({});
  ASSERT_EQ(session.help.line_count, HELP_MAX_LINES);
  EXPECT_STREQ(help_line(session.help, 4095), "line 4095");
  EXPECT_EQ(help_line(session.help, 4096), nullptr);
}

TEST_F(HelpViewerTest, BinaryFileKeepsTheGameRunning) {
  std::string bytes("\x00\xff\xfe\n\xc3\n\xff\xc3", 8);
  std::mt19937 random(7);
  for (int i = 0; i < 4000; ++i) bytes += static_cast<char>(random() & 0xFF);
  write_text_file("help.txt", bytes);
  open_and_press({R, R, D});
  ASSERT_GT(session.help.line_count, 0);
  for (int i = 0; i < session.help.line_count; ++i)
    ASSERT_NE(help_line(session.help, i), nullptr) << i;
}

TEST_F(HelpViewerTest, MissingFileShowsTheNoticeAndIsNotLookedForAgain) {
  open_and_press({D});
  ASSERT_EQ(session.help.line_count, 1);
  EXPECT_STREQ(help_line(session.help, 0), "no help file found !");
  const std::vector<uint16_t> shown = snapshot_screen();
  EXPECT_EQ(shown, render_expected_page({"no help file found !"}));

  write_text_file("help.txt", numbered_lines(5));
  open_and_press({});
  EXPECT_EQ(session.help.line_count, 1);
  EXPECT_STREQ(help_line(session.help, 0), "no help file found !");
}

TEST_F(HelpViewerTest, EmptyFileIsReadAgainAtTheNextOpening) {
  write_text_file("help.txt", "");
  open_and_press({});
  EXPECT_EQ(session.help.line_count, 0);
  const std::vector<uint16_t> shown = snapshot_screen();
  EXPECT_EQ(shown, render_expected_page({}));

  write_text_file("help.txt", "hello\n");
  open_and_press({});
  ASSERT_EQ(session.help.line_count, 1);
  EXPECT_STREQ(help_line(session.help, 0), "hello");
}

TEST_F(HelpViewerTest, ReopensOnThePageWhereItWasLeft) {
  write_text_file("help.txt", numbered_lines(100));
  open_and_press({R, D});
  const std::vector<uint16_t> left = snapshot_screen();
  fill_screen(0);
  open_and_press({});
  EXPECT_EQ(session.help.top_line, HELP_ROWS + 1);
  EXPECT_EQ(snapshot_screen(), left);
  std::vector<std::string> rows;
  for (int i = HELP_ROWS + 1; i < 2 * HELP_ROWS + 1; ++i)
    rows.push_back("line " + std::to_string(i));
  // A hundred lines fill five pages; the top line is on the second.
  EXPECT_EQ(left, render_expected_page(rows, "2/5"));
}

// The number under the text: the page of the top line, of the pages the lines fill.
TEST(HelpPageNumber, CountsThePagesTheLinesFill) {
  struct Case {
    int lines;
    int top;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 0, "1/1"}, Case{1, 0, "1/1"}, Case{HELP_ROWS, 0, "1/1"},
        Case{HELP_ROWS + 1, HELP_ROWS, "2/2"}, Case{138, 0, "1/6"}, Case{138, HELP_ROWS, "2/6"},
        Case{138, HELP_ROWS + 5, "2/6"}, Case{138, 137, "6/6"}, Case{139, 138, "7/7"}}) {
    HelpPager help;
    help.line_count = c.lines;
    help.top_line = c.top;
    char text[24];
    format_help_page_number(help, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.lines << " lines from " << c.top;
  }
}

TEST(HelpHeading, IsALineInCapitals) {
  struct Case {
    const char* line;
    bool heading;
  };
  for (const Case& c : {Case{"THE BOARD", true}, Case{"FEEDING (BOTH RULES)", true},
                        Case{"                 B A N T O R O", true}, Case{"A MOVE", true},
                        Case{"Two rows of six pits. South owns the bottom row,", false},
                        Case{"  START (Escape, s) open the menu", false}, Case{"- A", false},
                        Case{"", false}, Case{"##########", false}, Case{"X", false}}) {
    EXPECT_EQ(is_help_heading(c.line), c.heading) << '"' << c.line << '"';
  }
}

// Headings stand out in their own colour; the rest is body text.
TEST_F(HelpViewerTest, HeadingsAreDrawnInTheirOwnColour) {
  write_text_file("help.txt", "THE BOARD\nTwo rows of six pits.\n\nA MOVE\nTake all seeds.\n");
  open_and_press({});
  EXPECT_EQ(snapshot_screen(), render_expected_page({"THE BOARD", "Two rows of six pits.", "",
                                                     "A MOVE", "Take all seeds."}));
  const Colour yellow = map_colour(255, 255, 0);
  int heading_pixels = 0;
  for (int x = 4; x < 4 + 6 * 9; ++x) {
    for (int y = 0; y < 10; ++y) heading_pixels += *pixel_address(x, y) == yellow ? 1 : 0;
  }
  EXPECT_GT(heading_pixels, 50);
}

TEST_F(HelpViewerTest, ResetForgetsTheCache) {
  write_text_file("help.txt", numbered_lines(100));
  open_and_press({R});
  free_help_pager(&session.help);
  EXPECT_EQ(session.help.line_count, -1);
  EXPECT_EQ(session.help.top_line, 0);
  EXPECT_EQ(help_line(session.help, 0), nullptr);
}

}  // namespace
