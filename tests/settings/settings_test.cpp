// The settings: reading and writing "./bantoro.cfg", stepping through the ranges and applying
// the options menu's edits to the running game. How a refused or failing save keeps the old file
// is the careful replacement's own test, in tests/storage.
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "storage/storage.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

// The settings and the game the operations are handed, as the app hands its own, and the
// run-folder layout: the settings file is ./bantoro.cfg in each test's working folder.
const Storage RUN_FOLDER = run_folder_storage();
// Namespace-level objects outlive a single test, so whatever one test leaves here is still there
// for the next one in the same process until SetUp puts the starting values back.
Settings active_settings;
Settings menu_settings;
GameState game_state;

const char* const CFG = "bantoro.cfg";
// The exact bytes a save of the defaults has to produce, the order of the keys and the last
// newline included, since the writing test compares the whole file with it.
const std::string DEFAULT_FILE =
    "bantoro_game_mode=0\nbantoro_game_rules=0\nbantoro_level=1\nbantoro_init_stones=4\n"
    "bantoro_pace=1\nbantoro_sound=3\n";

// File content with NUL bytes in it, taken whole.
template <size_t N>
std::string bytes(const char (&text)[N]) {
  // N counts the NUL the compiler adds, hence N - 1, and the explicit length keeps a NUL inside
  // the text, where a plain C string would end. Callers split the literal after "\x00" because a
  // hex escape takes in every hex digit that follows: the "99" or the "ba" of the next key would
  // become part of it.
  return std::string(text, N - 1);
}

// GoogleTest adds this name to the test's own, so names within one table must be unique and made
// of letters, digits and underscores.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// The iterator gives entries in no fixed order and leaves out "." and "..". The result is not
// sorted, so compare it with a list of one name or sort it first.
std::vector<std::string> folder_entries() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  return names;
}

// Gives each test the default settings in both copies and an empty game state. The table fixtures
// below derive from it and add only their parameter.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    active_settings = DEFAULT_SETTINGS;
    menu_settings = DEFAULT_SETTINGS;
    game_state = GameState{};
  }
  // Held for its lifetime: it is built with the fixture, before SetUp runs, and destroyed after
  // the test body. The tests reach their files by relative names and do not use this member
  // directly.
  TempFolder folder_;
};

// ---- reading ----

struct LoadCase {
  const char* name;
  std::string content;
  // Rows that give only four values leave the pace and the sound to the initial values in Settings
  // itself. These must agree with DEFAULT_SETTINGS, or every such row fails.
  Settings expected;
};

// SettingsTest is a plain fixture without a parameter, so the parameter comes from
// WithParamInterface as a second base.
class LoadTable : public SettingsTest, public ::testing::WithParamInterface<LoadCase> {};

// Each row is read twice, through the file and straight from memory, both times starting from the
// defaults, so a key the text lacks or spells wrongly shows as its default value.
TEST_P(LoadTable, ReadsTheFileIntoSaneSettings) {
  const LoadCase& c = GetParam();
  write_text_file(CFG, c.content);
  load_settings(RUN_FOLDER, &active_settings);
  EXPECT_EQ(active_settings, c.expected);
  // The same text parsed in memory, as the fuzzer feeds it, reads the same.
  Settings parsed = DEFAULT_SETTINGS;
  // The length goes along with the pointer, so content with NUL bytes in it reaches the parser
  // whole, as does the empty text.
  parse_settings(&parsed, c.content.data(), c.content.size());
  EXPECT_EQ(parsed, c.expected);
  // These limits are checked apart from the table, so a row whose expected level or seed count is
  // itself out of range still fails.
  EXPECT_GE(active_settings.level, LEVEL_MIN);
  EXPECT_LE(active_settings.level, LEVEL_MAX);
  EXPECT_GE(active_settings.init_stones, INIT_STONES_MIN);
  EXPECT_LE(active_settings.init_stones, INIT_STONES_MAX);
}

// The first four values are written out instead of copied from DEFAULT_SETTINGS, so changing one
// of those defaults there makes the rows that expect DEFAULTS fail.
const Settings DEFAULTS = {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4};
// What a file that sets only the level should give: every other field stays at its default.
constexpr Settings with_level(int32_t level) {
  return Settings{GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, level, 4};
}
constexpr Settings with_stones(int32_t stones) {
  return Settings{GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, stones};
}

