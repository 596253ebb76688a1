// Numbered files, as the screenshots are: the lowest free number from the caller's counter on,
// written whole under a temporary name and only then given the number, never over another file;
// a complete file uses its number up, an incomplete one is taken away (only if it is still the
// one made) and leaves its number free.
#include "storage/numbered_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "support/hostile_files.h"
#include "support/test_support.h"

namespace {

const Storage RUN_FOLDER = run_folder_storage();

std::string shot(int32_t number) { return "scr/screenshot_" + std::to_string(number) + ".png"; }

class NumberedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mkdir("scr", 0755), 0); }
  // Creates the next screenshot file and writes `text` into it.
  bool create_with(const std::string& text, NumberedFile* file) {
    if (!create_numbered_file(RUN_FOLDER, screenshot_path, &next_, file)) return false;
    return std::fputs(text.c_str(), file->stream) >= 0;
  }

  TempFolder folder_;
  int32_t next_ = 0;  // the caller's counter
};

// Files, links (to something or nowhere) and folders all hold their number.
TEST_F(NumberedFileTest, TheLookWalksPastEveryTakenNameForGood) {
  write_text_file(shot(0), "last run");
  ASSERT_EQ(symlink("../nowhere.png", shot(1).c_str()), 0);
  ASSERT_EQ(mkdir(shot(2).c_str(), 0755), 0);
  write_text_file(shot(4), "later");
  EXPECT_EQ(next_free_number(RUN_FOLDER, screenshot_path, &next_), 3);
  EXPECT_EQ(next_, 3);
  next_ = 4;
  EXPECT_EQ(next_free_number(RUN_FOLDER, screenshot_path, &next_), 5);
}

TEST_F(NumberedFileTest, AWrittenFileIsKeptAndUsesItsNumberUp) {
  NumberedFile file;
  ASSERT_TRUE(create_with("picture", &file));
  EXPECT_EQ(file.number, 0);
  EXPECT_STREQ(file.path, "./scr/screenshot_0.png");
  EXPECT_TRUE(close_numbered_file(&file, true, &next_));
  EXPECT_EQ(read_text_file(shot(0)), "picture");
  EXPECT_EQ(next_, 1);
}

// Until it is whole the file lies under the game's temporary name: a kill leaves no number used.
TEST_F(NumberedFileTest, TheNumberIsGivenOnlyToAWholeFile) {
  NumberedFile file;
  ASSERT_TRUE(create_with("picture", &file));
  const std::vector<std::string> writing = entries("scr");
  ASSERT_EQ(writing.size(), 1u);
  EXPECT_EQ(writing[0].rfind(".bantoro-screenshot_0.png.", 0), 0u) << writing[0];
  EXPECT_TRUE(close_numbered_file(&file, true, &next_));
  EXPECT_EQ(entries("scr"), std::vector<std::string>{"screenshot_0.png"});
}

// Another program's file that takes the number while the picture is written keeps it; the
// picture takes the next free number.
TEST_F(NumberedFileTest, ANumberTakenWhileTheFileIsWrittenSendsItToTheNext) {
  NumberedFile file;
  ASSERT_TRUE(create_with("picture", &file));
  write_text_file(shot(0), "another program's");
  write_text_file(shot(1), "another program's");
  EXPECT_TRUE(close_numbered_file(&file, true, &next_));
  EXPECT_EQ(file.number, 2);
  EXPECT_STREQ(file.path, "./scr/screenshot_2.png");
  EXPECT_EQ(read_text_file(shot(0)), "another program's");
  EXPECT_EQ(read_text_file(shot(2)), "picture");
  EXPECT_EQ(next_, 3);
}

// The clean-up at start takes the temporary files of the series and the empty files an older
// version left under a number; every other entry stays.
TEST_F(NumberedFileTest, TheCleanUpTakesOnlyWhatAnInterruptedFileLeft) {
  for (const char* name :
       {"scr/.bantoro-screenshot_0.png.a1B2c3", "scr/.bantoro-screenshot_12.png.ZZ99zz",
        "scr/screenshot_1.png", "scr/.bantoro-notes.txt.a1B2c3", "scr/screenshot_03.png",
        "scr/screenshot_4.png.bak", "scr/empty.png"})
    write_text_file(name, "");
  write_text_file("scr/screenshot_2.png", "a picture");
  ASSERT_EQ(mkdir("scr/.bantoro-screenshot_5.png.DIRECT", 0755), 0);
  ASSERT_EQ(symlink("empty.png", "scr/screenshot_6.png"), 0);
  ASSERT_EQ(link("scr/empty.png", "scr/screenshot_7.png"), 0);
  remove_interrupted_numbered_files(RUN_FOLDER, screenshot_path);
  EXPECT_EQ(entries("scr"), (std::vector<std::string>{
                                ".bantoro-notes.txt.a1B2c3", ".bantoro-screenshot_5.png.DIRECT",
                                "empty.png", "screenshot_03.png", "screenshot_2.png",
                                "screenshot_4.png.bak", "screenshot_6.png", "screenshot_7.png"}));
}

