// Starting from anywhere: the game moves to the folder beside its executable when the working
// folder lacks its pictures, or says in one line what is missing; a fatal error reaches the
// terminal as well as the log.
#include "app/run_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/logs.h"
#include "platform/process.h"
#include "storage/storage.h"
#include "support/test_support.h"

namespace {

std::string working_folder() {
  char folder[4096];
  return platform_working_folder(folder, sizeof folder) ? folder : "";
}

struct FolderCase {
  const char* name;
  bool start_has_files;
  const char* removed_from_start;  // a file taken out of the start folder's copy, or null
  bool game_folder_has_files;
  const char* removed_from_game;  // a file taken out of the game folder's copy, or null
  int expected_result;
  bool expected_in_game_folder;
  const char* expected_missing;  // named in the message
};

class RunFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RunFolderTest, FindsTheFolderThatHoldsThePictures) {
  const FolderCase& c = GetParam();
  TempFolder game_folder;
  if (c.game_folder_has_files) install_run_files(game_folder.path());
  if (c.removed_from_game != nullptr) {
    ASSERT_EQ(std::remove((game_folder.path() + "/" + c.removed_from_game).c_str()), 0);
  }
  TempFolder start;
  if (c.start_has_files) install_run_files(start.path());
  if (c.removed_from_start != nullptr) {
    ASSERT_EQ(std::remove(c.removed_from_start), 0);
  }
  char message[512] = "";
  EXPECT_EQ(
      enter_run_folder(run_folder_storage(), game_folder.path().c_str(), message, sizeof message),
      c.expected_result);
  EXPECT_EQ(working_folder(), c.expected_in_game_folder ? game_folder.path() : start.path());
  if (c.expected_result == 1) {
    EXPECT_STREQ(message, "");
  } else {
    EXPECT_EQ(std::string(message), std::string("bantoro: ") + c.expected_missing +
                                        " is missing; started in " + start.path() +
                                        ", the game is in " + game_folder.path() + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RunFolderTest,
    ::testing::Values(
        FolderCase{"StartFolderHoldsThem", true, nullptr, true, nullptr, 1, false, ""},
        FolderCase{"StartFolderWithoutAGameFolder", true, nullptr, false, nullptr, 1, false, ""},
        FolderCase{"BesideTheExecutable", false, nullptr, true, nullptr, 1, true, ""},
        // The game's own folder with a stone lost: the first board drawn reports it.
        FolderCase{"StartFolderMissingAStone", true, "./images/stone07-50x50.png", false, nullptr,
                   1, false, ""},
        FolderCase{"NowhereNamesTheStartFoldersFirst", false, nullptr, false, nullptr, 0, false,
                   "board.png"},
        FolderCase{"GameFolderMissingAnArrow", false, nullptr, true, "images/up-12x12.png", 0,
                   false, "images/up-12x12.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a folder for the executable, the message names only the start folder.
TEST(RunFolderMessage, WithoutAnExecutableFolder) {
  TempFolder start;
  char message[512] = "";
  EXPECT_FALSE(enter_run_folder(run_folder_storage(), nullptr, message, sizeof message));
  EXPECT_EQ(std::string(message),
            "bantoro: board.png is missing; started in " + start.path() + "\n");
}

// The game's own executable is the test program here: its folder is the build's tests folder.
TEST(RunFolderMessage, ExecutableFolderIsTheTestProgramsFolder) {
  char folder[4096];
  ASSERT_TRUE(platform_executable_folder(folder, sizeof folder));
  EXPECT_EQ(access((std::string(folder) + "/bantoro_tests").c_str(), X_OK), 0) << folder;
}

// A fatal reason goes to standard error (the log) and, directly, to the terminal that standard
// error led to at start: the terminal hears it even when the log cannot take it.
struct TerminalCase {
  const char* name;
  bool error_goes_to_the_log;  // else standard error still leads to the terminal
};

class FatalErrorOnTerminal : public ::testing::TestWithParam<TerminalCase> {
 protected:
  TempFolder folder_;
};

TEST_P(FatalErrorOnTerminal, TheReasonReachesTheKeptTerminalOnce) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(pipe_fds[1], STDERR_FILENO);
  ASSERT_TRUE(platform_keep_terminal());
  const int log = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (GetParam().error_goes_to_the_log) dup2(log, STDERR_FILENO);
  tell_fatal_reason("unable to load up/down arrows png\n");
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(log);
  close(pipe_fds[1]);
  platform_forget_terminal();  // closes the last writer of the pipe
  char text[128] = "";
  const ssize_t length = read(pipe_fds[0], text, sizeof text - 1);
  close(pipe_fds[0]);
  ASSERT_GT(length, 0);
  EXPECT_EQ(std::string(text, static_cast<size_t>(length)), "unable to load up/down arrows png\n");
  EXPECT_EQ(read_text_file("stderr.txt"),
            GetParam().error_goes_to_the_log ? "unable to load up/down arrows png\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Logs, FatalErrorOnTerminal,
                         ::testing::Values(TerminalCase{"ErrorsGoToTheLog", true},
                                           TerminalCase{"ErrorsStillGoToTheTerminal", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