// Numbers too big for 32 bits must stop at the limit before the range is applied, not wrap round.
// 4294967297 is 2^32 + 1 and would wrap to level 1, but 11 is expected; 4294967300 would wrap to 4
// seeds, but 8 is expected; -2147483649 would wrap to a huge positive count and give 8, but 4 is
// expected. A value without digits counts as 0, so "on" sets the rules back to 0. Text after a
// lone carriage return is dropped, not read as a line: the seeds there stay at 4.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTable,
    ::testing::Values(
        LoadCase{"AllFourKeys",
                 "bantoro_game_mode=2\nbantoro_game_rules=1\nbantoro_level=7\n"
                 "bantoro_init_stones=6\n",
                 {GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 7, 6}},
        LoadCase{"CarriageReturnLineFeed",
                 "bantoro_game_mode=2\r\nbantoro_game_rules=1\r\nbantoro_level=7\r\n"
                 "bantoro_init_stones=6\r\n",
                 {GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 7, 6}},
        LoadCase{"CarriageReturnEndsTheLine", "bantoro_level=5\rbantoro_init_stones=6\n",
                 with_level(5)},
        LoadCase{"NoFinalNewline",
                 "bantoro_init_stones=5\nbantoro_level=5",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 5, 5}},
        LoadCase{"EmptyFile", "", DEFAULTS},
        LoadCase{"LastLineWins", "bantoro_level=7\nbantoro_level=3\n", with_level(3)},
        LoadCase{"Comment", "#bantoro_level=7\n", DEFAULTS},
        LoadCase{"SpaceBeforeKey", " bantoro_level=7\n", DEFAULTS},
        LoadCase{"SpaceBeforeEquals", "bantoro_level =7\n", DEFAULTS},
        LoadCase{"KeyCaseMatters", "BANTORO_LEVEL=7\n", DEFAULTS},
        LoadCase{"NoEquals", "bantoro_level 7\n", DEFAULTS},
        LoadCase{"UnknownKey", "bantoro_volume=3\nlevel=5\n", DEFAULTS},
        LoadCase{"ValueLikeStrtol",
                 "bantoro_level= +7\nbantoro_init_stones=6seeds\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 7, 6}},
        LoadCase{"ValueWithoutDigitsIsZero", "bantoro_game_rules=1\nbantoro_game_rules=on\n",
                 DEFAULTS},
        LoadCase{"SecondEqualsBelongsToValue", "bantoro_level==5\n", with_level(1)},
        // A mode outside the three is brought to the nearest one; the rules keep any value.
        LoadCase{"ModeAboveRangeIsComputerVsComputer",
                 "bantoro_game_mode=5\nbantoro_game_rules=-3\n",
                 {GameMode::COMPUTER_VS_COMPUTER, static_cast<Rules>(-3), 1, 4}},
        LoadCase{"ModeBelowRangeIsHumanVsComputer",
                 "bantoro_game_mode=-1\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4}},
        LoadCase{"LevelMaster", "bantoro_level=11\n", with_level(11)},
        LoadCase{"LevelAboveRange", "bantoro_level=12\n", with_level(11)},
        LoadCase{"LevelZero", "bantoro_level=0\n", with_level(1)},
        LoadCase{"LevelNegative", "bantoro_level=-5\n", with_level(1)},
        LoadCase{"LevelPastInt32", "bantoro_level=4294967297\n", with_level(11)},
        LoadCase{"LevelHuge", "bantoro_level=99999999999999999999999\n", with_level(11)},
        LoadCase{"LevelHugeNegative", "bantoro_level=-99999999999999999999999\n", with_level(1)},
        LoadCase{"StonesAboveRange", "bantoro_init_stones=300\n", with_stones(8)},
        LoadCase{"StonesBelowRange", "bantoro_init_stones=3\n", with_stones(4)},
        LoadCase{"StonesPastInt32", "bantoro_init_stones=4294967300\n", with_stones(8)},
        LoadCase{"StonesNegativePastInt32", "bantoro_init_stones=-2147483649\n", with_stones(4)},
        LoadCase{"ModeAndRulesSaturate",
                 "bantoro_game_mode=4294967296\nbantoro_game_rules=-99999999999999999999\n",
                 {GameMode::COMPUTER_VS_COMPUTER, static_cast<Rules>(INT32_MIN), 1, 4}},
        LoadCase{"BinaryBytesBeforeKey",
                 bytes("\x01\xff\x00"
                       "bantoro_level=9\nbantoro_init_stones=5\n"),
                 with_stones(5)},
        LoadCase{"NulEndsTheValue",
                 bytes("bantoro_level=6\x00"
                       "99\n"),
                 with_level(6)},
        LoadCase{"HugeLine", std::string(100000, 'x') + "=7\nbantoro_level=3\n", with_level(3)},
        // A line is one line however long: what follows its 511th character is never read as a
        // line of its own (a comment's tail, above all, sets nothing).
        LoadCase{"PieceAfter511Characters", std::string(511, 'x') + "bantoro_level=6\n", DEFAULTS},
        LoadCase{"PieceAfter510Characters", std::string(510, 'x') + "bantoro_level=6\n", DEFAULTS},
        LoadCase{"LongCommentToItsEnd",
                 "#" + std::string(510, ' ') + "bantoro_level=9\n" + "#" + std::string(5000, '#') +
                     "\nbantoro_init_stones=6\n",
                 with_stones(6)},
        LoadCase{"LongLineThenAShortOne", std::string(2000, 'x') + "\nbantoro_level=4\n",
                 with_level(4)},
        LoadCase{"LongKeyLineKeepsItsFirst511Characters",
                 "bantoro_level=5" + std::string(600, ' ') + "bantoro_level=9\n", with_level(5)},
        // A byte-order mark, as some editors write first, is skipped; later it is text.
        LoadCase{"ByteOrderMarkSkipped",
                 "\xef\xbb\xbf"
                 "bantoro_level=5\n",
                 with_level(5)},
        LoadCase{"ByteOrderMarkOnlyAtTheStart",
                 "bantoro_init_stones=6\n\xef\xbb\xbf"
                 "bantoro_level=5\n",
                 with_stones(6)},
        LoadCase{"HalfAByteOrderMarkIsText",
                 "\xef\xbb"
                 "bantoro_level=5\n",
                 DEFAULTS},
        // The pace, a line that files written before it was a setting do not have.
        LoadCase{"PaceFast",
                 "bantoro_pace=2\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_FAST}},
        LoadCase{"PaceAboveRangeIsInstant",
                 "bantoro_pace=9\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_INSTANT}},
        LoadCase{"PaceBelowRangeIsSlow",
                 "bantoro_pace=-4\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_SLOW}},
        LoadCase{"FourKeysOfAnOlderFileKeepTheNormalPace",
                 "bantoro_game_mode=1\nbantoro_game_rules=1\nbantoro_level=3\n"
                 "bantoro_init_stones=5\n",
                 {GameMode::HUMAN_VS_HUMAN, Rules::BANTORO, 3, 5, PACE_NORMAL}},
        // The sound, a line older files lack: the middle volume then.
        LoadCase{"SoundOff",
                 "bantoro_sound=0\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_NORMAL, SOUND_VOLUME_OFF}},
        LoadCase{"SoundLoudest",
                 "bantoro_sound=5\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_NORMAL, 5}},
        LoadCase{"SoundAboveRangeIsLoudest",
                 "bantoro_sound=99\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_NORMAL, SOUND_VOLUME_MAX}},
        LoadCase{"SoundBelowRangeIsOff",
                 "bantoro_sound=-1\n",
                 {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4, PACE_NORMAL, SOUND_VOLUME_OFF}},
        LoadCase{
            "FiveKeysOfAnOlderFileKeepTheMiddleVolume",
            "bantoro_game_mode=1\nbantoro_game_rules=1\nbantoro_level=3\n"
            "bantoro_init_stones=5\nbantoro_pace=2\n",
            {GameMode::HUMAN_VS_HUMAN, Rules::BANTORO, 3, 5, PACE_FAST, SOUND_VOLUME_DEFAULT}}),
    case_name<LoadCase>);

// Two tests once compared settings each by an equality of their own, one of them leaving two
// fields out: the linker kept one comparison for both, and a reader that dropped the pace line
// passed. Settings are compared by the one equality beside them, which covers every field.
TEST(SettingsEquality, IsTheOneBesideTheSettings) {
  Settings a = DEFAULT_SETTINGS;
  // One round per field, each starting from a fresh copy that differs in that field alone. A field
  // added to Settings needs a higher bound here and an entry in the table below.
  for (int field = 0; field < 6; ++field) {
    Settings b = a;
    // The pointers lead into this round's b, so the table is built anew each time. The first two
    // entries are null because the mode and the rules are enums, which ++ cannot step; the two
    // lines below change them instead.
    int32_t* fields[] = {nullptr, nullptr, &b.level, &b.init_stones, &b.pace, &b.sound};
    if (field == 0) b.game_mode = GameMode::HUMAN_VS_HUMAN;
    if (field == 1) b.game_rules = Rules::BANTORO;
    // Any different value will do, even one out of range, since only the comparison is tested: the
    // level goes from 1 to 2, for example.
    if (fields[field] != nullptr) ++*fields[field];
    EXPECT_FALSE(a == b) << "field " << field;
  }
  // The build must define BANTORO_SOURCE_DIR as a string literal. The walk reads the source tree,
  // so the test needs the sources present where it runs.
  const std::filesystem::path tests = std::filesystem::path(BANTORO_SOURCE_DIR) / "tests";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
    // The recursive walk also yields the folders themselves, which have no text to read.
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    // The searched text is split into two literals because this file is scanned as well: written
    // in one piece, it would be found here and fail the test. Only this exact spelling is matched,
    // so other spacing or parameter types go unnoticed.
    EXPECT_EQ(text.str().find("operator==(const "
                              "Settings&"),
              std::string::npos)
        << entry.path() << " compares settings by an equality of its own";
  }
}

TEST_F(SettingsTest, MissingFileLeavesTheSettings) {
  // All four values differ from the defaults, so a load that fell back to the defaults when the
  // file is missing would show.
  active_settings = Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 5, 6};
  load_settings(RUN_FOLDER, &active_settings);
  EXPECT_EQ(active_settings, (Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 5, 6}));
}

TEST_F(SettingsTest, FolderNamedLikeTheFileLeavesTheSettings) {
  // On Linux a folder can be opened for reading and only the read itself fails, so this is a
  // different path from the missing file: the load must cope with a failed read as well as a
  // failed open.
  std::filesystem::create_directory(CFG);
  active_settings = Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 5, 6};
  load_settings(RUN_FOLDER, &active_settings);
  EXPECT_EQ(active_settings, (Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 5, 6}));
}

// ---- writing ----

TEST_F(SettingsTest, SavedDefaultsAreExactlyTheSixLines) {
  // The old file holds a comment, an unknown key and another level. None of it may survive,
  // because a save writes the whole file anew instead of editing lines.
  write_text_file(CFG, "# my settings\nbantoro_level=9\nother=1\n");
  EXPECT_TRUE(save_settings(RUN_FOLDER, active_settings));
  EXPECT_EQ(read_text_file(CFG), DEFAULT_FILE);
  // The settings file must be the only entry: a temporary file left behind by the save would
  // appear here.
  EXPECT_EQ(folder_entries(), std::vector<std::string>{CFG});
}

TEST_F(SettingsTest, SavedFileReadsBackTheSame) {
  // The rules are the one field read back without a range, so the largest 32-bit number must come
  // through all its digits. The level and the seeds lie inside their ranges and are not altered on
  // reading.
  const Settings saved = {GameMode::COMPUTER_VS_COMPUTER, static_cast<Rules>(INT32_MAX), 10, 8};
  active_settings = saved;
  ASSERT_TRUE(save_settings(RUN_FOLDER, active_settings));
  // Without this reset the comparison would pass even if the load did nothing.
  active_settings = DEFAULT_SETTINGS;
  load_settings(RUN_FOLDER, &active_settings);
  EXPECT_EQ(active_settings, saved);
  // The file is made like any other the game writes, not private to its owner.
  struct stat info;
  ASSERT_EQ(stat(CFG, &info), 0);
  // The mask can only be read by setting another one, so it is set to 0 and put back at once. Left
  // at 0, it would give every file made later in this process wider permissions.
  const mode_t mask = umask(0);
  umask(mask);
  // The first mask drops the file type bits. With the common umask 022 the expected mode is 0666 &
  // ~022 = 0644.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

// ---- stepping ----

enum class Field { MODE, RULES, LEVEL, STONES, SOUND };

// Start and expected are plain numbers for every field. A direction above 0 means one step up, and
// 0 or below one step down, whatever its size: level 3 with direction 5 gives 4, and 8 seeds with
// direction -3 give 7.
struct StepCase {
  const char* name;
  Field field;
  int32_t start;
  int direction;
  int32_t expected;
};

// Sets one field to `value`, the mode and the rules by their numbers in the file.
void set_field(Settings& s, Field field, int32_t value) {
  // Values go in unchecked, which lets the table start a field outside its range, as with a mode
  // of INT32_MAX.
  switch (field) {
    case Field::MODE:
      s.game_mode = static_cast<GameMode>(value);
      break;
    case Field::RULES:
      s.game_rules = static_cast<Rules>(value);
      break;
    case Field::LEVEL:
      s.level = value;
      break;
    case Field::STONES:
      s.init_stones = value;
      break;
    case Field::SOUND:
      s.sound = value;
      break;
  }
}

class StepTable : public SettingsTest, public ::testing::WithParamInterface<StepCase> {};

// Each step changes one field of the menu's copy and nothing else.
TEST_P(StepTable, StepsWithinTheRange) {
  const StepCase& c = GetParam();
  // The menu's copy starts away from the defaults in mode, level and seeds, so a step that wrote
  // to the active settings or reset another field would be seen.
  menu_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 5, 6};
  set_field(menu_settings, c.field, c.start);
  // Copied after the start value is set and then changed in the stepped field alone, so comparing
  // the whole struct also proves that the other fields stayed as they were.
  Settings expected = menu_settings;
  set_field(expected, c.field, c.expected);
  switch (c.field) {
    case Field::MODE:
      step_game_mode(&menu_settings, c.direction);
      break;
    case Field::RULES:
      // The rules have two states and take no direction; the 0 in their rows is a filler.
      toggle_game_rules(&menu_settings);
      break;
    case Field::LEVEL:
      step_level(&menu_settings, c.direction);
      break;
    case Field::STONES:
      step_init_stones(&menu_settings, c.direction);
      break;
    case Field::SOUND:
      step_sound(&menu_settings, c.direction);
      break;
  }
  EXPECT_EQ(menu_settings, expected);
  // The active settings must still be the defaults from SetUp: steps in the menu reach them only
  // when they are applied.
  EXPECT_EQ(active_settings, DEFAULTS);
}

// The ranges wrap at both ends: mode 0 to 2, level 1 to 11, seeds 4 to 8, sound 0 to 5. A mode of
// INT32_MAX stepped up must give 0, and INT32_MIN stepped down must give 2, so the step cannot
// simply add to the old value, which would overflow. Rules of 7 turn to 0, since any value but 0
// counts as on.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepTable,
    ::testing::Values(
        StepCase{"ModeUp", Field::MODE, 0, 1, 1}, StepCase{"ModeUpToLast", Field::MODE, 1, 1, 2},
        StepCase{"ModeUpWraps", Field::MODE, 2, 1, 0},
        StepCase{"ModeDownWraps", Field::MODE, 0, -1, 2},
        StepCase{"ModeZeroDirectionIsDown", Field::MODE, 1, 0, 0},
        StepCase{"ModeUpFromOutOfRange", Field::MODE, INT32_MAX, 1, 0},
        StepCase{"ModeDownFromOutOfRange", Field::MODE, INT32_MIN, -1, 2},
        StepCase{"RulesOn", Field::RULES, 0, 0, 1}, StepCase{"RulesOff", Field::RULES, 1, 0, 0},
        StepCase{"RulesOtherValueOff", Field::RULES, 7, 0, 0},
        StepCase{"LevelUp", Field::LEVEL, 9, 1, 10},
        StepCase{"LevelUpToMaster", Field::LEVEL, 10, 1, 11},
        StepCase{"LevelUpWraps", Field::LEVEL, 11, 1, 1},
        StepCase{"LevelDownWraps", Field::LEVEL, 1, -1, 11},
        StepCase{"LevelBigDirectionIsOneStep", Field::LEVEL, 3, 5, 4},
        StepCase{"LevelDown", Field::LEVEL, 10, 0, 9}, StepCase{"StonesUp", Field::STONES, 4, 1, 5},
        StepCase{"StonesUpWraps", Field::STONES, 8, 1, 4},
        StepCase{"StonesDownWraps", Field::STONES, 4, -1, 8},
        StepCase{"StonesDown", Field::STONES, 8, -3, 7}, StepCase{"SoundUp", Field::SOUND, 3, 1, 4},
        StepCase{"SoundUpWrapsToOff", Field::SOUND, 5, 1, 0},
        StepCase{"SoundDownFromOffWrapsToLoudest", Field::SOUND, 0, -1, 5}),
    case_name<StepCase>);

