// Bad input, tried as a hostile player would: settings files and help files in every shape that
// can go wrong, through the game's real loaders and writers on files in a temporary folder. Each
// row says what the player sees and checks that no file was lost, truncated or left behind. The
// pictures and the screenshots have their rows in bad_input_pictures_test.cpp, the logs and the
// fatal reasons in bad_input_logs_test.cpp.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_opening.h"
#include "app/session.h"
#include "platform/platform.h"
#include "screens/help_viewer.h"
#include "settings/settings.h"
#include "storage/storage.h"
#include "support/hostile_files.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The rows share this one session, so what a row leaves in it, such as the cached help lines, is
// still there when the next one starts.
Session& session = test_session();

// A relative name, so it follows the current folder. FullMedium relies on this when it changes
// into its small medium and the same loaders, writers and checks then work there.
const char* const CFG = "bantoro.cfg";
// What start-up must give when the settings file is missing, cannot be read or sets nothing.
const Settings DEFAULTS = {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4};
// Differs from both DEFAULTS and OLD in each of the four values, so a save that drops or mixes up
// one of them cannot pass unnoticed.
const Settings SAVED = {GameMode::COMPUTER_VS_COMPUTER, Rules::BANTORO, 9, 7};
// The exact bytes a finished save must leave, 110 in all. The pace and sound lines are expected
// although SAVED names neither value.
const std::string SAVED_FILE =
    "bantoro_game_mode=2\nbantoro_game_rules=1\nbantoro_level=9\nbantoro_init_stones=7\n"
    "bantoro_pace=1\nbantoro_sound=3\n";
// The first three lines take 106 bytes, so the 110 bytes of SAVED_FILE written over them end just
// inside the row of dots. Keep this text longer than SAVED_FILE, or the rows that write in place
// no longer test the cut.
const std::string OLD_FILE =
    "bantoro_level=7\n# the player's own notes, longer than the new file\n"
    "# so that writing in place must cut it\n"
    "# ...........................................................\n";
// OLD_FILE sets the level and nothing else, so the other three values are the defaults.
const Settings OLD = {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 7, 4};
const char* const SAVED_TEXT = "File saved !";
const char* const REFUSED_TEXT = "Can't save file !";

// A failing row is reported by its name, not by its bytes.
struct SettingsCase;
struct HelpCase;
// gtest finds PrintTo through the namespace of its argument, so these must stay in the same
// namespace as the structs. Taking a reference lets them be declared while the structs are still
// incomplete.
void PrintTo(const SettingsCase& c, std::ostream* os);
void PrintTo(const HelpCase& c, std::ostream* os);

// ---- the settings file ----

enum class Save { NONE, AS_ROOT, AS_PLAYER, KILLED, KILLED_AS_PLAYER };

// A row runs in the order of its fields: prepare, compare what start-up loads, try the save,
// check. Both functions are plain pointers, so their lambdas can capture nothing and meet only
// through the files and the constants above.
struct SettingsCase {
  const char* name;
  void (*prepare)();
  Settings loaded;          // what the menu shows after start-up
  Save save;                // how Save config is tried with SAVED
  const char* message;      // what the menu then says (null when no save is tried or it dies)
  void (*check)();          // nothing lost, truncated or left behind
  bool needs_root = false;  // the row sets up other owners or a tmpfs
};

// Does what the game does at start-up. init_settings reads the file and also removes temporary
// files left by an interrupted save, so calling this changes the folder as well. The game is
// thrown away, but the loaded settings have then been through the start of a real one.
Settings start_up() {
  Settings active;
  GameState game;
  init_settings(session.storage, &active);
  start_new_game(active, &game);
  return active;
}

// Turns the result of the save into the text a row expects. A refused save is thus told apart by
// the return value, not by reading the screen.
const char* save_message() {
  return save_settings(session.storage, SAVED) ? SAVED_TEXT : REFUSED_TEXT;
}

class SettingsFileRow : public BadInput, public ::testing::WithParamInterface<SettingsCase> {};

