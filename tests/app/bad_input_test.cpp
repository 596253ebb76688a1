// Bad input, tried as a hostile player would: settings files, help files, pictures and the
// screenshot folder in every shape that can go wrong, through the game's real loaders and
// writers on files in a temporary folder. Each row says what the player sees and checks that no
// file was lost, truncated or left behind.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/feedback.h"
#include "app/main_loop.h"
#include "app/session.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "menu/help_viewer.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "storage/storage.h"
#include "support/hostile_files.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

static bool operator==(const Settings& a, const Settings& b) {
  return a.game_mode == b.game_mode && a.game_rules == b.game_rules && a.level == b.level &&
         a.init_stones == b.init_stones;
}

namespace {

Session& session = test_session();

const char* const CFG = "bantoro.cfg";
const Settings DEFAULTS = {0, 0, 1, 4};
const Settings SAVED = {2, 1, 9, 7};
const std::string SAVED_FILE =
    "bantoro_game_mode=2\nbantoro_game_rules=1\nbantoro_level=9\nbantoro_init_stones=7\n"
    "bantoro_pace=1\n";
const std::string OLD_FILE =
    "bantoro_level=7\n# the player's own notes, longer than the new file\n"
    "# so that writing in place must cut it\n"
    "# ...........................................................\n";
const Settings OLD = {0, 0, 7, 4};
const char* const SAVED_TEXT = "File saved !";
const char* const REFUSED_TEXT = "Can't save file !";

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// A failing row is reported by its name, not by its bytes.
struct SettingsCase;
struct HelpCase;
struct PictureRole;
struct PictureKind;
struct ScreenshotCase;
template <typename Case>
void print_row(const Case& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(const SettingsCase& c, std::ostream* os);
void PrintTo(const HelpCase& c, std::ostream* os);
void PrintTo(const PictureRole& c, std::ostream* os);
void PrintTo(const PictureKind& c, std::ostream* os);
void PrintTo(const ScreenshotCase& c, std::ostream* os);

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    script::set_time_limit_ms(60000);
  }
  void TearDown() override {
    if (chdir(folder_.path().c_str()) != 0) std::perror("chdir");
    for (const char* mounted : {"medium", "scr"}) umount(mounted);
  }
  TempFolder folder_;
};

// ---- the settings file ----

enum class Save { NONE, AS_ROOT, AS_PLAYER, KILLED, KILLED_AS_PLAYER };

struct SettingsCase {
  const char* name;
  void (*prepare)();
  Settings loaded;          // what the menu shows after start-up
  Save save;                // how Save config is tried with SAVED
  const char* message;      // what the menu then says (null when no save is tried or it dies)
  void (*check)();          // nothing lost, truncated or left behind
  bool needs_root = false;  // the row sets up other owners or a tmpfs
};

Settings start_up() {
  Settings active;
  GameState game;
  init_settings(session.storage, &active);
  start_new_game(active, &game);
  return active;
}

const char* save_message() {
  return save_settings(session.storage, SAVED) ? SAVED_TEXT : REFUSED_TEXT;
}

