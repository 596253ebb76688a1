// One game at a time in a player's folder: the lock is refused while another process holds it,
// and free again once that process has ended, however it ended.
#include "storage/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_support.h"

namespace {

struct EndCase {
  const char* name;
  int signal;  // how the first game ends: 0 by exit
};

class FolderLock : public ::testing::TestWithParam<EndCase> {
 protected:
  TempFolder folder_;
};

TEST_P(FolderLock, IsRefusedWhileAnotherGameHoldsItAndFreeAfterItsEnd) {
  int ready[2];
  int finish[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(finish), 0);
  const pid_t first = fork();
  if (first == 0) {
    const char held = lock_player_folder(run_folder_storage()) ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(2);
    char go;
    if (read(finish[0], &go, 1) != 1) _exit(3);
    if (GetParam().signal != 0) raise(GetParam().signal);
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  // A second process, as a second game is.
  const pid_t second = fork();
  if (second == 0) _exit(lock_player_folder(run_folder_storage()) ? 0 : 1);
  int status = 0;
  waitpid(second, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the second game got the folder";
  ASSERT_EQ(write(finish[1], "x", 1), 1);
  waitpid(first, &status, 0);
  const pid_t third = fork();
  if (third == 0) _exit(lock_player_folder(run_folder_storage()) ? 0 : 1);
  waitpid(third, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock outlived the first game";
  for (int fd : {ready[0], ready[1], finish[0], finish[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(Ends, FolderLock,
                         ::testing::Values(EndCase{"Exit", 0}, EndCase{"Killed", SIGKILL}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another folder is another game's business.
TEST(FolderLockElsewhere, AGameInAnotherFolderIsNotRefused) {
  TempFolder first;
  Storage here = run_folder_storage();
  std::snprintf(here.player_folder, sizeof here.player_folder, "%s", first.path().c_str());
  ASSERT_TRUE(lock_player_folder(here));
  TempFolder second;
  const pid_t other = fork();
  if (other == 0) _exit(lock_player_folder(run_folder_storage()) ? 0 : 1);
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Installed, two games with one home and different data folders still share the settings and
// the logs: the second is refused.
TEST(FolderLockElsewhere, TwoInstalledGamesSharingTheSettingsFolderAreNot) {
  TempFolder home;
  for (const char* folder : {"data-a", "data-b", "config", "state-a", "state-b"}) {
    ASSERT_EQ(mkdir(folder, 0700), 0);
  }
  const auto installed = [&home](const char* data, const char* state) {
    Storage storage = run_folder_storage();
    storage.is_installed = true;
    std::snprintf(storage.player_folder, sizeof storage.player_folder, "%s/%s", home.path().c_str(),
                  data);
    std::snprintf(storage.screenshot_folder, sizeof storage.screenshot_folder, "%s/%s",
                  home.path().c_str(), data);
    std::snprintf(storage.settings_folder, sizeof storage.settings_folder, "%s/config",
                  home.path().c_str());
    std::snprintf(storage.log_folder, sizeof storage.log_folder, "%s/%s", home.path().c_str(),
                  state);
    return storage;
  };
  ASSERT_TRUE(lock_player_folder(installed("data-a", "state-a")));
  const pid_t other = fork();
  if (other == 0) _exit(lock_player_folder(installed("data-b", "state-b")) ? 0 : 1);
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the second game got the shared settings folder";
}

}  // namespace