// ---- applying and starting games ----

// Fills the board with a count no new game leaves, so a new game shows.
void mark_board() {
  // Only the pits are marked; the stores keep what they held.
  for (int32_t& pit : game_state.pits) pit = 99;
}

// True when every pit holds the given count and both stores are empty. The side to move and the
// rules are not looked at.
bool board_is_new(int32_t stones) {
  for (int32_t pit : game_state.pits)
    if (pit != stones) return false;
  return game_state.stores[0] == 0 && game_state.stores[1] == 0;
}

struct ApplyCase {
  const char* name;
  Settings menu;
  // Whether applying this menu must start a new game, which is so when the rules or the seeds
  // differ from those of the running game.
  bool new_game;
};

class ApplyTable : public SettingsTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTable, CopiesTheMenuAndRestartsOnlyForTheBoard) {
  const ApplyCase& c = GetParam();
  active_settings = Settings{GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 3, 5};
  // The game first starts under the old settings and is marked only afterwards, as a new game
  // would wipe the marks.
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  mark_board();
  menu_settings = c.menu;
  apply_menu_settings(menu_settings, &active_settings, &game_state);
  // The whole menu is copied in every row, also when the running game goes on.
  EXPECT_EQ(active_settings, c.menu);
  if (c.new_game) {
    // The count comes from the menu, not from the old settings: in the "Stones" row the pits must
    // hold 8, so a restart made before the copy, with the old 5, would fail.
    EXPECT_TRUE(board_is_new(c.menu.init_stones));
  } else {
    // One pit is enough, since a new game would have refilled it with at most 8 seeds.
    EXPECT_EQ(game_state.pits[0], 99);
  }
}