class SettingsFileRow : public BadInput, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileRow, SaysWhatHappenedAndKeepsTheFiles) {
  const SettingsCase& c = GetParam();
  if (c.needs_root && !is_root()) GTEST_SKIP() << "needs root: other owners and a tmpfs";
  c.prepare();
  if (HasFatalFailure()) return;
  if (c.save == Save::AS_PLAYER) {
    // The player cannot read the results back out of the child: it answers with a code.
    const int code = run_as_player([&c] {
      if (!(start_up() == c.loaded)) return 2;
      return std::strcmp(save_message(), c.message) == 0 ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "2: the settings shown differ, 3: the message differs";
  } else {
    EXPECT_EQ(start_up(), c.loaded);
    if (c.save == Save::AS_ROOT) {
      EXPECT_STREQ(save_message(), c.message);
    }
    if (c.save == Save::KILLED || c.save == Save::KILLED_AS_PLAYER) {
      EXPECT_TRUE(killed_during_save(c.save == Save::KILLED_AS_PLAYER, [](const Storage& storage) {
        save_settings(storage, SAVED);
      }));
    }
  }
  c.check();
}

void write_old_file() { write_text_file(CFG, OLD_FILE); }

void expect_saved_and_alone() {
  EXPECT_EQ(read_text_file(CFG), SAVED_FILE);
  EXPECT_EQ(entries(), std::vector<std::string>{CFG});
}

void expect_old_and_alone() {
  EXPECT_EQ(read_text_file(CFG), OLD_FILE);
  EXPECT_EQ(entries(), std::vector<std::string>{CFG});
}

// A file the player wrote by hand that sets the level in its last line.
template <size_t N>
void write_bytes(const char (&bytes)[N]) {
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
            {0, 0, 3, 4},
            Save::AS_ROOT,
            SAVED_TEXT,
            expect_saved_and_alone},
        SettingsCase{"Huge",
                     [] {
                       std::string text;
                       for (int i = 0; i < 200000; ++i) text += "bantoro_init_stones=5\n";
                       write_text_file(CFG, text);
                     },
                     {0, 0, 1, 5},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"NegativeValues",
                     [] {
                       write_text_file(CFG,
                                       "bantoro_game_mode=-1\nbantoro_level=-5\n"
                                       "bantoro_init_stones=-2147483649\n");
                     },
                     // Each value is brought to the nearest end of its range.
                     {0, 0, 1, 4},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"NonNumericValues",
                     [] { write_text_file(CFG, "bantoro_level=ten\nbantoro_init_stones=6six\n"); },
                     {0, 0, 1, 6},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"UnknownKeys",
                     [] { write_text_file(CFG, "volume=3\nbantoro_levels=9\nbantoro_level =8\n"); },
                     DEFAULTS, Save::AS_ROOT, SAVED_TEXT, expect_saved_and_alone},
        SettingsCase{"DuplicatedKeys",
                     [] { write_text_file(CFG, "bantoro_level=7\nbantoro_level=3\n"); },
                     {0, 0, 3, 4},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"CarriageReturnLineFeed",
                     [] { write_text_file(CFG, "bantoro_level=6\r\nbantoro_init_stones=8\r\n"); },
                     {0, 0, 6, 8},
                     Save::AS_ROOT,
                     SAVED_TEXT,
                     expect_saved_and_alone},
        SettingsCase{"Directory",
                     [] {
                       fs::create_directory(CFG);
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
                       chmod(CFG, 0200);
                       chmod(".", 0755);
                     },
                     DEFAULTS, Save::AS_PLAYER, REFUSED_TEXT,
                     [] {
                       chmod(CFG, 0644);
                       expect_old_and_alone();
                     }},
        SettingsCase{"SymbolicLink",
                     [] {
                       fs::create_directory("mine");
                       write_text_file("mine/real.cfg", OLD_FILE);
                       symlink("mine/real.cfg", CFG);
                     },
                     OLD, Save::AS_ROOT, SAVED_TEXT,
                     [] {
                       EXPECT_TRUE(fs::is_symlink(CFG));
                       EXPECT_EQ(fs::read_symlink(CFG), "mine/real.cfg");
                       EXPECT_EQ(read_text_file("mine/real.cfg"), SAVED_FILE);
                       EXPECT_EQ(entries("mine"), std::vector<std::string>{"real.cfg"});
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "mine"}));
                     }},
        SettingsCase{"SymbolicLinkToNothingYet", [] { symlink("made.cfg", CFG); }, DEFAULTS,
                     Save::AS_ROOT, SAVED_TEXT,
                     [] {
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
                       EXPECT_EQ(inode_of(CFG), inode_of("other-name.cfg"));
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "other-name.cfg"}));
                       EXPECT_EQ(read_text_file(CFG), SAVED_FILE);
                     }},
        SettingsCase{"OtherOwnerAndMode",
                     [] {
                       write_old_file();
                       chown(CFG, NOBODY, NOBODY);
                       chmod(CFG, 0600);
                     },
                     OLD, Save::AS_ROOT, SAVED_TEXT,
                     [] {
                       struct stat info;
                       ASSERT_EQ(stat(CFG, &info), 0);
                       EXPECT_EQ(info.st_uid, NOBODY);
                       EXPECT_EQ(info.st_gid, NOBODY);
                       EXPECT_EQ(info.st_mode & 07777, 0600u);
                       expect_saved_and_alone();
                     },
                     true},
        SettingsCase{"FolderReadOnly", [] { chmod(".", 0555); }, DEFAULTS, Save::AS_PLAYER,
                     REFUSED_TEXT, [] { EXPECT_EQ(entries(), std::vector<std::string>{}); }},
        SettingsCase{"FolderAndFileReadOnly",
                     [] {
                       write_old_file();
                       chmod(".", 0555);
                     },
                     OLD, Save::AS_PLAYER, REFUSED_TEXT, expect_old_and_alone},
        SettingsCase{"FileWritableInReadOnlyFolder",
                     [] {
                       write_old_file();
                       if (is_root()) chown(CFG, NOBODY, NOBODY);
                       chmod(".", 0555);
                     },
                     OLD, Save::AS_PLAYER, SAVED_TEXT, expect_saved_and_alone},
        SettingsCase{"FullMedium",
                     [] {
                       ASSERT_TRUE(mount_small_medium("medium"));
                       ASSERT_EQ(chdir("medium"), 0);
                       write_old_file();
                       fill_medium(".");
                     },
                     OLD, Save::AS_ROOT, REFUSED_TEXT,
                     [] {
                       EXPECT_EQ(read_text_file(CFG), OLD_FILE);
                       EXPECT_EQ(entries(), (std::vector<std::string>{CFG, "filler"}));
                     },
                     true},
        SettingsCase{"KilledDuringTheSave", write_old_file, OLD, Save::KILLED, nullptr,
                     [] {
                       EXPECT_EQ(read_text_file(CFG), OLD_FILE);
                       EXPECT_EQ(temp_files_in("."), 1);
                       // The next start removes what the kill left and reads the old settings.
                       EXPECT_EQ(start_up(), OLD);
                       expect_old_and_alone();
                     }},
        SettingsCase{"KilledDuringTheSaveInPlace",
                     [] {
                       write_old_file();
                       if (is_root()) chown(CFG, NOBODY, NOBODY);
                       chmod(".", 0555);
                     },
                     OLD, Save::KILLED_AS_PLAYER, nullptr,
                     [] {
                       // Not yet cut to length: the new lines, then a comment the reader skips.
                       const std::string text = read_text_file(CFG);
                       EXPECT_EQ(text.size(), OLD_FILE.size());
                       EXPECT_EQ(text.substr(0, SAVED_FILE.size()), SAVED_FILE);
                       EXPECT_EQ(start_up(), SAVED);
                       EXPECT_EQ(entries(), std::vector<std::string>{CFG});
                     }},
        SettingsCase{"OnlyTheGamesOwnTemporaryFilesAreRemoved",
                     [] {
                       write_old_file();
                       for (const char* name : {"bantoro.cfg.bak", "bantoro.cfg.12345",
                                                "bantoro.cfg.1234567", "bantoro.cfg.ab-cd_"})
                         write_text_file(name, "the player's");
                       fs::create_directory("bantoro.cfg.DIRECT");
                       symlink("bantoro.cfg.bak", "bantoro.cfg.LINKED");
                       write_text_file("bantoro.cfg.a1B2c3", "bantoro_level=2\n");
                     },
                     OLD, Save::NONE, nullptr,
                     [] {
                       EXPECT_EQ(entries(), (std::vector<std::string>{
                                                CFG, "bantoro.cfg.12345", "bantoro.cfg.1234567",
                                                "bantoro.cfg.DIRECT", "bantoro.cfg.LINKED",
                                                "bantoro.cfg.ab-cd_", "bantoro.cfg.bak"}));
                     }}),
    case_name<SettingsCase>);

