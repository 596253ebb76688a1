// The installed layout: the XDG rules for each base folder, the player's file paths they give,
// the folders made on the first start (private, parents included), a folder that cannot be made,
// and how an installed game tells its prefix from a run folder.
#include "storage/installed_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace {

// Shared by the parameterized suites below. GoogleTest takes the returned text as the end of the
// test's name, so a case's name must be letters and digits only and appear once in its table.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// stat follows symbolic links, so a link to a folder counts as one; a missing path or any other
// stat failure gives false.
bool is_folder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The mask drops the file-type bits and keeps the permission, set-id and sticky bits. A failed
// stat gives 0, which no expected mode here equals, so a missing folder cannot pass a mode check.
mode_t mode_of(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

// The temporary stream closes at the end of the statement, so the file is on disk when this
// returns. It makes no folders: the parent must already exist.
void write_file(const std::string& path) { std::ofstream(path) << "x"; }

// The path of `file`, or "(refused)" when the layout keeps it unsaved.
std::string path_of(const Storage& storage, PlayerFile file) {
  // The buffer starts with text so that a refusal has to empty it: a call that only returned false
  // would leave "untouched" and fail the check below.
  char path[STORAGE_PATH_SIZE] = "untouched";
  if (!player_file_path(storage, file, path, sizeof path)) {
    EXPECT_STREQ(path, "");
    return "(refused)";
  }
  return path;
}

// One row of inputs and the answer: `folder` gives both the expected return value (true unless
// null) and the expected text (empty when null).
struct BaseCase {
  const char* name;
  const char* value;  // the variable, null when unset
  const char* home;
  const char* folder;  // null: no folder
};

class XdgBaseFolder : public ::testing::TestWithParam<BaseCase> {};

TEST_P(XdgBaseFolder, FollowsTheXdgRules) {
  const BaseCase& c = GetParam();
  char out[STORAGE_PATH_SIZE] = "untouched";
  EXPECT_EQ(xdg_base_folder(c.value, c.home, "/.config", out, sizeof out), c.folder != nullptr);
  EXPECT_STREQ(out, c.folder != nullptr ? c.folder : "");
}

// The suffix "/.config" belongs only to the fallback: "/srv/ana/cfg" comes back as it is, while
// "my/config" has no leading slash and gives "/home/ana" + "/.config". A home that is unset, empty
// or relative cannot serve as the fallback, so those rows expect a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, XdgBaseFolder,
    ::testing::Values(BaseCase{"UnsetFallsBackUnderHome", nullptr, "/home/ana",
                               "/home/ana/.config"},
                      BaseCase{"EmptyFallsBackUnderHome", "", "/home/ana", "/home/ana/.config"},
                      BaseCase{"RelativeIsIgnored", "my/config", "/home/ana", "/home/ana/.config"},
                      BaseCase{"AbsoluteIsTaken", "/srv/ana/cfg", "/home/ana", "/srv/ana/cfg"},
                      BaseCase{"AbsoluteNeedsNoHome", "/srv/ana/cfg", nullptr, "/srv/ana/cfg"},
                      BaseCase{"UnsetWithoutHome", nullptr, nullptr, nullptr},
                      BaseCase{"UnsetWithEmptyHome", nullptr, "", nullptr},
                      BaseCase{"RelativeWithRelativeHome", "cfg", "ana", nullptr}),
    case_name<BaseCase>);

// A plain TEST can share the name with the class above, because the parameterized tests are
// registered under "Cases/XdgBaseFolder".
TEST(XdgBaseFolder, ThatDoesNotFitIsRefused) {
  // The full path "/home/a-long-name/.config" needs 25 characters and a terminator, more than the
  // 16 bytes here. The result must then be empty, not a path cut short that would name some other
  // folder.
  char out[16] = "untouched";
  EXPECT_FALSE(xdg_base_folder(nullptr, "/home/a-long-name", "/.config", out, sizeof out));
  EXPECT_STREQ(out, "");
}

// The environment's values stand in the order home, config, data, state. A path column holding
// "(refused)" expects that file to have no path, in the wording of path_of.
struct LayoutCase {
  const char* name;
  XdgEnvironment environment;
  const char* settings;
  const char* saved_game;
  const char* tally;
  const char* screenshots;
  const char* log;
  const char* message;  // a part of the terminal line; "" for none
};

class InstalledLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(InstalledLayout, PutsEachFileInItsFolder) {
  const LayoutCase& c = GetParam();
  // Starts with text so that the rows without a message prove that installed_storage clears the
  // buffer.
  char message[512] = "untouched";
  const Storage storage =
      installed_storage("/usr/share/bantoro", c.environment, message, sizeof message);
  EXPECT_EQ(path_of(storage, PlayerFile::SETTINGS), c.settings);
  EXPECT_EQ(path_of(storage, PlayerFile::SAVED_GAME), c.saved_game);
  EXPECT_EQ(path_of(storage, PlayerFile::TALLY), c.tally);
  EXPECT_EQ(path_of(storage, PlayerFile::SCREENSHOT_FOLDER), c.screenshots);
  EXPECT_EQ(path_of(storage, PlayerFile::STDERR_LOG), c.log);
  if (c.message[0] == '\0') {
    EXPECT_STREQ(message, "");
  } else {
    EXPECT_NE(std::string(message).find(c.message), std::string::npos) << message;
    // Exactly one line: the first newline is also the last character. The search above already
    // demands some text, since for an empty message both sides here would be npos.
    EXPECT_EQ(std::string(message).find('\n'), std::string(message).size() - 1) << message;
  }
  // The read-only data never moves with the player's folders.
  char path[STORAGE_PATH_SIZE];
  // Asserted, since `path` has no initial value and is read next.
  ASSERT_TRUE(data_file_path(storage, BOARD_PICTURE, path, sizeof path));
  EXPECT_STREQ(path, "/usr/share/bantoro/board.png");
}

// The saved game, the tally and the screenshots follow the data variable together, the settings
// and the log each their own. In the last row only the config folder is known, so the settings get
// a path and drop out of the message's list, while the rest stay refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledLayout,
    ::testing::Values(
        LayoutCase{"DefaultsUnderHome",
                   {"/home/ana", nullptr, nullptr, nullptr},
                   "/home/ana/.config/bantoro/bantoro.cfg",
                   "/home/ana/.local/share/bantoro/bantoro.sav",
                   "/home/ana/.local/share/bantoro/tally.txt",
                   "/home/ana/.local/share/bantoro/screenshots",
                   "/home/ana/.local/state/bantoro/stderr.txt",
                   ""},
        LayoutCase{"EachVariableItsOwn",
                   {"/home/ana", "/x/config", "/x/data", "/x/state"},
                   "/x/config/bantoro/bantoro.cfg",
                   "/x/data/bantoro/bantoro.sav",
                   "/x/data/bantoro/tally.txt",
                   "/x/data/bantoro/screenshots",
                   "/x/state/bantoro/stderr.txt",
                   ""},
        LayoutCase{"RelativeAndEmptyVariablesIgnored",
                   {"/home/ana", "config", "", "./state"},
                   "/home/ana/.config/bantoro/bantoro.cfg",
                   "/home/ana/.local/share/bantoro/bantoro.sav",
                   "/home/ana/.local/share/bantoro/tally.txt",
                   "/home/ana/.local/share/bantoro/screenshots",
                   "/home/ana/.local/state/bantoro/stderr.txt",
                   ""},
        LayoutCase{"NoHomeSavesNothing",
                   {nullptr, nullptr, nullptr, nullptr},
                   "(refused)",
                   "(refused)",
                   "(refused)",
                   "(refused)",
                   "(refused)",
                   "HOME is not set (or not an absolute path), so the settings, the games, the "
                   "screenshots and the logs are not saved"},
        LayoutCase{"NoHomeButAnAbsoluteConfigFolder",
                   {nullptr, "/x/config", nullptr, nullptr},
                   "/x/config/bantoro/bantoro.cfg",
                   "(refused)",
                   "(refused)",
                   "(refused)",
                   "(refused)",
                   "so the games, the screenshots and the logs are not saved"}),
    case_name<LayoutCase>);