// All rows are measured against human versus computer, Awari, level 3 and 5 seeds. "Rules" keeps
// the 5 seeds and must still restart, while a new mode or level takes effect within the running
// game.
INSTANTIATE_TEST_SUITE_P(
    Changes, ApplyTable,
    ::testing::Values(
        ApplyCase{"Nothing", {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 3, 5}, false},
        ApplyCase{"Mode", {GameMode::COMPUTER_VS_COMPUTER, Rules::AWARI, 3, 5}, false},
        ApplyCase{"Level", {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 9, 5}, false},
        ApplyCase{"ModeAndLevel", {GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 10, 5}, false},
        ApplyCase{"Rules", {GameMode::HUMAN_VS_COMPUTER, Rules::BANTORO, 3, 5}, true},
        ApplyCase{"Stones", {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 3, 8}, true},
        ApplyCase{"Everything", {GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 1, 4}, true}),
    case_name<ApplyCase>);

// The one way a game starts: by the settings' seeds, whatever the board held.
TEST_F(SettingsTest, NewGameStartsEvenWithoutChanges) {
  active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::BANTORO, 4, 6};
  mark_board();
  // Nothing was changed in the settings beforehand, yet the marked board must be replaced, unlike
  // applying an unchanged menu, which leaves it alone.
  start_new_game(active_settings, &game_state);
  EXPECT_EQ(active_settings, (Settings{GameMode::HUMAN_VS_HUMAN, Rules::BANTORO, 4, 6}));
  EXPECT_TRUE(board_is_new(6));
}

TEST_F(SettingsTest, StartUpTakesDefaultsThenTheFile) {
  // Every value here differs from the default and the file sets only two of them, so the mode and
  // the rules can come out as defaults only if start-up resets them before reading. A plain load
  // would have kept them.
  active_settings = Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 9, 8};
  write_text_file(CFG, "bantoro_level=5\nbantoro_init_stones=7\n");
  mark_board();
  init_settings(RUN_FOLDER, &active_settings);
  // Reading the settings does not touch the board, so the game is started as a separate step, and
  // after it: the 7 seeds are known only once the file has been read.
  start_new_game(active_settings, &game_state);
  EXPECT_EQ(active_settings, (Settings{GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 5, 7}));
  EXPECT_TRUE(board_is_new(7));
}

TEST_F(SettingsTest, StartUpWithoutFileUsesDefaults) {
  active_settings = Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 9, 8};
  // With no file there is nothing to read over the defaults, so the old values must be gone
  // completely, where a plain load would leave them in place.
  init_settings(RUN_FOLDER, &active_settings);
  start_new_game(active_settings, &game_state);
  EXPECT_EQ(active_settings, DEFAULTS);
  EXPECT_TRUE(board_is_new(4));
}

}  // namespace
