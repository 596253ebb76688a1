// The endgame tables as the game reads them: from the data folder, on Master's first move under
// a rule set; a missing, foreign or damaged file leaves Master without it and is said once.
#include "app/endgame_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "ai/endgame_build.h"
#include "ai/endgame_table.h"
#include "game/game_state.h"
#include "support/test_support.h"

namespace {

// A failed ASSERT returns from this helper only, so the test is marked failed but its caller
// carries on.
void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
  std::fclose(out);
}

// A complete encoded table for positions of up to four seeds, small enough to build afresh for a
// case.
std::vector<uint8_t> small_table(Rules rules) {
  return encode_endgame_table(rules, 4, build_endgame_values(rules, 4));
}

// What lies under the Awari table's name in the data folder.
struct FileCase {
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture anything.
  void (*lay)(const std::string& path);
  bool read;
  // Only the words between "is " and ": Master plays without it"; empty when the table is read.
  const char* said;  // on standard error, once
};

// The Bantoro case is well formed and differs only in its rules, so it fails unless the rules are
// checked too.
const FileCase FILES[] = {
    {"Whole", [](const std::string& p) { write_bytes(p, small_table(Rules::AWARI)); }, true, ""},
    {"Missing", [](const std::string&) {}, false, "missing or unreadable"},
    {"AFolder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }, false,
     "missing or unreadable"},
    {"BantorosTable", [](const std::string& p) { write_bytes(p, small_table(Rules::BANTORO)); },
     false, "damaged"},
    {"CutShort",
     [](const std::string& p) {
       std::vector<uint8_t> bytes = small_table(Rules::AWARI);
       // The first half stays intact, so the fault is in the length and not in the opening bytes.
       bytes.resize(bytes.size() / 2);
       write_bytes(p, bytes);
     },
     false, "damaged"},
    {"LargerThanAnyTable",
     [](const std::string& p) {
       // Expected to be reported as a file that cannot be read, not as a damaged one.
       write_bytes(p, std::vector<uint8_t>(ENDGAME_HEADER_SIZE + 2704157, 0));
     },
     false, "missing or unreadable"},
};

class EndgameFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(EndgameFileTest, IsReadOnceWhenWholeAndElseSaidOnce) {
  TempFolder folder;
  const Storage storage = run_folder_storage();
  // The file has to be in place before the first lookup, whose outcome is kept.
  GetParam().lay(std::string("./") + AWARI_ENDGAME_TABLE);
  auto computer = std::make_unique<ComputerPlayer>();
  give_endgame_tables(computer.get(), &storage);
  ::testing::internal::CaptureStderr();
  const EndgameTableView& first = endgame_table_for(&computer->tables, Rules::AWARI);
  // Asked again inside the same capture: a second message would double the text and fail the exact
  // comparison below.
  const EndgameTableView& again = endgame_table_for(&computer->tables, Rules::AWARI);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first.values != nullptr, GetParam().read);
  // Holds for a refused file too: the same view comes back, with null values.
  EXPECT_EQ(&first, &again);
  if (GetParam().read) {
    EXPECT_EQ(first.max_seeds, 4);
    EXPECT_EQ(said, "");
  } else {
    EXPECT_EQ(said, std::string("bantoro: the endgame table endgame_awari.bin is ") +
                        GetParam().said + ": Master plays without it\n");
  }
  // Master plays a legal move either way.
  GameState game{};
  // Twelve pits of four hold 48 seeds, far above the table's four, so the opening position itself
  // is not in it.
  new_game(&game, Rules::AWARI, 4);
  const int pit = computer_choose_move(computer.get(), game, MASTER_LEVEL);
  EXPECT_TRUE(pit >= 0 && pit < ROW_PITS && is_pit_playable(game, pit));
}

// GoogleTest needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, EndgameFileTest, ::testing::ValuesIn(FILES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