// The first start makes the folders, private and with any missing folder above them; a folder
// the player already has keeps its mode.
TEST(PlayerFolders, AreMadePrivateWithTheirParents) {
  TempFolder home;
  const std::string root = home.path();
  // Made beforehand with a wider mode than the 0700 of new folders, so the check further down can
  // tell a folder left alone from one whose mode was changed.
  ASSERT_EQ(mkdir((root + "/.config").c_str(), 0755), 0);
  // The environment only points into `root`, so `root` must stay alive and unchanged while it is
  // in use.
  const XdgEnvironment environment{root.c_str(), nullptr, nullptr, nullptr};
  char message[512];
  Storage storage = installed_storage("/usr/share/bantoro", environment, message, sizeof message);
  EXPECT_TRUE(make_player_folders(&storage, message, sizeof message));
  EXPECT_STREQ(message, "");
  // "/.local", "/.local/share" and "/.local/state" are listed because they too were missing: the
  // parents made on the way must be as private as the game's own folders.
  for (const char* folder :
       {"/.config/bantoro", "/.local", "/.local/share", "/.local/share/bantoro",
        "/.local/share/bantoro/screenshots", "/.local/state", "/.local/state/bantoro"}) {
    EXPECT_TRUE(is_folder(root + folder)) << folder;
    EXPECT_EQ(mode_of(root + folder), 0700u) << folder;
  }
  EXPECT_EQ(mode_of(root + "/.config"), 0755u);
  // A second start finds them all.
  EXPECT_TRUE(make_player_folders(&storage, message, sizeof message));
  // The path must still be given after both calls, so finding a folder already there does not
  // count as a failure that leaves its files unsaved.
  EXPECT_EQ(path_of(storage, PlayerFile::SETTINGS), root + "/.config/bantoro/bantoro.cfg");
}

// `unsaved` is a file that lives under the blocked base folder, `saved` one that lives under
// another and must keep its path.
struct BlockedCase {
  const char* name;
  const char* blocked;  // the base folder under the home that a file stands in the way of
  PlayerFile unsaved;
  PlayerFile saved;
  const char* what;  // what the line says is not saved
};

class BlockedFolder : public ::testing::TestWithParam<BlockedCase> {};

