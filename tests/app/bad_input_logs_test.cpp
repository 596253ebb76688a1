// Bad input, tried as a hostile player would: the names of the logs taken by something that is
// not the game's log, and a fatal end whose log cannot be written. Each run of the game here is
// a child process that starts the logs as main() does and ends through quit; the parent then
// looks at what it left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/logs.h"
#include "app/quit.h"
#include "app/session.h"
#include "app/turns.h"
#include "game/game_state.h"
#include "platform/process.h"
#include "storage/storage.h"
#include "support/hostile_files.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string NOTES = "the player's notes\n";
const std::string SETTINGS = "bantoro_level=7\n";

bool is_fifo(const char* path) {
  struct stat info;
  return lstat(path, &info) == 0 && S_ISFIFO(info.st_mode);
}

// ---- what stands under the logs' names ----

struct LogCase {
  const char* name;
  void (*prepare)();
  void (*check)();  // nothing the player had was written over, followed, or removed
};
void PrintTo(const LogCase& c, std::ostream* os) { print_row(c, os); }

// The game runs in a child that a death test forks as it is, so that it sees this folder.
class GameInAChild : public BadInput {
 protected:
  void SetUp() override {
    BadInput::SetUp();
    GTEST_FLAG_SET(death_test_style, "fast");
  }
  void TearDown() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BadInput::TearDown();
  }
};

class LogRow : public GameInAChild, public ::testing::WithParamInterface<LogCase> {};

// A run that writes to both logs and ends well: opened the waiting way, a named pipe would stop
// it before any window, so it has ten seconds.
TEST_P(LogRow, TheGameRunsAndWritesOnlyToLogsOfItsOwn) {
  GetParam().prepare();
  EXPECT_EXIT(
      {
        signal(SIGALRM, SIG_DFL);
        alarm(10);
        redirect_logs(run_folder_storage());
        std::atexit(exit_handler);
        std::fputs("a line of the log\n", stderr);
        std::puts("a line of the output");
        quit(0);
      },
      ::testing::ExitedWithCode(0), "");
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LogRow,
    ::testing::Values(LogCase{"LogsAreNamedPipes",
                              [] {
                                mkfifo("stdout.txt", 0644);
                                mkfifo("stderr.txt", 0644);
                              },
                              [] {
                                EXPECT_TRUE(is_fifo("stdout.txt"));
                                EXPECT_TRUE(is_fifo("stderr.txt"));
                              }},
                      LogCase{"OutputLinksToAFileElsewhere",
                              [] {
                                fs::create_directory("elsewhere");
                                write_text_file("elsewhere/notes.txt", NOTES);
                                symlink("elsewhere/notes.txt", "stdout.txt");
                              },
                              [] {
                                EXPECT_EQ(read_text_file("elsewhere/notes.txt"), NOTES);
                                EXPECT_TRUE(fs::is_symlink("stdout.txt"));
                              }},
                      LogCase{"ErrorsHardLinkedToTheSettings",
                              [] {
                                write_text_file("bantoro.cfg", SETTINGS);
                                link("bantoro.cfg", "stderr.txt");
                              },
                              [] {
                                EXPECT_EQ(read_text_file("bantoro.cfg"), SETTINGS);
                                EXPECT_EQ(inode_of("stderr.txt"), inode_of("bantoro.cfg"));
                              }},
                      LogCase{"ErrorsLinkToADevice", [] { symlink("/dev/null", "stderr.txt"); },
                              [] { EXPECT_EQ(fs::read_symlink("stderr.txt"), "/dev/null"); }},
                      LogCase{"ErrorsIsAnEmptyFolder", [] { fs::create_directory("stderr.txt"); },
                              [] { EXPECT_TRUE(fs::is_directory("stderr.txt")); }}),
    row_name<LogCase>);

// ---- a fatal end whose log cannot be written ----

struct FatalCase {
  const char* name;
  // Sets the folders up and says where the player's files go; the data stays in ".".
  void (*prepare)(Storage* storage);
  bool as_player;   // played as NOBODY when the tests run as root
  bool needs_root;  // a tmpfs
};
void PrintTo(const FatalCase& c, std::ostream* os) { print_row(c, os); }

class FatalReasonRow : public GameInAChild, public ::testing::WithParamInterface<FatalCase> {};

// The board cannot be drawn without a stone: the game ends with status 1, and the reason reaches
// the terminal it was started from, whether or not stderr.txt took it.
TEST_P(FatalReasonRow, ReachesTheTerminal) {
  const FatalCase& c = GetParam();
  if (c.needs_root && !is_root()) GTEST_SKIP() << "needs root: a tmpfs";
  install_run_files(folder_.path());
  std::remove("images/stone03-50x50.png");
  Storage storage = run_folder_storage();
  c.prepare(&storage);
  int terminal[2];
  ASSERT_EQ(pipe(terminal), 0);
  EXPECT_EXIT(
      {
        signal(SIGALRM, SIG_DFL);
        alarm(10);
        dup2(terminal[1], STDERR_FILENO);
        platform_keep_terminal();
        if (c.as_player && is_root() && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(99);
        redirect_logs(storage);
        std::atexit(exit_handler);
        Session& session = test_session();
        session.storage = storage;
        new_game(&session.game_state, Rules::AWARI, 4);
        show_game_screen(session);
        _exit(98);
      },
      ::testing::ExitedWithCode(1), "");
  close(terminal[1]);
  char text[256] = "";
  const ssize_t length = read(terminal[0], text, sizeof text - 1);
  close(terminal[0]);
  EXPECT_EQ(std::string(text, length > 0 ? static_cast<size_t>(length) : 0),
            "unable to load ./images/stone03-50x50.png\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FatalReasonRow,
    ::testing::Values(FatalCase{"FolderReadOnly", [](Storage*) { chmod(".", 0555); }, true, false},
                      FatalCase{"FullMedium",
                                [](Storage* storage) {
                                  ASSERT_TRUE(mount_small_medium("medium"));
                                  fill_medium("medium");
                                  std::snprintf(storage->player_folder,
                                                sizeof storage->player_folder, "medium");
                                },
                                false, true}),
    row_name<FatalCase>);

}  // namespace
