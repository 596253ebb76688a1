// How the game opens its files: a new file only under a free name, for reading only a regular
// file, never opening anything else that bears the name, and a log only where the name holds the
// game's own regular file.
#include "storage/open_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const char* const NAME = "shot.png";

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class OpenFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

struct TakenCase {
  const char* name;
  void (*take)();   // puts something under NAME
  void (*check)();  // it is still there as it was
};

class TakenName : public OpenFileTest, public ::testing::WithParamInterface<TakenCase> {};

// Whatever appears under the name between a look and the write is refused by the exclusive
// creation, not written over; EEXIST sends the caller on to another name.
TEST_P(TakenName, IsNeverOpened) {
  GetParam().take();
  FILE* file = nullptr;
  EXPECT_FALSE(create_new_file(NAME, &file));
  EXPECT_EQ(errno, EEXIST);
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TakenName,
    ::testing::Values(TakenCase{"File", [] { write_text_file(NAME, "kept"); },
                                [] { EXPECT_EQ(read_text_file(NAME), "kept"); }},
                      TakenCase{"LinkToAFile",
                                [] {
                                  write_text_file("target.png", "the player's");
                                  symlink("target.png", NAME);
                                },
                                [] { EXPECT_EQ(read_text_file("target.png"), "the player's"); }},
                      TakenCase{"LinkToNothing", [] { symlink("nowhere.png", NAME); },
                                [] {
                                  EXPECT_TRUE(fs::is_symlink(NAME));
                                  EXPECT_FALSE(file_exists("nowhere.png"));
                                }},
                      TakenCase{"Folder", [] { fs::create_directory(NAME); },
                                [] { EXPECT_TRUE(fs::is_empty(NAME)); }}),
    case_name<TakenCase>);

// Made like any other file the game writes, not private to its owner.
TEST_F(OpenFileTest, AFreeNameIsCreatedForWriting) {
  FILE* file = nullptr;
  ASSERT_TRUE(create_new_file(NAME, &file));
  EXPECT_GE(std::fputs("picture", file), 0);
  EXPECT_EQ(std::fclose(file), 0);
  EXPECT_EQ(read_text_file(NAME), "picture");
  struct stat info;
  ASSERT_EQ(stat(NAME, &info), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

struct ReadCase {
  const char* name;
  void (*prepare)();  // puts something under NAME
  bool opens;
};

class ReadOnlyRegular : public OpenFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadOnlyRegular, OpensOnlyARegularFile) {
  GetParam().prepare();
  // A named pipe that was opened the waiting way would stop the test here: it ends instead.
  alarm(10);
  FILE* file = nullptr;
  const bool opened = open_regular_file(NAME, &file);
  alarm(0);
  EXPECT_EQ(opened, GetParam().opens);
  if (!opened) return;
  char text[16] = "";
  EXPECT_NE(std::fgets(text, sizeof text, file), nullptr);
  EXPECT_STREQ(text, "text\n");
  std::fclose(file);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ReadOnlyRegular,
    ::testing::Values(ReadCase{"RegularFile", [] { write_text_file(NAME, "text\n"); }, true},
                      ReadCase{"LinkToARegularFile",
                               [] {
                                 write_text_file("target.txt", "text\n");
                                 symlink("target.txt", NAME);
                               },
                               true},
                      ReadCase{"Missing", [] {}, false},
                      ReadCase{"Folder", [] { fs::create_directory(NAME); }, false},
                      ReadCase{"NamedPipe", [] { ASSERT_EQ(mkfifo(NAME, 0644), 0); }, false},
                      ReadCase{"LinkToADevice", [] { symlink("/dev/zero", NAME); }, false}),
    case_name<ReadCase>);

// A writer waiting on a named pipe is let through the moment a reader opens it: a pipe under
// the name is looked at and left, never opened.
TEST_F(OpenFileTest, ANamedPipeIsNeverOpened) {
  ASSERT_EQ(mkfifo(NAME, 0644), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    const int fd = open(NAME, O_WRONLY);
    _exit(fd >= 0 ? 0 : 1);
  }
  FILE* file = nullptr;
  EXPECT_FALSE(open_regular_file(NAME, &file));
  EXPECT_FALSE(is_readable_regular_file(NAME));
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(read_regular_file(NAME, 100, &bytes));
  usleep(100000);
  int status = 0;
  EXPECT_EQ(waitpid(writer, &status, WNOHANG), 0) << "the pipe was opened";
  kill(writer, SIGKILL);
  waitpid(writer, &status, 0);
}

struct WholeCase {
  const char* name;
  size_t bytes;  // the file's size
  bool is_read;  // within the limit of 100
};

class WholeRead : public OpenFileTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(WholeRead, ReadsAFileUpToTheLimitWhole) {
  const std::string content(GetParam().bytes, 'p');
  write_text_file(NAME, content);
  std::vector<unsigned char> bytes = {1, 2, 3};
  EXPECT_EQ(read_regular_file(NAME, 100, &bytes), GetParam().is_read);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), GetParam().is_read ? content : "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeRead,
                         ::testing::Values(WholeCase{"Empty", 0, true},
                                           WholeCase{"AtTheLimit", 100, true},
                                           WholeCase{"OneByteOver", 101, false}),
                         case_name<WholeCase>);