TEST_F(NumberedFileTest, AnIncompleteFileIsRemovedAndItsNumberStaysFree) {
  NumberedFile file;
  ASSERT_TRUE(create_with("half a pic", &file));
  EXPECT_FALSE(close_numbered_file(&file, false, &next_));
  EXPECT_EQ(entries("scr"), std::vector<std::string>{});
  EXPECT_EQ(next_free_number(RUN_FOLDER, screenshot_path, &next_), 0);
}

// Another program that put its own file under the name meanwhile keeps it.
TEST_F(NumberedFileTest, OnlyTheFileThisCreationMadeIsRemoved) {
  NumberedFile file;
  ASSERT_TRUE(create_with("half a pic", &file));
  write_text_file("theirs.png", "another program's");
  ASSERT_EQ(std::rename("theirs.png", file.path), 0);
  EXPECT_FALSE(close_numbered_file(&file, false, &next_));
  EXPECT_EQ(read_text_file(shot(0)), "another program's");
}

// The same for the temporary file: whatever has taken its name since stays.
TEST_F(NumberedFileTest, OnlyTheTemporaryFileThisCreationMadeIsRemoved) {
  NumberedFile file;
  ASSERT_TRUE(create_with("half a pic", &file));
  write_text_file("theirs.png", "another program's");
  ASSERT_EQ(std::rename("theirs.png", file.temporary), 0);
  EXPECT_FALSE(close_numbered_file(&file, false, &next_));
  EXPECT_EQ(read_text_file(file.temporary), "another program's");
}

// A full card: the bytes still in the stream's buffer do not reach the medium, so the file is
// incomplete even though every write the caller made was taken.
TEST_F(NumberedFileTest, AFlushThatFailsMakesTheFileIncomplete) {
  NumberedFile file;
  ASSERT_TRUE(create_with(std::string(100, 'p'), &file));
  struct rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  struct rlimit small = previous;
  small.rlim_cur = 20;
  void (*previous_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool kept = close_numbered_file(&file, true, &next_);
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previous_handler);
  EXPECT_FALSE(kept);
  EXPECT_EQ(entries("scr"), std::vector<std::string>{});
  EXPECT_EQ(next_, 0);
}

TEST_F(NumberedFileTest, WithoutItsFolderNothingIsMadeAndTheNumberIsKept) {
  ASSERT_EQ(rmdir("scr"), 0);
  NumberedFile file;
  EXPECT_FALSE(create_numbered_file(RUN_FOLDER, screenshot_path, &next_, &file));
  EXPECT_EQ(next_, 0);
  EXPECT_FALSE(file_exists("scr"));
}

// Names the screenshots as the game does, but the second time number 0 is named (by the
// creation, just after the look found it free) another program takes it first.
int names_of_zero = 0;
bool raced_screenshot_path(const Storage& storage, int32_t number, char* out, size_t size) {
  if (number == 0 && ++names_of_zero == 2) write_text_file(shot(0), "another program's");
  return screenshot_path(storage, number, out, size);
}

TEST_F(NumberedFileTest, ANameTakenBetweenTheLookAndTheCreationSendsItToTheNextNumber) {
  names_of_zero = 0;
  NumberedFile file;
  ASSERT_TRUE(create_numbered_file(RUN_FOLDER, raced_screenshot_path, &next_, &file));
  EXPECT_EQ(file.number, 1);
  EXPECT_TRUE(close_numbered_file(&file, true, &next_));
  EXPECT_EQ(read_text_file(shot(0)), "another program's");
  EXPECT_EQ(next_, 2);
}

// The counter never runs past the last number: that number is taken once, then refused.
TEST_F(NumberedFileTest, TheLastNumberIsUsedOnceAndTheCounterNeverWraps) {
  next_ = INT32_MAX;
  NumberedFile file;
  ASSERT_TRUE(create_with("last", &file));
  EXPECT_EQ(file.number, INT32_MAX);
  EXPECT_TRUE(close_numbered_file(&file, true, &next_));
  EXPECT_EQ(next_, INT32_MAX);
  EXPECT_FALSE(create_numbered_file(RUN_FOLDER, screenshot_path, &next_, &file));
  EXPECT_EQ(next_, INT32_MAX);
  EXPECT_EQ(entries("scr"), std::vector<std::string>{"screenshot_2147483647.png"});
}

}  // namespace