// A folder that cannot be made leaves its files unsaved and says why in one line; the other
// folders are made and used.
TEST_P(BlockedFolder, LeavesItsFilesUnsavedAndSaysSo) {
  const BlockedCase& c = GetParam();
  TempFolder home;
  const std::string root = home.path();
  // Two of the blocked names lie under "/.local", and write_file needs that parent; the config row
  // does not use it.
  ASSERT_EQ(mkdir((root + "/.local").c_str(), 0700), 0);
  // A regular file in the folder's place makes any mkdir beneath it fail with ENOTDIR, for root as
  // well, which a folder closed by its permissions would not do.
  write_file(root + c.blocked);
  const XdgEnvironment environment{root.c_str(), nullptr, nullptr, nullptr};
  char message[1024];
  Storage storage = installed_storage("/usr/share/bantoro", environment, message, sizeof message);
  EXPECT_FALSE(make_player_folders(&storage, message, sizeof message));
  const std::string line = message;
  EXPECT_NE(line.find("bantoro: cannot make the folder " + root + c.blocked + "/bantoro"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
  EXPECT_NE(line.find(c.what), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
  // installed_storage had a home to build every path from, so the refusal comes from
  // make_player_folders, which changes the storage through its pointer.
  EXPECT_EQ(path_of(storage, c.unsaved), "(refused)");
  EXPECT_NE(path_of(storage, c.saved), "(refused)");
}

// Two rows block the same data folder to show that the saved game and the screenshots are both
// lost with it, while the settings and a log, kept elsewhere, are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedFolder,
    ::testing::Values(BlockedCase{"Config", "/.config", PlayerFile::SETTINGS, PlayerFile::TALLY,
                                  "the settings are not saved"},
                      BlockedCase{"Data", "/.local/share", PlayerFile::SAVED_GAME,
                                  PlayerFile::SETTINGS,
                                  "the games and the screenshots are not saved"},
                      BlockedCase{"DataTakesTheScreenshots", "/.local/share",
                                  PlayerFile::SCREENSHOT_FOLDER, PlayerFile::STDOUT_LOG,
                                  "the games and the screenshots are not saved"},
                      BlockedCase{"State", "/.local/state", PlayerFile::STDERR_LOG,
                                  PlayerFile::GAME_RECORDS, "the logs are not saved"}),
    case_name<BlockedCase>);

// `room` is the size told to the function, terminator included; it may be smaller than the buffer
// really passed.
struct ShownCase {
  const char* name;
  bool installed;
  const char* path;
  size_t room;
  const char* shown;
};

class ShortenForPlayer : public ::testing::TestWithParam<ShownCase> {};

// The notice after a screenshot names the file as the player knows the folder.
TEST_P(ShortenForPlayer, MarksTheHomeAndKeepsTheEnd) {
  const ShownCase& c = GetParam();
  char message[256];
  const XdgEnvironment environment{"/home/ana", nullptr, nullptr, nullptr};
  // Only the installed storage is given a home to mark with "~"; the run folder's paths are
  // expected back unchanged.
  const Storage storage =
      c.installed ? installed_storage("/usr/share/bantoro", environment, message, sizeof message)
                  : run_folder_storage();
  char shown[STORAGE_PATH_SIZE];
  shorten_for_player(storage, c.path, shown, c.room);
  EXPECT_STREQ(shown, c.shown);
}

// "/home/anabel" begins with "/home/ana", but the next character is 'b' and not a slash, so it is
// no part of that home. In the last row, "~/a/long/folder/screenshot_9.png" has 32 characters; a
// room of 17 holds 16 and the terminator, exactly the file's name, so the front is what goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenForPlayer,
    ::testing::Values(
        ShownCase{"InTheHome", true, "/home/ana/.local/share/bantoro/screenshots/screenshot_2.png",
                  STORAGE_PATH_SIZE, "~/.local/share/bantoro/screenshots/screenshot_2.png"},
        ShownCase{"InAnotherHomeOfTheSameStart", true, "/home/anabel/shot.png", STORAGE_PATH_SIZE,
                  "/home/anabel/shot.png"},
        ShownCase{"OutsideTheHome", true, "/srv/data/bantoro/screenshots/screenshot_0.png",
                  STORAGE_PATH_SIZE, "/srv/data/bantoro/screenshots/screenshot_0.png"},
        ShownCase{"RunFolder", false, "./scr/screenshot_1.png", STORAGE_PATH_SIZE,
                  "./scr/screenshot_1.png"},
        ShownCase{"TooLongKeepsItsEnd", true, "/home/ana/a/long/folder/screenshot_9.png", 17,
                  "screenshot_9.png"}),
    case_name<ShownCase>);

struct PrefixCase {
  const char* name;
  bool has_share;          // PREFIX/share/bantoro exists
  bool board_beside_game;  // PREFIX/bin/board.png exists
  bool installed;
};

class InstalledData : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(InstalledData, IsFoundBesideTheGamesFolder) {
  const PrefixCase& c = GetParam();
  TempFolder prefix;
  const std::string root = prefix.path();
  ASSERT_EQ(mkdir((root + "/bin").c_str(), 0755), 0);
  if (c.has_share) {
    // mkdir makes one level at a time, so "share" has to come before "share/bantoro".
    ASSERT_EQ(mkdir((root + "/share").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/share/bantoro").c_str(), 0755), 0);
  }
  // The file holds a single "x" and not a picture: its presence alone has to decide.
  if (c.board_beside_game) write_file(root + "/bin/board.png");
  char out[STORAGE_PATH_SIZE] = "untouched";
  // The argument is the folder of the executable, not the prefix. The expected answer is compared
  // as text, so "/bin/../share/bantoro" would fail although it leads to the same folder.
  EXPECT_EQ(find_installed_data((root + "/bin").c_str(), out, sizeof out), c.installed);
  EXPECT_EQ(std::string(out), c.installed ? root + "/share/bantoro" : "");
}

// The last row has both signs, and the board beside the game wins: it is treated as a run folder.
// With neither sign, the answer is also "not installed".
INSTANTIATE_TEST_SUITE_P(Cases, InstalledData,
                         ::testing::Values(PrefixCase{"Prefix", true, false, true},
                                           PrefixCase{"ExecutableAlone", false, false, false},
                                           PrefixCase{"RunFolder", false, true, false},
                                           PrefixCase{"RunFolderInAPrefix", true, true, false}),
                         case_name<PrefixCase>);

}  // namespace
