// SDL stays where the machine is: no file of the rules, the computer player, the settings, the
// storage, the input or the app names it, in an include, a type or a word. The rules library
// also links with nothing, which its own test executable proves; this check covers the folders
// above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(SdlFree, NoFileAboveThePlatformOrBesideTheDisplayNamesSdl) {
  for (const char* folder : {"game", "ai", "settings", "storage", "input", "app"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BANTORO_SOURCE_DIR) / folder)) {
      std::ifstream in(entry.path());
      std::ostringstream text;
      text << in.rdbuf();
      EXPECT_EQ(text.str().find("SDL"), std::string::npos) << entry.path();
    }
  }
}