// Start-up comes before the save, since saving changes the file that the loaded values are
// compared with. The check comes last and looks at what both of them left on disk.
TEST_P(SettingsFileRow, SaysWhatHappenedAndKeepsTheFiles) {
  const SettingsCase& c = GetParam();
  // Tested before prepare, which in these rows would fail without the rights to change owners or
  // mount.
  if (c.needs_root && !is_root()) GTEST_SKIP() << "needs root: other owners and a tmpfs";
  c.prepare();
  // An ASSERT that fails inside prepare returns from that lambda alone, so the row has to stop
  // itself here. Otherwise it would go on with a folder that was never set up.
  if (HasFatalFailure()) return;
  if (c.save == Save::AS_PLAYER) {
    // The player cannot read the results back out of the child: it answers with a code.
    const int code = run_as_player([&c] {
      // Wrong settings end the child before the save is tried, so code 2 says nothing about the
      // message.
      if (!(start_up() == c.loaded)) return 2;
      return std::strcmp(save_message(), c.message) == 0 ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "2: the settings shown differ, 3: the message differs";
  } else {
    EXPECT_EQ(start_up(), c.loaded);
    // This saves in the test's own process, whoever runs it. Root is demanded just of the rows
    // that set needs_root.
    if (c.save == Save::AS_ROOT) {
      EXPECT_STREQ(save_message(), c.message);
    }
    if (c.save == Save::KILLED || c.save == Save::KILLED_AS_PLAYER) {
      // The first argument says whether the process to be killed runs as the player. The result of
      // save_settings is not looked at, because the process is meant to die before it could report
      // one.
      EXPECT_TRUE(killed_during_save(c.save == Save::KILLED_AS_PLAYER, [](const Storage& storage) {
        save_settings(storage, SAVED);
      }));
    }
  }
  // Runs in the test's own process even when the save ran in a child, and also after a failed
  // EXPECT above, so one run reports both the wrong message and the damaged file.
  c.check();
}

void write_old_file() { write_text_file(CFG, OLD_FILE); }

// Comparing all the bytes catches a tail of the old file left behind by a write in place.
// Comparing the whole folder catches a temporary file that was not removed.
void expect_saved_and_alone() {
  EXPECT_EQ(read_text_file(CFG), SAVED_FILE);
  EXPECT_EQ(entries(), std::vector<std::string>{CFG});
}

// For saves that were refused or cut short: the old bytes are untouched, down to the player's
// notes, and no temporary file remains.
void expect_old_and_alone() {
  EXPECT_EQ(read_text_file(CFG), OLD_FILE);
  EXPECT_EQ(entries(), std::vector<std::string>{CFG});
}

// A file the player wrote by hand that sets the level in its last line.
template <size_t N>
void write_bytes(const char (&bytes)[N]) {
  // The size of the array counts the closing zero byte, which N - 1 drops. Passing the length
  // keeps the zero bytes inside the text, where a string built from the pointer alone would end at
  // the first one.
  write_text_file(CFG, std::string(bytes, N - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsFileRow,
    ::testing::Values(
        SettingsCase{"Empty", [] { write_text_file(CFG, ""); }, DEFAULTS, Save::AS_ROOT, SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"Binary", [] { write_bytes("\x89PNG\x00\xff\xfe=\x01\n\x00\x00=7\r\x7f"); },
                     DEFAULTS, Save::AS_ROOT, SAVED_TEXT, expect_saved_and_alone},
        SettingsCase{
            "OneMegabyteLine",
            [] { write_text_file(CFG, std::string(1 << 20, 'x') + "\nbantoro_level=3\n"); },
            {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 3, 4},
            Save::AS_ROOT,
            SAVED_TEXT,
            expect_saved_and_alone},
        SettingsCase{"Huge",
                     [] {
                       std::string text;
                       // 22 bytes a line make a file of 4,400,000 bytes. The same key comes back
                       // in each line, so the value must still be a plain 5 at the end.
                       for (int i = 0; i < 200000; ++i) text += "bantoro_init_stones=5\n";
                       write_text_file(CFG, text);
                     },
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 5},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"NegativeValues",
                     [] {
                       // -2147483649 is one below the smallest 32-bit integer. If it wrapped round
                       // to 2147483647 it would be brought to the upper end of the range instead
                       // of the expected 4.
                       write_text_file(CFG,
                                       "bantoro_game_mode=-1\nbantoro_level=-5\n"
                                       "bantoro_init_stones=-2147483649\n");
                     },
                     // Each value is brought to the nearest end of its range.
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 4},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"NonNumericValues",
                     [] { write_text_file(CFG, "bantoro_level=ten\nbantoro_init_stones=6six\n"); },
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 6},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"UnknownKeys",
                     [] { write_text_file(CFG, "volume=3\nbantoro_levels=9\nbantoro_level =8\n"); },
                     DEFAULTS, Save::AS_ROOT, SAVED_TEXT, expect_saved_and_alone},
        SettingsCase{"DuplicatedKeys",
                     [] { write_text_file(CFG, "bantoro_level=7\nbantoro_level=3\n"); },
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 3, 4},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"CarriageReturnLineFeed",
                     [] { write_text_file(CFG, "bantoro_level=6\r\nbantoro_init_stones=8\r\n"); },
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 6, 8},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"Directory",
                     [] {
                       fs::create_directory(CFG);
                       // The file inside shows that a refused save neither emptied the folder nor
                       // put another one in its place.
                       write_text_file("bantoro.cfg/keep", "kept");
                     },
                     DEFAULTS, Save::AS_ROOT, REFUSED_TEXT,
                     [] {
                       EXPECT_TRUE(fs::is_directory(CFG));
                       EXPECT_EQ(read_text_file("bantoro.cfg/keep"), "kept");
                       EXPECT_EQ(entries(), std::vector<std::string>{CFG});
                     }},
        SettingsCase{"Unreadable",
                     [] {
                       write_old_file();
                       // No one has the read bit now, but root reads such a file all the same,
                       // which is why this row starts up and saves as the player.
                       chmod(CFG, 0200);
                       chmod(".", 0755);
                     },
                     DEFAULTS, Save::AS_PLAYER, REFUSED_TEXT,
                     [] {
                       // Read permission must come back first, or the comparison would fail for a
                       // test that does not run as root.
                       chmod(CFG, 0644);
                       expect_old_and_alone();
                     }},
        SettingsCase{"SymbolicLink",
                     [] {
                       fs::create_directory("mine");
                       write_text_file("mine/real.cfg", OLD_FILE);
                       // The target is relative to the folder that holds the link, so it leads to
                       // mine/real.cfg beside it.
                       symlink("mine/real.cfg", CFG);
                     },
                     OLD, Save::AS_ROOT, SAVED_TEXT,
                     [] {
                       // Renaming a new file over the name would turn the link into a plain file
                       // and leave the real one with the old settings. The save has to reach the
                       // target, and leave no temporary file in either folder.
                       EXPECT_TRUE(fs::is_symlink(CFG));
                       EXPECT_EQ(fs::read_symlink(CFG), "mine/real.cfg");
                       EXPECT_EQ(read_text_file("mine/real.cfg"), SAVED_FILE);
                       EXPECT_EQ(entries("mine"), std::vector<std::string>{"real.cfg"});
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "mine"}));
                     }},
        SettingsCase{"SymbolicLinkToNothingYet", [] { symlink("made.cfg", CFG); }, DEFAULTS,
                     Save::AS_ROOT, SAVED_TEXT,
                     [] {
                       // Start-up treats a link that leads nowhere as a missing file, hence the
                       // defaults. The save then creates the target and keeps the link.
                       EXPECT_TRUE(fs::is_symlink(CFG));
                       EXPECT_EQ(read_text_file("made.cfg"), SAVED_FILE);
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "made.cfg"}));
                     }},
        SettingsCase{"HardLink",
                     [] {
                       write_old_file();
                       link(CFG, "other-name.cfg");
                     },
                     OLD, Save::AS_ROOT, SAVED_TEXT,
                     [] {
                       EXPECT_EQ(read_text_file("other-name.cfg"), SAVED_FILE);
                       // Both names must still be one file. A new file renamed over bantoro.cfg
                       // would get its own inode and leave the other name with the old bytes.
                       EXPECT_EQ(inode_of(CFG), inode_of("other-name.cfg"));
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "other-name.cfg"}));
                       EXPECT_EQ(read_text_file(CFG), SAVED_FILE);
                     }},
        SettingsCase{"OtherOwnerAndMode",
                     [] {
                       write_old_file();
                       chown(CFG, NOBODY, NOBODY);
                       // Root can still write the file, but a replacement created by root would
                       // belong to root. The check therefore compares owner, group and mode as
                       // well as the content.
                       chmod(CFG, 0600);
                     },
                     OLD, Save::AS_ROOT, SAVED_TEXT,
                     [] {
                       struct stat info;
                       ASSERT_EQ(stat(CFG, &info), 0);
                       EXPECT_EQ(info.st_uid, NOBODY);
                       EXPECT_EQ(info.st_gid, NOBODY);
                       // The mask takes off the file type bits that st_mode also carries, leaving
                       // the permission bits to compare with 0600.
                       EXPECT_EQ(info.st_mode & 07777, 0600u);
                       expect_saved_and_alone();
                     },
                     true},
        SettingsCase{"FolderReadOnly", [] { chmod(".", 0555); }, DEFAULTS, Save::AS_PLAYER,
                     REFUSED_TEXT, [] { EXPECT_EQ(entries(), std::vector<std::string>{}); }},
        SettingsCase{"FolderAndFileReadOnly",
                     [] {
                       write_old_file();
                       // Comes after the file is written, because a user other than root can
                       // create nothing in the folder from here on.
                       chmod(".", 0555);
                     },
                     OLD, Save::AS_PLAYER, REFUSED_TEXT, expect_old_and_alone},
        SettingsCase{"FileWritableInReadOnlyFolder",
                     [] {
                       write_old_file();
                       // As root, the file has to be handed to the player to be writable for them.
                       // Without root it already belongs to the user running the test.
                       if (is_root()) chown(CFG, NOBODY, NOBODY);
                       // With no right to create files here, a temporary file and a rename are out
                       // of the question. The save can succeed only by writing into the existing
                       // file and cutting it to 110 bytes.
                       chmod(".", 0555);
                     },
                     OLD, Save::AS_PLAYER, SAVED_TEXT, expect_saved_and_alone},
        SettingsCase{"FullMedium",
                     [] {
                       // These ASSERTs leave just this lambda; the HasFatalFailure test in the
                       // row's body then ends the row.
                       ASSERT_TRUE(mount_small_medium("medium"));
                       ASSERT_EQ(chdir("medium"), 0);
                       // The old settings must be stored before the filler takes the remaining
                       // space, or there would be nothing to lose.
                       write_old_file();
                       fill_medium(".");
                     },
                     OLD, Save::AS_ROOT, REFUSED_TEXT,
                     [] {
                       EXPECT_EQ(read_text_file(CFG), OLD_FILE);
                       // The filler belongs to the set-up, so the folder is compared here with two
                       // names instead of through expect_old_and_alone.
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "filler"}));
                     },
                     true},
        SettingsCase{"KilledDuringTheSave", write_old_file, OLD, Save::KILLED, nullptr,
                     [] {
                       EXPECT_EQ(read_text_file(CFG), OLD_FILE);
                       // The kill struck while the new settings were going into a temporary file.
                       // That file is still there, and the old one has not been touched.
                       EXPECT_EQ(temp_files_in("."), 1);
                       // The next start removes what the kill left and reads the old settings.
                       EXPECT_EQ(start_up(), OLD);
                       expect_old_and_alone();
                     }},
        SettingsCase{"KilledDuringTheSaveInPlace",
                     [] {
                       write_old_file();
                       if (is_root()) chown(CFG, NOBODY, NOBODY);
                       // As in FileWritableInReadOnlyFolder, this forces the save to write in
                       // place, so the kill hits the settings file itself and not a temporary one.
                       chmod(".", 0555);
                     },
                     OLD, Save::KILLED_AS_PLAYER, nullptr,
                     [] {
                       // Not yet cut to length: the new lines, then a comment the reader skips.
                       const std::string text = read_text_file(CFG);
                       // An unchanged size shows that the kill came before the cut. The first 110
                       // bytes are new and the rest is what remains of the row of dots, which
                       // holds no key, so start-up already reads SAVED.
                       EXPECT_EQ(text.size(), OLD_FILE.size());
                       EXPECT_EQ(text.substr(0, SAVED_FILE.size()), SAVED_FILE);
                       EXPECT_EQ(start_up(), SAVED);
                       EXPECT_EQ(entries(), std::vector<std::string>{CFG});
                     }},
        // An editor's byte-order mark is no part of the first line.
        SettingsCase{"ByteOrderMark",
                     [] {
                       // The literal is split after the mark because a hex escape takes in all the
                       // hex digits that follow. Joined up, the \xbf would swallow the "ba" of
                       // bantoro.
                       write_text_file(CFG,
                                       "\xef\xbb\xbf"
                                       "bantoro_level=5\nbantoro_init_stones=6\n");
                     },
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 5, 6},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        // A comment is a comment to its end, however long: its tail sets nothing.
        SettingsCase{"CommentLongerThanARead",
                     [] {
                       // The # and 510 spaces make 511 bytes, as much as one fgets into a 512-byte
                       // buffer returns. A reader that took each such piece for a new line would
                       // see bantoro_level=9 at the start of the second and load level 9 instead
                       // of 1.
                       write_text_file(CFG, "#" + std::string(510, ' ') +
                                                "bantoro_level=9\nbantoro_init_stones=6\n");
                     },
                     {GameMode::HUMAN_VS_COMPUTER, Rules::AWARI, 1, 6},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        // The player keeps files of their own beside the link's target, named like the file.
        SettingsCase{
            "LinkIntoAFolderOfThePlayersOwnFiles",
            [] {
              fs::create_directory("mine");
              write_text_file("mine/real.cfg", OLD_FILE);
              // Both names are the settings file's name, a dot and six characters, the shape of a
              // usual temporary name. Clean-up beside the link's target must not take them for its
              // own.
              for (const char* name : {"mine/bantoro.cfg.backup", "mine/bantoro.cfg.a1B2c3"})
                write_text_file(name, "the player's");
              symlink("mine/real.cfg", CFG);
            },
            OLD, Save::AS_ROOT, SAVED_TEXT,
            [] {
              EXPECT_EQ(read_text_file("mine/real.cfg"), SAVED_FILE);
              EXPECT_EQ(entries("mine"),
                        (std::vector<std::string>{"bantoro.cfg.a1B2c3", "bantoro.cfg.backup",
                                                  "real.cfg"}));
              for (const char* name : {"mine/bantoro.cfg.backup", "mine/bantoro.cfg.a1B2c3"})
                EXPECT_EQ(read_text_file(name), "the player's");
            }},
        SettingsCase{"OnlyTheGamesOwnTemporaryFilesAreRemoved",
                     [] {
                       write_old_file();
                       // Names a player may choose: "bantoro.cfg.backup" too is a dot and six
                       // letters.
                       for (const char* name :
                            {"bantoro.cfg.bak", "bantoro.cfg.12345", "bantoro.cfg.1234567",
                             "bantoro.cfg.ab-cd_", "bantoro.cfg.backup", "bantoro.cfg.a1B2c3"})
                         write_text_file(name, "the player's");
                       // The one entry that start-up has to remove: it has the game's prefix and
                       // is a regular file. Its level 2 must not be loaded either, as the row
                       // expects level 7 from the settings file.
                       write_text_file(".bantoro-bantoro.cfg.a1B2c3", "bantoro_level=2\n");
                       // This folder and the link below fit the name pattern but are not regular
                       // files, so they must stay.
                       fs::create_directory(".bantoro-bantoro.cfg.DIRECT");
                       symlink("bantoro.cfg.bak", ".bantoro-bantoro.cfg.LINKED");
                     },
                     OLD, Save::NONE, nullptr,
                     [] {
                       // No save is tried in this row, so the removal seen here is the work of
                       // start-up alone. The names are compared in sorted order, and a new one
                       // must be put in its sorted place.
                       EXPECT_EQ(
                           entries(),
                           (std::vector<std::string>{
                               ".bantoro-bantoro.cfg.DIRECT", ".bantoro-bantoro.cfg.LINKED", CFG,
                               "bantoro.cfg.12345", "bantoro.cfg.1234567", "bantoro.cfg.a1B2c3",
                               "bantoro.cfg.ab-cd_", "bantoro.cfg.backup", "bantoro.cfg.bak"}));
                     }}),
    row_name<SettingsCase>);

