#include "screens/options_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/endgame_table.h"
#include "app/menu_opening.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "input/input.h"
#include "screens/help_viewer.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// The game and the settings the menu is handed, as the app hands its own.
GameState& game_state = session.game_state;
Settings& active_settings = session.active_settings;

constexpr int ROW_Y[MENU_ITEM_COUNT] = {15, 25,  35,  45,  55,  65,  75,  85,
                                        95, 105, 115, 135, 145, 155, 165, 185};

class OptionsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_run_files(folder_.path());
    open_test_screen();
    reset_all_state();
    // A screen left waiting for input the script never gives fails fast instead of spinning.
    script::set_time_limit_ms(60000);
    game_state = GameState{};
    active_settings = DEFAULT_SETTINGS;
    new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
    // A mark that only a new game wipes out.
    game_state.pits[0] = 9;
  }

  // Queues a press and release of each button, 100 ms apart.
  void press(std::initializer_list<int> buttons) {
    for (int button : buttons) {
      script::tap_button(next_ms_, button, 50);
      next_ms_ += 100;
    }
  }
  void tap_screen(int x, int y) {
    script::tap_screen(next_ms_, x, y, 50);
    next_ms_ += 100;
  }
  // Runs the menu on the test's game; returns what it asked of the caller.
  MenuResult run_menu_for_result() {
    const MenuResult result = run_options_menu(session);
    EXPECT_EQ(script::events_left(), 0u);
    return result;
  }
  void run_menu() {
    EXPECT_EQ(run_options_menu(session), MenuResult::BACK);
    EXPECT_EQ(script::events_left(), 0u);
  }
  bool is_new_game() const { return game_state.pits[0] != 9; }

  TempFolder folder_;
  uint32_t next_ms_ = 10;
};

TEST_F(OptionsMenuTest, FirstOpeningIsOnBackToGameAndBLeaves) {
  active_settings.level = 3;
  press({BUTTON_INDEX_B});
  run_menu();
  EXPECT_EQ(session.menu.selected, MENU_ITEM_BACK);
  EXPECT_EQ(active_settings.level, 3);
  EXPECT_FALSE(is_new_game());
}

TEST_F(OptionsMenuTest, ButtonHeldAtOpeningDoesNothing) {
  // The START that opened the menu is still down; its release must not count as an input.
  script::press_button(0, BUTTON_INDEX_START);
  script::release_button(300, BUTTON_INDEX_START);
  next_ms_ = 400;
  press({BUTTON_INDEX_UP, BUTTON_INDEX_A});
  run_menu();
  EXPECT_EQ(session.menu.selected, MENU_ITEM_BACK - 1);
}

struct SelectionCase {
  const char* name;
  int start;
  int button;
  int expected;
};

