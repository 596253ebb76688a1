// Golden screens: whole 320 x 240 frames of named screens, each pinned by the digest committed in
// tests/golden/screens.txt. A change to any pixel of a screen fails its case; when the change is
// meant, tools/update_golden_screens.sh rewrites the digests and writes each changed frame as a
// PNG for a person to look at.
#include "golden/golden_screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

const std::string DIGEST_FILE = std::string(BANTORO_SOURCE_DIR) + "/tests/golden/screens.txt";

std::map<std::string, std::string> read_digests() {
  std::map<std::string, std::string> digests;
  std::ifstream in(DIGEST_FILE);
  std::string name;
  std::string digest;
  while (in >> name >> digest) digests[name] = digest;
  return digests;
}

void write_digests(const std::map<std::string, std::string>& digests) {
  std::ofstream out(DIGEST_FILE, std::ios::trunc);
  for (const auto& [name, digest] : digests) out << name << ' ' << digest << '\n';
}

std::string hex_digest(uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

class GoldenScreenTest : public GameScreenSuite,
                         public ::testing::WithParamInterface<GoldenScreen> {
 protected:
  // The frames are the desktop build's: the console build names its buttons in the same places.
  void SetUp() override {
    reset_all_state();
    test_session().controls = Controls::DESKTOP;
  }
};

TEST_P(GoldenScreenTest, FrameMatchesItsCommittedDigest) {
  const GoldenScreen& golden = GetParam();
  golden.draw();
  const std::string digest = hex_digest(script::screen_digest());
  // BANTORO_GOLDEN_UPDATE names a folder: the digests are rewritten and each changed frame is
  // written there as a PNG.
  if (const char* folder = std::getenv("BANTORO_GOLDEN_UPDATE")) {
    std::map<std::string, std::string> digests = read_digests();
    if (digests[golden.name] != digest) {
      const std::string png = std::string(folder) + "/" + golden.name + ".png";
      EXPECT_EQ(write_golden_png(png.c_str()), 0) << png;
      std::printf("changed: %s\n", png.c_str());
      digests[golden.name] = digest;
      write_digests(digests);
    }
    return;
  }
  const std::map<std::string, std::string> digests = read_digests();
  const auto committed = digests.find(golden.name);
  ASSERT_NE(committed, digests.end()) << golden.name << " has no committed digest";
  EXPECT_EQ(digest, committed->second) << golden.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreenTest, ::testing::ValuesIn(golden_screens()),
                         [](const ::testing::TestParamInfo<GoldenScreen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
