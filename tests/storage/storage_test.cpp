// The paths of the game's files: the run-folder layout names every file as the game has always
// named it, and another layout moves them by its two folders alone.
#include "storage/storage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "support/test_support.h"

namespace {

// GoogleTest calls this once per table row, and the result ends the test's name, as in
// RunFolder/PlayerFilePath.IsTheRunFoldersOwn/Settings. A row's name must therefore be unique
// within its table and hold only letters, digits or underscores.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// One row per file: the path is spelled out in full instead of being built from parts, so a change
// to a file's name or folder fails here.
struct PlayerFileCase {
  const char* name;
  PlayerFile file;
  const char* path;
};

class PlayerFilePath : public ::testing::TestWithParam<PlayerFileCase> {};

TEST_P(PlayerFilePath, IsTheRunFoldersOwn) {
  char path[STORAGE_PATH_SIZE];
  // ASSERT ends the test on a refusal, so the comparison below runs only on a path that was
  // reported as complete.
  ASSERT_TRUE(player_file_path(run_folder_storage(), GetParam().file, path, sizeof path));
  EXPECT_STREQ(path, GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    RunFolder, PlayerFilePath,
    ::testing::Values(PlayerFileCase{"Settings", PlayerFile::SETTINGS, "./bantoro.cfg"},
                      PlayerFileCase{"StandardOutputLog", PlayerFile::STDOUT_LOG, "./stdout.txt"},
                      PlayerFileCase{"StandardErrorLog", PlayerFile::STDERR_LOG, "./stderr.txt"},
                      PlayerFileCase{"ScreenshotFolder", PlayerFile::SCREENSHOT_FOLDER, "./scr"},
                      PlayerFileCase{"SavedGame", PlayerFile::SAVED_GAME, "./bantoro.sav"},
                      PlayerFileCase{"GameRecords", PlayerFile::GAME_RECORDS, "./games.txt"},
                      PlayerFileCase{"Tally", PlayerFile::TALLY, "./tally.txt"}),
    case_name<PlayerFileCase>);

struct ScreenshotCase {
  const char* name;
  int32_t number;
  const char* path;
};

class ScreenshotPath : public ::testing::TestWithParam<ScreenshotCase> {};

TEST_P(ScreenshotPath, IsNumberedInTheScreenshotFolder) {
  char path[STORAGE_PATH_SIZE];
  ASSERT_TRUE(screenshot_path(run_folder_storage(), GetParam().number, path, sizeof path));
  EXPECT_STREQ(path, GetParam().path);
}

// The rows cover one digit, two digits without padding, and INT32_MAX, whose ten digits make the
// longest name a non-negative number can give.
INSTANTIATE_TEST_SUITE_P(
    RunFolder, ScreenshotPath,
    ::testing::Values(ScreenshotCase{"First", 0, "./scr/screenshot_0.png"},
                      ScreenshotCase{"PastNine", 12, "./scr/screenshot_12.png"},
                      ScreenshotCase{"Last", INT32_MAX, "./scr/screenshot_2147483647.png"}),
    case_name<ScreenshotCase>);

struct DataFileCase {
  const char* name;
  // Held as a std::string because pit_picture returns a temporary: a bare pointer into it would
  // dangle by the time the test runs.
  std::string file;  // the name in the data folder
  const char* path;
};

// Runs while the tables are built, before any test body, so a refusal is not reported here: it
// yields an empty name, which then fails its row in DataFilePath. The text is copied into the
// returned string before the local buffer goes away.
std::string pit_picture(int n) {
  char name[64];
  return pit_picture_name(n, name, sizeof name) ? name : "";
}

class DataFilePath : public ::testing::TestWithParam<DataFileCase> {};

// Each name is a file the install lays out: the run folder's data is data/ as it lies.
TEST_P(DataFilePath, IsBesideTheGameAndShipsWithIt) {
  const DataFileCase& c = GetParam();
  char path[STORAGE_PATH_SIZE];
  ASSERT_TRUE(data_file_path(run_folder_storage(), c.file.c_str(), path, sizeof path));
  EXPECT_STREQ(path, c.path);
  // Looks in the data folder the build names, not at the path just made, so the result does not
  // depend on the folder the test is started from.
  EXPECT_TRUE(file_exists(std::string(BANTORO_DATA_DIR) + "/" + c.file)) << c.file;
}

// The pit rows sit at the edges of the two picture series: 0 to 9 give stone00 to stone09, and
// from 10 on the file's number is nine less, so 10 gives tens01 and 18 gives tens09.
INSTANTIATE_TEST_SUITE_P(
    RunFolder, DataFilePath,
    ::testing::Values(DataFileCase{"HelpText", HELP_TEXT, "./help.txt"},
                      DataFileCase{"Board", BOARD_PICTURE, "./board.png"},
                      DataFileCase{"Background", BACKGROUND_PICTURE, "./background.png"},
                      DataFileCase{"Help", HELP_PICTURE, "./help.png"},
                      DataFileCase{"Splash", SPLASH_PICTURE, "./splash.png"},
                      DataFileCase{"ArrowDown", ARROW_DOWN_PICTURE, "./images/down-12x12.png"},
                      DataFileCase{"ArrowUp", ARROW_UP_PICTURE, "./images/up-12x12.png"},
                      DataFileCase{"EmptyPit", pit_picture(0), "./images/stone00-50x50.png"},
                      DataFileCase{"ThreeSeeds", pit_picture(3), "./images/stone03-50x50.png"},
                      DataFileCase{"NineSeeds", pit_picture(9), "./images/stone09-50x50.png"},
                      DataFileCase{"OneTen", pit_picture(10), "./images/tens01-50x50.png"},
                      DataFileCase{"NineTens", pit_picture(18), "./images/tens09-50x50.png"}),
    case_name<DataFileCase>);

// Only the nineteen pit pictures exist: a number outside them names no file.
TEST(PitPictureName, OnlyTheNineteenPictures) {
  // Filled beforehand, so that an empty name afterwards proves the refusal cleared the buffer.
  char name[64] = "untouched";
  // The count is the first number past the end: pictures are numbered from 0, so the last one is
  // the count less one.
  EXPECT_FALSE(pit_picture_name(PIT_PICTURE_COUNT, name, sizeof name));
  EXPECT_STREQ(name, "");
  EXPECT_FALSE(pit_picture_name(-1, name, sizeof name));
  EXPECT_STREQ(name, "");
}

// A path cut short would name another file: none is given.
TEST(StoragePath, ThatDoesNotFitIsRefusedAndLeftEmpty) {
  const Storage storage = run_folder_storage();
  // Twelve bytes are exactly enough for "./tally.txt", eleven characters and the terminator.
  // "./bantoro.cfg" needs fourteen, so it is refused, and must also clear the tally path that the
  // call before left in the buffer.
  char path[12] = "untouched";
  EXPECT_TRUE(player_file_path(storage, PlayerFile::TALLY, path, sizeof path));
  EXPECT_FALSE(player_file_path(storage, PlayerFile::SETTINGS, path, sizeof path));
  EXPECT_STREQ(path, "");
  EXPECT_FALSE(screenshot_path(storage, 0, path, sizeof path));
  EXPECT_STREQ(path, "");
  EXPECT_FALSE(data_file_path(storage, BACKGROUND_PICTURE, path, sizeof path));
  EXPECT_STREQ(path, "");
}

// An installed game keeps the player's files apart from its own: the two folders say where, and
// no caller changes.
TEST(StoragePath, AnotherLayoutMovesEveryFileByItsFolder) {
  Storage storage = run_folder_storage();
  // The folder is written into the struct's own array, so this changes only the local copy of the
  // layout. It carries no trailing slash: the path functions put one between folder and name.
  std::snprintf(storage.player_folder, sizeof storage.player_folder, "/home/player/.bantoro");
  std::snprintf(storage.data_folder, sizeof storage.data_folder, "/usr/share/bantoro");
  char path[STORAGE_PATH_SIZE];
  ASSERT_TRUE(player_file_path(storage, PlayerFile::SETTINGS, path, sizeof path));
  EXPECT_STREQ(path, "/home/player/.bantoro/bantoro.cfg");
  ASSERT_TRUE(screenshot_path(storage, 4, path, sizeof path));
  // The scr and images subfolders stay part of the layout: only what stands before them is
  // replaced.
  EXPECT_STREQ(path, "/home/player/.bantoro/scr/screenshot_4.png");
  ASSERT_TRUE(data_file_path(storage, ARROW_UP_PICTURE, path, sizeof path));
  EXPECT_STREQ(path, "/usr/share/bantoro/images/up-12x12.png");
}

}  // namespace