// ---- the help file ----

struct HelpCase {
  const char* name;
  void (*prepare)();
  int lines;                            // cached lines after the first opening
  std::vector<std::string> first_rows;  // what the top rows of the first page hold
};

class HelpFileRow : public BadInput, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpFileRow, ShowsWhatTheFileHolds) {
  const HelpCase& c = GetParam();
  c.prepare();
  const std::string before = fs::is_regular_file("help.txt") ? read_text_file("help.txt") : "";
  script::tap_button(script::now_ms() + 10, BUTTON_INDEX_START, 50);
  show_help(&session.help, &session.input, session.storage, "./help.txt");
  EXPECT_EQ(session.help.line_count, c.lines);
  for (size_t i = 0; i < c.first_rows.size(); ++i) {
    const char* line = help_line(session.help, static_cast<int>(i));
    EXPECT_EQ(std::string(line != nullptr ? line : "(none)"), c.first_rows[i]) << i;
  }
  if (fs::is_regular_file("help.txt")) {
    EXPECT_EQ(read_text_file("help.txt"), before);
  }
}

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
    case_name<HelpCase>);

// ---- the pictures ----

enum class Role { BOARD, HELP, BACKGROUND, SPLASH, STONE, ARROW };

struct PictureKind {
  const char* name;
  PictureShape kind;
  bool usable;  // the game shows it; otherwise it counts as missing
};

