// How the game opens its files: a new file only under a free name, and for reading only a
// regular file, never waiting on anything else that bears the name.
#include "storage/open_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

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
                      ReadCase{"NamedPipe", [] { ASSERT_EQ(mkfifo(NAME, 0644), 0); }, false}),
    case_name<ReadCase>);

}  // namespace
