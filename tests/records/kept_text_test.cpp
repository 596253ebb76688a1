// A damaged file the game keeps for the player is set aside under a name no earlier damaged copy
// holds, so a card going bad loses none of them.
#include "records/kept_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FILE_NAME = "kept.txt";

// Takes the text "good" and nothing else.
bool take_good(const char* text, size_t length, void*) {
  return length == 4 && std::memcmp(text, "good", 4) == 0;
}

KeptLoad load_text(const std::string& text) {
  write_text_file(FILE_NAME, text);
  return load_or_set_aside(FILE_NAME, 1024, take_good, nullptr);
}

std::string copy_name(int index) {
  return index == 0 ? std::string(FILE_NAME) + ".bad"
                    : std::string(FILE_NAME) + ".bad." + std::to_string(index);
}

TEST(KeptText, EachDamagedFileKeepsAName) {
  TempFolder folder;
  EXPECT_EQ(load_text("good"), KeptLoad::LOADED);
  EXPECT_EQ(load_text("first"), KeptLoad::SET_ASIDE);
  EXPECT_EQ(load_text("second"), KeptLoad::SET_ASIDE);
  EXPECT_EQ(read_text_file(copy_name(0)), "first");
  EXPECT_EQ(read_text_file(copy_name(1)), "second");
  EXPECT_FALSE(fs::exists(FILE_NAME));
}

// A folder (or anything but a file) under a copy's name is the player's: passed over, and the
// game goes on keeping its file.
TEST(KeptText, ACopysNameThatIsNoFileIsPassedOver) {
  TempFolder folder;
  fs::create_directory(copy_name(0));
  EXPECT_EQ(load_text("damaged"), KeptLoad::SET_ASIDE);
  EXPECT_TRUE(fs::is_directory(copy_name(0)));
  EXPECT_EQ(read_text_file(copy_name(1)), "damaged");
}

// Past the bound the oldest copy gives way, and only a regular one.
TEST(KeptText, PastTheBoundTheOldestCopyGoes) {
  TempFolder folder;
  for (int index = 0; index < KEPT_DAMAGED_COPIES; ++index) {
    if (index == 2) {
      // The oldest name of all is a folder: never taken.
      fs::create_directory(copy_name(index));
    } else {
      write_text_file(copy_name(index), "copy " + std::to_string(index));
    }
    // Copy 5 is the oldest file; the others newer, each by its index.
    const time_t when = index == 5 ? 1000 : 100000 + index;
    const struct utimbuf times {when, when};
    ASSERT_EQ(utime(copy_name(index).c_str(), &times), 0);
  }
  const struct utimbuf folder_time {10, 10};
  ASSERT_EQ(utime(copy_name(2).c_str(), &folder_time), 0);
  EXPECT_EQ(load_text("the ninth"), KeptLoad::SET_ASIDE);
  EXPECT_EQ(read_text_file(copy_name(5)), "the ninth");
  EXPECT_TRUE(fs::is_directory(copy_name(2)));
  EXPECT_EQ(read_text_file(copy_name(4)), "copy 4");
  EXPECT_FALSE(fs::exists(copy_name(KEPT_DAMAGED_COPIES)));
}

}  // namespace