// ---- the help file ----

struct HelpCase {
  const char* name;
  void (*prepare)();
  int lines;                            // cached lines after the first opening
  // Only the rows listed are compared, so a long file needs just its first few. An empty list
  // leaves line_count as the sole check on the lines.
  std::vector<std::string> first_rows;  // what the top rows of the first page hold
};

class HelpFileRow : public BadInput, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpFileRow, ShowsWhatTheFileHolds) {
  const HelpCase& c = GetParam();
  c.prepare();
  // Anything but a regular file is left unread, since opening a named pipe for reading here would
  // wait for a writer that never comes.
  const std::string before = fs::is_regular_file("help.txt") ? read_text_file("help.txt") : "";
  // The tap is queued before the viewer opens, because run_help keeps control until the player
  // leaves and nothing could be sent from here afterwards.
  script::tap_button(script::now_ms() + 10, BUTTON_INDEX_START, 50);
  run_help(session, "./help.txt");
  EXPECT_EQ(session.help.line_count, c.lines);
  for (size_t i = 0; i < c.first_rows.size(); ++i) {
    // A missing line becomes "(none)", so a row that expects an empty line, as
    // CarriageReturnLineFeed does, can tell the two apart.
    const char* line = help_line(session.help, static_cast<int>(i));
    EXPECT_EQ(std::string(line != nullptr ? line : "(none)"), c.first_rows[i]) << i;
  }
  if (fs::is_regular_file("help.txt")) {
    EXPECT_EQ(read_text_file("help.txt"), before);
  }
}