class MenuSelectionTest : public OptionsMenuTest,
                          public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(MenuSelectionTest, MovesWithoutActing) {
  session.menu.selected = GetParam().start;
  press({GetParam().button, BUTTON_INDEX_A});
  run_menu();
  EXPECT_EQ(session.menu.selected, GetParam().expected);
  // Nothing was edited on the way.
  EXPECT_EQ(std::memcmp(&session.menu.edited, &active_settings, sizeof active_settings), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MenuSelectionTest,
    ::testing::Values(SelectionCase{"UpFromFirstGoesToExit", 0, BUTTON_INDEX_UP, MENU_ITEM_EXIT},
                      SelectionCase{"DownFromExitGoesToFirst", MENU_ITEM_EXIT, BUTTON_INDEX_DOWN,
                                    0},
                      SelectionCase{"UpRightOnLevelOnlyMovesUp", 3, BUTTON_INDEX_UP_RIGHT, 2},
                      SelectionCase{"DownLeftOnSeedsOnlyMovesDown", 2, BUTTON_INDEX_DOWN_LEFT, 3},
                      SelectionCase{"YDoesNothing", 3, BUTTON_INDEX_Y, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsMenuTest, HeldDownStepsOncePerRepeatTime) {
  session.menu.selected = 0;
  // Held for 380 ms: taken at the press and after each further 150 ms.
  script::press_button(10, BUTTON_INDEX_DOWN);
  script::release_button(390, BUTTON_INDEX_DOWN);
  next_ms_ = 500;
  press({BUTTON_INDEX_A});
  run_menu();
  EXPECT_EQ(session.menu.selected, 3);
}

struct LevelCase {
  const char* name;
  int level;
  int button;
  int expected;
};

class MenuLevelTest : public OptionsMenuTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MenuLevelTest, StepsTheLevelAndStartApplies) {
  active_settings.level = GetParam().level;
  session.menu.selected = MENU_ITEM_LEVEL;
  press({GetParam().button, BUTTON_INDEX_START});
  run_menu();
  EXPECT_EQ(active_settings.level, GetParam().expected);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_LEVEL);
  EXPECT_FALSE(is_new_game());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MenuLevelTest,
    ::testing::Values(LevelCase{"RightAt10GivesMaster", 10, BUTTON_INDEX_RIGHT, 11},
                      LevelCase{"RightAtMasterGives1", 11, BUTTON_INDEX_RIGHT, 1},
                      LevelCase{"LeftAt1GivesMaster", 1, BUTTON_INDEX_LEFT, 11},
                      LevelCase{"RightStepsUp", 5, BUTTON_INDEX_RIGHT, 6},
                      LevelCase{"BStepsDown", 5, BUTTON_INDEX_B, 4},
                      LevelCase{"XStepsDown", 5, BUTTON_INDEX_X, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Master without the endgame table of the rules being edited says so where it is chosen; the
// game's own data folder has both tables, a folder without them neither.
TEST_F(OptionsMenuTest, MasterSaysWhenItsTableIsMissing) {
  session.menu.edited = active_settings;
  session.menu.edited.level = MASTER_LEVEL;
  char value[32];
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    session.menu.edited.game_rules = rules;
    format_menu_value(menu_context(session), MENU_ITEM_LEVEL, value);
    EXPECT_EQ(std::string(value), "Master (no endgame tables)");
    MenuContext with_tables = menu_context(session);
    with_tables.has_master_tables[rules_index(rules)] = true;
    format_menu_value(with_tables, MENU_ITEM_LEVEL, value);
    EXPECT_EQ(std::string(value), "Master");
  }
  // A table of the right size in the data folder is taken for the table.
  const size_t table_size = ENDGAME_HEADER_SIZE + endgame_position_count(ENDGAME_MAX_SEEDS);
  write_text_file(endgame_table_name(Rules::AWARI), "");
  ASSERT_EQ(truncate(endgame_table_name(Rules::AWARI), static_cast<off_t>(table_size)), 0);
  EXPECT_TRUE(menu_context(session).has_master_tables[rules_index(Rules::AWARI)]);
  EXPECT_FALSE(menu_context(session).has_master_tables[rules_index(Rules::BANTORO)]);
  session.menu.edited.level = 3;
  format_menu_value(menu_context(session), MENU_ITEM_LEVEL, value);
  EXPECT_EQ(std::string(value).substr(0, 2), "3 ");
}

TEST_F(OptionsMenuTest, RightTogetherWithBDoesNothing) {
  active_settings.level = 5;
  session.menu.selected = MENU_ITEM_LEVEL;
  // Y first and last keeps every mask on the way in and out a combination.
  script::press_button(10, BUTTON_INDEX_Y);
  script::press_button(20, BUTTON_INDEX_RIGHT);
  script::press_button(30, BUTTON_INDEX_B);
  script::release_button(40, BUTTON_INDEX_Y);
  script::press_button(50, BUTTON_INDEX_Y);
  script::release_button(60, BUTTON_INDEX_RIGHT);
  script::release_button(70, BUTTON_INDEX_B);
  script::release_button(80, BUTTON_INDEX_Y);
  next_ms_ = 200;
  press({BUTTON_INDEX_START});
  run_menu();
  EXPECT_EQ(active_settings.level, 5);
}

struct TapCase {
  const char* name;
  int x;
  int y;
  int expected_level;
  int expected_selected;
};

class MenuTapTest : public OptionsMenuTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MenuTapTest, TapOnTheLevelRow) {
  active_settings.level = 5;
  tap_screen(GetParam().x, GetParam().y);
  press({BUTTON_INDEX_START});
  run_menu();
  EXPECT_EQ(active_settings.level, GetParam().expected_level);
  EXPECT_EQ(session.menu.selected, GetParam().expected_selected);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MenuTapTest,
    ::testing::Values(TapCase{"LeftHalfStepsDown", 30, 50, 4, MENU_ITEM_LEVEL},
                      TapCase{"RightHalfStepsUp", 100, 50, 6, MENU_ITEM_LEVEL},
                      TapCase{"ValueAreaHitsNothing", 200, 50, 5, MENU_ITEM_BACK},
                      TapCase{"GapBetweenRowsHitsNothing", 30, 45, 5, MENU_ITEM_BACK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsMenuTest, FingerHeldOverHelpOnlySelectsIt) {
  // Longer than a tap, so its release is no tap either.
  script::touch(10, 20, 90);
  script::lift(460);
  next_ms_ = 600;
  press({BUTTON_INDEX_A});
  run_menu();
  EXPECT_EQ(session.menu.selected, MENU_ITEM_HELP);
  EXPECT_EQ(session.help.line_count, -1);
}

TEST_F(OptionsMenuTest, HelpItemOpensTheHelpAndComesBack) {
  session.menu.selected = MENU_ITEM_HELP;
  press({BUTTON_INDEX_B, BUTTON_INDEX_START, BUTTON_INDEX_DOWN, BUTTON_INDEX_A});
  run_menu();
  EXPECT_GE(session.help.line_count, 1);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_HELP + 1);
}

struct SeedsCase {
  const char* name;
  int leave_button;
  int expected_stones;
  bool expect_new_game;
};

class MenuSeedsTest : public OptionsMenuTest, public ::testing::WithParamInterface<SeedsCase> {};

TEST_P(MenuSeedsTest, EditsReachTheGameOnlyWhenApplied) {
  session.menu.selected = MENU_ITEM_INIT_STONES;
  press({BUTTON_INDEX_RIGHT, BUTTON_INDEX_RIGHT, GetParam().leave_button});
  run_menu();
  EXPECT_EQ(active_settings.init_stones, GetParam().expected_stones);
  EXPECT_EQ(is_new_game(), GetParam().expect_new_game);
  if (GetParam().expect_new_game) {
    EXPECT_EQ(game_state.pits[0], GetParam().expected_stones);
  }
}

INSTANTIATE_TEST_SUITE_P(Leaving, MenuSeedsTest,
                         ::testing::Values(SeedsCase{"AKeepsFour", BUTTON_INDEX_A, 4, false},
                                           SeedsCase{"StartPlaysSix", BUTTON_INDEX_START, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsMenuTest, ResignAfterRuleChangeStartsAFreshGame) {
  session.menu.selected = MENU_ITEM_GAME_RULES;
  press({BUTTON_INDEX_B});
  tap_screen(20, 150);  // "Resign game"
  run_menu();
  EXPECT_EQ(active_settings.game_rules, Rules::BANTORO);
  EXPECT_TRUE(is_new_game());
  EXPECT_EQ(game_state.end_state, EndState::PLAYING);
}

TEST_F(OptionsMenuTest, ResignWithoutChangeEndsTheGame) {
  session.menu.selected = MENU_ITEM_RESIGN;
  press({BUTTON_INDEX_X});
  run_menu();
  EXPECT_FALSE(is_new_game());
  EXPECT_EQ(game_state.end_state, EndState::RESIGNED);
  // Against the computer the human gives up, and loses.
  EXPECT_EQ(game_winner(game_state), won_by(game_state.computer_side));
}

TEST_F(OptionsMenuTest, NewGameStartsEvenWithoutChange) {
  session.menu.selected = MENU_ITEM_NEW_GAME;
  press({BUTTON_INDEX_B});
  run_menu();
  EXPECT_TRUE(is_new_game());
}

TEST_F(OptionsMenuTest, ScreenshotItemRequestsAndApplies) {
  session.menu.selected = MENU_ITEM_LEVEL;
  press({BUTTON_INDEX_RIGHT, BUTTON_INDEX_DOWN, BUTTON_INDEX_DOWN, BUTTON_INDEX_DOWN,
         BUTTON_INDEX_B});
  EXPECT_EQ(run_menu_for_result(), MenuResult::SCREENSHOT);
  EXPECT_EQ(active_settings.level, 2);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_SCREENSHOT);
}

struct SaveCase {
  const char* name;
  bool blocked;
};

class MenuSaveTest : public OptionsMenuTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(MenuSaveTest, SavesAppliedSettingsAndStaysOpen) {
  // A folder in the file's place cannot be replaced by the file, even for root.
  if (GetParam().blocked) {
    ASSERT_EQ(mkdir("bantoro.cfg", 0755), 0);
  }
  session.menu.selected = MENU_ITEM_LEVEL;
  press({BUTTON_INDEX_RIGHT});
  for (int item = MENU_ITEM_LEVEL; item < MENU_ITEM_SAVE_CONFIG; ++item) press({BUTTON_INDEX_DOWN});
  press({BUTTON_INDEX_B, BUTTON_INDEX_UP, BUTTON_INDEX_A});
  run_menu();
  EXPECT_EQ(active_settings.level, 2);
  EXPECT_EQ(session.menu.selected, MENU_ITEM_SAVE_CONFIG - 1);
  // Said over the menu, which goes on taking the player's input meanwhile.
  EXPECT_EQ(script::pauses_us(), std::vector<uint64_t>{});
  if (GetParam().blocked) {
    struct stat entry;
    ASSERT_EQ(stat("bantoro.cfg", &entry), 0);
    EXPECT_TRUE(S_ISDIR(entry.st_mode));
  } else {
    EXPECT_EQ(read_text_file("bantoro.cfg"),
              "bantoro_game_mode=0\nbantoro_game_rules=0\nbantoro_level=2\n"
              "bantoro_init_stones=4\nbantoro_pace=1\nbantoro_sound=3\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MenuSaveTest,
                         ::testing::Values(SaveCase{"Writable", false}, SaveCase{"Blocked", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu is drawn when it opens and after each input that moves something, never for a
// release or a button it has no use for.
TEST_F(OptionsMenuTest, DrawsOnlyWhenSomethingMoved) {
  session.menu.selected = MENU_ITEM_LEVEL;
  press({BUTTON_INDEX_DOWN, BUTTON_INDEX_UP, BUTTON_INDEX_RIGHT, BUTTON_INDEX_SELECT,
         BUTTON_INDEX_LEFT, BUTTON_INDEX_Y, BUTTON_INDEX_A});
  run_menu();
  // Opened, then Down, Up, Right and Left; SELECT, Y, A (which leaves) and the seven releases
  // draw nothing.
  EXPECT_EQ(script::presented_frames().size(), 5u);
}

// How the message looks is pinned by the golden screens; it stays until the player's next step
// in the menu, and a key that changes nothing leaves it there.
TEST_F(OptionsMenuTest, SaveResultStaysUntilTheNextStep) {
  session.menu.selected = MENU_ITEM_SAVE_CONFIG;
  press({BUTTON_INDEX_B, BUTTON_INDEX_SELECT, BUTTON_INDEX_UP, BUTTON_INDEX_A});
  run_menu();
  const std::vector<uint64_t> shown = script::presented_frames();
  session.menu.selected = MENU_ITEM_SAVE_CONFIG;
  draw_save_result(menu_context(session), true);
  const uint64_t said = script::screen_digest();
  session.menu.selected = MENU_ITEM_SAVE_CONFIG - 1;
  draw_options_menu(menu_context(session));
  const uint64_t next_step = script::screen_digest();
  // The menu, the menu with the message (B), the next item (Up); SELECT and the releases draw
  // nothing.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], said);
  EXPECT_EQ(shown[2], next_step);
}

TEST_F(OptionsMenuTest, DrawingSetsTheTouchAreas) {
  draw_options_menu(menu_context(session));
  const int right_edges[MENU_ITEM_COUNT] = {130, 130, 130, 130, 130, 130, 130, 46,
                                            70,  76,  52,  70,  88,  94,  88,  46};
  for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
    EXPECT_EQ(session.menu.items[i].hit_x1, 10) << i;
    EXPECT_EQ(session.menu.items[i].hit_x2, right_edges[i]) << i;
    EXPECT_EQ(session.menu.items[i].hit_y1, ROW_Y[i] + 1) << i;
    EXPECT_EQ(session.menu.items[i].hit_y2, ROW_Y[i] + 8) << i;
  }
}

struct HitCase {
  const char* name;
  int x;
  int y;
  int expected;
};

class ItemHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(ItemHitTest, AgainstTheHelpItem) {
  MenuItem item{"Help", 0, 0, 0, 0};
  set_item_hit_box(&item, 10, 75, 10);  // x 10..46, y 76..83, middle 28
  InputEvent ev{};
  ev.touch = TOUCH_RELEASED | TOUCH_TAP;
  ev.touch_x = static_cast<uint16_t>(GetParam().x);
  ev.touch_y = static_cast<uint16_t>(GetParam().y);
  EXPECT_EQ(item_hit_test(&item, &ev), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ItemHitTest,
    ::testing::Values(HitCase{"LeftEdge", 10, 76, -1}, HitCase{"Middle", 28, 80, -1},
                      HitCase{"RightOfMiddle", 29, 80, 1}, HitCase{"BottomRightCorner", 46, 83, 1},
                      HitCase{"LeftOfArea", 9, 80, 0}, HitCase{"RightOfArea", 47, 80, 0},
                      HitCase{"AboveArea", 20, 75, 0}, HitCase{"BelowArea", 20, 84, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PadCase {
  const char* name;
  const char* text;
  int width;
  const char* expected;
};

class PadWithSpacesTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadWithSpacesTest, MakesTheExactWidth) {
  char buffer[64];
  std::strcpy(buffer, GetParam().text);
  pad_with_spaces(buffer, GetParam().width);
  EXPECT_STREQ(buffer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PadWithSpacesTest,
                         ::testing::Values(PadCase{"Shorter", "ab", 5, "ab   "},
                                           PadCase{"Exact", "abc", 3, "abc"},
                                           PadCase{"Longer", "abcdef", 3, "abc"},
                                           PadCase{"EmptyToWidth", "", 4, "    "},
                                           PadCase{"ZeroWidth", "abc", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsMenuTest, ExitDeclinedReturnsToTheMenu) {
  session.menu.selected = MENU_ITEM_EXIT;
  press({BUTTON_INDEX_RIGHT, BUTTON_INDEX_Y, BUTTON_INDEX_A});
  run_menu();
  EXPECT_EQ(session.menu.selected, MENU_ITEM_EXIT);
  EXPECT_EQ(script::hand_overs(), 0);
}

// The menu never ends the program itself: a confirmed exit is its answer to the app.
TEST_F(OptionsMenuTest, ExitConfirmedWithXAsksToEndTheProgram) {
  session.menu.selected = MENU_ITEM_EXIT;
  press({BUTTON_INDEX_B, BUTTON_INDEX_X});
  // It answers at the press of X, before its release.
  EXPECT_EQ(run_options_menu(session), MenuResult::EXIT);
  EXPECT_EQ(script::hand_overs(), 0);
}

}  // namespace