// ---- the game's own files, rewritten at every run (the logs) ----

struct OwnCase {
  const char* name;
  void (*prepare)();  // puts something under NAME
  bool opens;
  void (*check)();  // a refused name is still what it was
};

class OwnFileTable : public OpenFileTest, public ::testing::WithParamInterface<OwnCase> {};

TEST_P(OwnFileTable, WritesOnlyARegularFileOfOneName) {
  GetParam().prepare();
  OwnFile own;
  const bool opened = open_own_file(NAME, &own);
  EXPECT_EQ(opened, GetParam().opens);
  if (opened) {
    EXPECT_EQ(write(own.fd, "log\n", 4), 4);
    close(own.fd);
    EXPECT_EQ(read_text_file(NAME), "log\n");
  }
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OwnFileTable,
    ::testing::Values(
        OwnCase{"Missing", [] {}, true, [] {}},
        OwnCase{"LastRunsLog", [] { write_text_file(NAME, "an older run's long log\n"); }, true,
                [] {}},
        OwnCase{"LinkToAFile",
                [] {
                  write_text_file("notes.txt", "the player's");
                  symlink("notes.txt", NAME);
                },
                false, [] { EXPECT_EQ(read_text_file("notes.txt"), "the player's"); }},
        OwnCase{"LinkToNothing", [] { symlink("nowhere.txt", NAME); }, false,
                [] { EXPECT_FALSE(file_exists("nowhere.txt")); }},
        OwnCase{"HardLink",
                [] {
                  write_text_file("bantoro.cfg", "bantoro_level=7\n");
                  link("bantoro.cfg", NAME);
                },
                false, [] { EXPECT_EQ(read_text_file("bantoro.cfg"), "bantoro_level=7\n"); }},
        OwnCase{"NamedPipe", [] { mkfifo(NAME, 0644); }, false,
                [] { EXPECT_EQ(fs::status(NAME).type(), fs::file_type::fifo); }},
        OwnCase{"Folder", [] { fs::create_directory(NAME); }, false,
                [] { EXPECT_TRUE(fs::is_directory(NAME)); }}),
    case_name<OwnCase>);

// Only the empty file the run made is removed: one that holds something, or another file put
// under the name since, stays.
TEST_F(OpenFileTest, OnlyTheRunsOwnEmptyFileIsRemoved) {
  OwnFile own;
  ASSERT_TRUE(open_own_file(NAME, &own));
  close(own.fd);
  remove_own_file_if_empty(NAME, own);
  EXPECT_FALSE(file_exists(NAME));

  ASSERT_TRUE(open_own_file(NAME, &own));
  EXPECT_EQ(write(own.fd, "x", 1), 1);
  close(own.fd);
  remove_own_file_if_empty(NAME, own);
  EXPECT_EQ(read_text_file(NAME), "x");

  ASSERT_TRUE(open_own_file(NAME, &own));
  close(own.fd);
  write_text_file("theirs.txt", "");
  ASSERT_EQ(std::rename("theirs.txt", NAME), 0);
  remove_own_file_if_empty(NAME, own);
  EXPECT_TRUE(file_exists(NAME));
}

}  // namespace