// Each line carries its own number from 0, so a line lost or shifted at the start of the page
// shows up in the comparison.
std::string numbered(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpFileRow,
    ::testing::Values(
        HelpCase{"Missing", [] {}, 1, {"no help file found !"}},
        HelpCase{"Empty", [] { write_text_file("help.txt", ""); }, 0, {}},
        HelpCase{
            "Directory", [] { fs::create_directory("help.txt"); }, 1, {"no help file found !"}},
        // Opened the waiting way, a named pipe would stop the menu for good.
        HelpCase{"NamedPipe", [] { mkfifo("help.txt", 0644); }, 1, {"no help file found !"}},
        HelpCase{"FiveThousandLines",
                 [] { write_text_file("help.txt", numbered(5000)); },
                 4096,
                 {"line 0", "line 1"}},
        HelpCase{"SixHundredByteLine",
                 [] { write_text_file("help.txt", std::string(600, 'w') + "\nend\n"); },
                 3,
                 {std::string(511, 'w'), std::string(89, 'w'), "end"}},
        HelpCase{"CarriageReturnLineFeed",
                 [] { write_text_file("help.txt", "Rules\r\n\r\nSow\r\n"); },
                 3,
                 {"Rules", "", "Sow"}},
        HelpCase{
            "Binary",
            [] { write_text_file("help.txt", std::string("\x89PNG\r\n\x1a\n\x00\x00\xff", 11)); },
            3,
            {"\x89PNG", "\x1a", ""}},
        HelpCase{"Latin1",
                 [] { write_text_file("help.txt", "R\xe8gles\nr\xc3\xa8gles\n"); },
                 2,
                 {"R\xe8gles", "r\xc3\xa8gles"}}),
    row_name<HelpCase>);

// Defined down here, where both structs are complete and their names can be read.
void PrintTo(const SettingsCase& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const HelpCase& c, std::ostream* os) { print_row(c, os); }

}  // namespace
