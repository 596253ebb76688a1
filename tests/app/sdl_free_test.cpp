// SDL stays where the machine is: no file of any folder but platform/ and display/ names it, in
// an include, a type or a word. The rules library also links with nothing, which its own test
// executable proves; this check covers every other folder of the game, and a folder it finds
// empty (moved, renamed) fails it rather than passing unread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(SdlFree, NoFileAboveThePlatformOrBesideTheDisplayNamesSdl) {
  for (const char* folder :
       {"game", "ai", "records", "settings", "storage", "input", "sound", "screens", "app"}) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BANTORO_SOURCE_DIR) / folder)) {
      ++files;
      std::ifstream in(entry.path());
      std::ostringstream text;
      text << in.rdbuf();
      EXPECT_EQ(text.str().find("SDL"), std::string::npos) << entry.path();
    }
    EXPECT_GT(files, 0) << folder << " holds no file";
  }
}
