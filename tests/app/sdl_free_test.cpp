// The rules and the computer player reach the machine only through the game's own modules: no
// file of game/ or ai/ names an SDL header. (The build compiles those folders a second time
// without SDL on the include path, which also catches an SDL header pulled in through another.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(SdlFree, RulesAndComputerPlayerIncludeNoSdlHeader) {
  for (const char* folder : {"game", "ai"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BANTORO_SOURCE_DIR) / folder)) {
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        if (line.rfind("#include", 0) == 0) {
          EXPECT_EQ(line.find("SDL"), std::string::npos) << entry.path() << ": " << line;
        }
      }
    }
  }
}