struct PictureRole {
  const char* name;
  Role role;
  const char* path;
};

class PictureRow : public BadInput,
                   public ::testing::WithParamInterface<std::tuple<PictureRole, PictureKind>> {};

bool screen_is_black() {
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      if (*pixel_address(x, y) != 0) return false;
  return true;
}

TEST_P(PictureRow, ShowsItOrTreatsItAsMissing) {
  const PictureRole& r = std::get<0>(GetParam());
  const PictureKind& k = std::get<1>(GetParam());
  install_run_files(folder_.path());
  make_picture(r.path, k.kind);
  const std::string before = file_exists(r.path) ? read_text_file(r.path) : "";
  fill_screen(map_colour(0, 0, 255));
  switch (r.role) {
    case Role::BOARD:
      load_board_pictures(&session.board_pictures, session.storage);
      show_board_image(session.board_pictures);
      EXPECT_EQ(session.board_pictures.board != nullptr, k.usable);
      break;
    case Role::HELP:
      show_help_picture(&session.help.picture, session.storage);
      EXPECT_EQ(session.help.picture.picture != nullptr, k.usable);
      break;
    case Role::BACKGROUND:
      show_background_picture(&session.menu.background, session.storage);
      EXPECT_EQ(session.menu.background.picture != nullptr, k.usable);
      break;
    case Role::SPLASH: {
      FullScreenPicture splash;
      show_splash_picture(&splash, test_session().storage);
      free_full_screen_picture(&splash);
      break;
    }
    case Role::STONE:
    case Role::ARROW: {
      GameState game;
      new_game(&game, 4);
      // A board without this picture cannot be played: the game ends with this line, on the
      // screen and on standard error.
      EXPECT_EQ(draw_board_and_status(&session.board_pictures, session.storage, game,
                                      board_scene(session)),
                k.usable ? 1 : 0);
      const std::string reason = r.role == Role::STONE
                                     ? std::string("unable to load ") + r.path + "\n"
                                     : "unable to load up/down arrows png\n";
      EXPECT_EQ(session.board_pictures.failure_reason, k.usable ? "" : reason);
      break;
    }
  }
  // A full-screen picture that counts as missing leaves a black screen.
  if (r.role != Role::STONE && r.role != Role::ARROW) {
    EXPECT_EQ(screen_is_black(), !k.usable);
  }
  EXPECT_EQ(file_exists(r.path) ? read_text_file(r.path) : "", before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PictureRow,
    ::testing::Combine(
        ::testing::Values(PictureRole{"Board", Role::BOARD, "./board.png"},
                          PictureRole{"Help", Role::HELP, "./help.png"},
                          PictureRole{"Background", Role::BACKGROUND, "./background.png"},
                          PictureRole{"Splash", Role::SPLASH, "./splash.png"},
                          PictureRole{"Stone", Role::STONE, "./images/stone03-50x50.png"},
                          PictureRole{"Arrow", Role::ARROW, "./images/up-12x12.png"}),
        ::testing::Values(PictureKind{"Missing", PictureShape::MISSING, false},
                          PictureKind{"Empty", PictureShape::EMPTY, false},
                          PictureKind{"Truncated", PictureShape::TRUNCATED, false},
                          PictureKind{"NotAPng", PictureShape::NOT_A_PNG, false},
                          PictureKind{"SmallerThanTheScreen", PictureShape::SMALL, true},
                          PictureKind{"Paletted", PictureShape::PALETTED, true},
                          PictureKind{"SixteenBit", PictureShape::SIXTEEN_BIT, true},
                          PictureKind{"EightThousandSquare", PictureShape::HUGE, false})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// ---- the screenshots ----

struct ScreenshotCase {
  const char* name;
  void (*prepare)();
  bool as_player;
  int shots;   // screenshots asked for in a row
  bool saved;  // each says "Saved scr/screenshot_N.png", else "Can't save screenshot !"
  std::vector<std::string> left_in_scr;  // what scr/ holds afterwards (when it is a folder)
};

class ScreenshotRow : public BadInput, public ::testing::WithParamInterface<ScreenshotCase> {};

// The frame the player saw for a second after the screenshot: the board with the file it went
// to, or the failure, under the score line.
uint64_t notice_frame(bool saved, int number) {
  draw_board_and_status(&session.board_pictures, session.storage, session.game_state,
                        board_scene(session));
  char text[64];
  std::snprintf(text, sizeof text, "Saved scr/screenshot_%d.png", number);
  if (saved)
    draw_text(10, 200, text, map_colour(255, 255, 0));
  else
    draw_text(10, 200, "Can't save screenshot !", map_colour(255, 0, 0));
  return script::screen_digest();
}

TEST_P(ScreenshotRow, SaysTheResultAndWritesOverNothing) {
  const ScreenshotCase& c = GetParam();
  // Each result stays for a second of the scripted clock.
  script::set_time_limit_ms(60000 + c.shots * 2000);
  install_run_files(folder_.path());
  c.prepare();
  if (IsSkipped() || HasFatalFailure()) return;
  if (c.as_player) {
    // The player's own run, in a child: the result and the kept number come back as a code.
    const int code = run_as_player([] {
      int32_t number = 0;
      if (save_screenshot(session.storage, &session.next_screenshot, &number)) return 2;
      return next_screenshot_number(session.storage, &session.next_screenshot) == 0 ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "2: the screenshot was saved, 3: the number was used up";
  } else {
    new_game(&session.game_state, 4);
    for (int n = 0; n < c.shots; ++n) {
      session.screenshot_requested = 1;
      session.redraw_requested = 0;
      script::touch(script::now_ms(), 0, 0);
      main_loop_pass(session);
      const std::vector<uint64_t>& frames = script::presented_frames();
      ASSERT_GE(frames.size(), 2u);
      const uint64_t shown = frames[frames.size() - 2];
      EXPECT_EQ(shown, notice_frame(c.saved, n)) << n;
      EXPECT_EQ(next_screenshot_number(session.storage, &session.next_screenshot),
                c.saved ? n + 1 : 0)
          << n;
    }
  }
  if (fs::is_directory("scr")) {
    std::vector<std::string> left = entries("scr");
    EXPECT_EQ(left, c.left_in_scr);
  }
}

std::vector<std::string> hundred_shots() {
  std::vector<std::string> names;
  for (int n = 0; n < 100; ++n) names.push_back("screenshot_" + std::to_string(n) + ".png");
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenshotRow,
    ::testing::Values(
        ScreenshotCase{"NoScrFolder", [] { fs::remove_all("scr"); }, false, 2, false, {}},
        ScreenshotCase{"ScrIsAFile",
                       [] {
                         fs::remove_all("scr");
                         write_text_file("scr", "a file");
                       },
                       false,
                       2,
                       false,
                       {}},
        ScreenshotCase{"ScrReadOnly",
                       [] {
                         chmod(".", 0755);
                         chmod("scr", 0555);
                       },
                       true,
                       1,
                       false,
                       {}},
        ScreenshotCase{"FullMedium",
                       [] {
                         if (!mount_small_medium("scr")) GTEST_SKIP() << "a tmpfs needs root";
                         fill_medium("scr");
                       },
                       false,
                       2,
                       false,
                       {"filler"}},
        ScreenshotCase{"HundredInARow", [] {}, false, 100, true, hundred_shots()}),
    case_name<ScreenshotCase>);

void PrintTo(const SettingsCase& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const HelpCase& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const PictureRole& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const PictureKind& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const ScreenshotCase& c, std::ostream* os) { print_row(c, os); }

}  // namespace
