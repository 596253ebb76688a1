// The careful replacement of a player's file: what the player had is kept (links, owner, mode, a
// refusal, a full card), the pause comes at the one fragile moment, and the clean-up at start-up
// takes only what an interrupted replacement of that very file left.
#include "storage/careful_replace.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/hostile_files.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const char* const CFG = "bantoro.cfg";
// Any player's file is replaced the same way; the tally stands for the ones to come.
const char* const TALLY = "tally.txt";
const std::string OLD_TEXT = "bantoro_level=7\n";
const std::string NEW_TEXT =
    "bantoro_game_mode=2\nbantoro_game_rules=1\nbantoro_level=9\nbantoro_init_stones=7\n"
    "bantoro_pace=1\nbantoro_sound=3\n";

bool replace(const char* path, const std::string& text, ReplacePause pause = nullptr) {
  return replace_file_carefully(path, text.data(), text.size(), pause);
}

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class CarefulReplace : public ::testing::Test {
 protected:
  TempFolder folder_;
};

// ---- replacing ----

struct ReplaceCase {
  const char* name;
  void (*prepare)();
  void (*check)();  // after the new text went in: what else the folder holds, and how
};

class ReplaceTable : public CarefulReplace, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTable, PutsTheNewTextWhereTheNameLeads) {
  GetParam().prepare();
  ASSERT_TRUE(replace(TALLY, NEW_TEXT));
  GetParam().check();
}

mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

mode_t mode_of(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 ? info.st_mode & 07777 : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplaceTable,
    ::testing::Values(
        ReplaceCase{"NewFileMadeLikeAnyOther", [] {},
                    [] {
                      EXPECT_EQ(read_text_file(TALLY), NEW_TEXT);
                      EXPECT_EQ(mode_of(TALLY), new_file_mode());
                      EXPECT_EQ(entries(), std::vector<std::string>{TALLY});
                    }},
        ReplaceCase{"OldFileReplacedWhole", [] { write_text_file(TALLY, OLD_TEXT + OLD_TEXT); },
                    [] {
                      EXPECT_EQ(read_text_file(TALLY), NEW_TEXT);
                      EXPECT_EQ(entries(), std::vector<std::string>{TALLY});
                    }},
        ReplaceCase{"ModeKept",
                    [] {
                      write_text_file(TALLY, OLD_TEXT);
                      chmod(TALLY, 0640);
                    },
                    [] {
                      EXPECT_EQ(mode_of(TALLY), 0640u);
                      EXPECT_EQ(entries(), std::vector<std::string>{TALLY});
                    }},
        ReplaceCase{"SymbolicLinkFollowedAndKept",
                    [] {
                      fs::create_directory("mine");
                      write_text_file("mine/real.txt", OLD_TEXT);
                      symlink("mine/real.txt", TALLY);
                    },
                    [] {
                      EXPECT_EQ(fs::read_symlink(TALLY), "mine/real.txt");
                      EXPECT_EQ(read_text_file("mine/real.txt"), NEW_TEXT);
                      EXPECT_EQ(entries("mine"), std::vector<std::string>{"real.txt"});
                      EXPECT_EQ(entries(), (std::vector<std::string>{"mine", TALLY}));
                    }},
        ReplaceCase{"HardLinksStayOneFile",
                    [] {
                      write_text_file(TALLY, OLD_TEXT);
                      link(TALLY, "other-name.txt");
                    },
                    [] {
                      EXPECT_EQ(read_text_file("other-name.txt"), NEW_TEXT);
                      EXPECT_EQ(inode_of(TALLY), inode_of("other-name.txt"));
                      EXPECT_EQ(entries(), (std::vector<std::string>{"other-name.txt", TALLY}));
                    }}),
    case_name<ReplaceCase>);

TEST_F(CarefulReplace, LinksInACircleAreRefused) {
  symlink("b.txt", TALLY);
  symlink(TALLY, "b.txt");
  EXPECT_FALSE(replace(TALLY, NEW_TEXT));
  EXPECT_EQ(entries(), (std::vector<std::string>{"b.txt", TALLY}));
}

// Every failure reports false and leaves what was there before, with no half-written file
// beside it.
class ReplaceFailure : public CarefulReplace {
 protected:
  void expect_refused_and_kept(const std::vector<std::string>& before) {
    EXPECT_FALSE(replace(CFG, NEW_TEXT));
    EXPECT_EQ(entries(), before);
  }
};

TEST_F(ReplaceFailure, FileNameTakenByAFolder) {
  std::filesystem::create_directory(CFG);
  write_text_file("bantoro.cfg/keep", "kept");
  expect_refused_and_kept({CFG});
  EXPECT_TRUE(std::filesystem::is_directory(CFG));
  EXPECT_EQ(read_text_file("bantoro.cfg/keep"), "kept");
}

TEST_F(ReplaceFailure, FolderNotWritable) {
  write_text_file(CFG, "bantoro_level=7\n");
  chmod(".", 0555);
  if (access(".", W_OK) == 0) {
    // Permissions do not bind root: save from a child process that has become "nobody".
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(2);
          std::_Exit(replace(CFG, NEW_TEXT) ? 0 : 1);
        },
        ::testing::ExitedWithCode(1), "");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  } else {
    expect_refused_and_kept({CFG});
  }
  chmod(".", 0755);
  EXPECT_EQ(entries(), std::vector<std::string>{CFG});
  EXPECT_EQ(read_text_file(CFG), "bantoro_level=7\n");
}

// A full card: the writes fail part-way, and the old file must survive.
TEST_F(ReplaceFailure, WriteFailsPartWay) {
  write_text_file(CFG, "bantoro_level=7\n");
  struct rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  struct rlimit small = previous;
  small.rlim_cur = 20;
  void (*previous_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool result = replace(CFG, NEW_TEXT);
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previous_handler);
  EXPECT_FALSE(result);
  EXPECT_EQ(entries(), std::vector<std::string>{CFG});
  EXPECT_EQ(read_text_file(CFG), "bantoro_level=7\n");
}

// ---- the pause ----

// What the folder held when the pause came, and how often it came.
int pauses = 0;
std::vector<std::string> seen_entries;
std::string seen_text;

void look_at_the_folder() {
  ++pauses;
  seen_entries = entries();
  seen_text = read_text_file(TALLY);
}

class ReplacementPause : public CarefulReplace {
 protected:
  void SetUp() override {
    pauses = 0;
    seen_entries.clear();
    seen_text.clear();
  }
};

// The new text is whole beside the file, under a temporary name made from the game's prefix and
// the file's own name, and the file itself still holds the old text: a kill now loses nothing.
TEST_F(ReplacementPause, ComesOnceWhenTheNewTextIsWholeBesideTheOld) {
  write_text_file(TALLY, OLD_TEXT);
  ASSERT_TRUE(replace(TALLY, NEW_TEXT, look_at_the_folder));
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(seen_text, OLD_TEXT);
  ASSERT_EQ(seen_entries.size(), 2u);
  // The game's prefix sorts before the file's own name.
  const std::string& temporary = seen_entries[0];
  EXPECT_EQ(temporary.size(), std::string(".bantoro-tally.txt.123456").size()) << temporary;
  EXPECT_EQ(temporary.rfind(".bantoro-tally.txt.", 0), 0u) << temporary;
  EXPECT_EQ(read_text_file(TALLY), NEW_TEXT);
  EXPECT_EQ(entries(), std::vector<std::string>{TALLY});
}

// Written in place, the shorter new text comes first and a comment fills the old length, so a
// kill before the file is cut leaves no old line after the new ones.
TEST_F(ReplacementPause, InPlaceComesBeforeTheFileIsCut) {
  const std::string longer_old = OLD_TEXT + std::string(200, 'x') + "\n";
  write_text_file(TALLY, longer_old);
  link(TALLY, "other-name.txt");
  ASSERT_TRUE(replace(TALLY, NEW_TEXT, look_at_the_folder));
  EXPECT_EQ(pauses, 1);
  ASSERT_EQ(seen_text.size(), longer_old.size());
  EXPECT_EQ(seen_text.substr(0, NEW_TEXT.size()), NEW_TEXT);
  EXPECT_EQ(seen_text[NEW_TEXT.size()], '#');
  EXPECT_EQ(seen_text.back(), '\n');
  EXPECT_EQ(read_text_file(TALLY), NEW_TEXT);
}

// A write in place cut at any byte: the file holds the new text's first bytes over the old, and
// the old content waits beside it. The next start puts the old content back whole.
TEST_F(CarefulReplace, AWriteInPlaceCutAnywhereComesBackWhole) {
  const std::string old_text = OLD_TEXT + std::string(100, 'x') + "\n";
  const std::string new_text =
      NEW_TEXT + "#" + std::string(old_text.size() - NEW_TEXT.size() - 2, ' ') + "\n";
  for (size_t cut = 0; cut <= new_text.size(); cut += 7) {
    write_text_file(TALLY, new_text.substr(0, cut) + old_text.substr(cut));
    write_text_file(".bantoro-tally.txt.in-place", old_text);
    remove_interrupted_replacements("./tally.txt");
    ASSERT_EQ(read_text_file(TALLY), old_text) << "cut at " << cut;
    ASSERT_EQ(entries(), std::vector<std::string>{TALLY}) << "cut at " << cut;
  }
}

// The old content is kept beside the file only while it is written: a finished write in place
// leaves nothing, and the other names hold the new text.
TEST_F(ReplacementPause, InPlaceKeepsTheOldBesideUntilTheNewIsWhole) {
  write_text_file(TALLY, OLD_TEXT);
  ASSERT_EQ(link(TALLY, "other-name.txt"), 0);
  ASSERT_TRUE(replace(TALLY, NEW_TEXT, look_at_the_folder));
  EXPECT_EQ(pauses, 1);
  EXPECT_NE(std::find(seen_entries.begin(), seen_entries.end(), ".bantoro-tally.txt.in-place"),
            seen_entries.end());
  EXPECT_EQ(read_text_file("other-name.txt"), NEW_TEXT);
  EXPECT_EQ(entries(), (std::vector<std::string>{"other-name.txt", TALLY}));
}

TEST_F(ReplacementPause, KilledThereLeavesTheOldFileAndOneTemporaryFileTheCleanUpTakes) {
  write_text_file(TALLY, OLD_TEXT);
  EXPECT_TRUE(killed_during_save(
      false, [](const Storage& storage) { replace(TALLY, NEW_TEXT, storage.replace_pause); }));
  EXPECT_EQ(read_text_file(TALLY), OLD_TEXT);
  EXPECT_EQ(entries().size(), 2u);
  remove_interrupted_replacements("./tally.txt");
  EXPECT_EQ(entries(), std::vector<std::string>{TALLY});
}

// ---- the clean-up at start-up ----

// Only a regular file named as a replacement of this very file names its temporary files is
// taken, the game's prefix first: the player's own files (a dot and six letters after the name
// included, as "tally.txt.backup"), other kinds of entry and another file's leftovers stay.
TEST_F(CarefulReplace, CleanUpTakesOnlyThatFilesOwnTemporaryFiles) {
  write_text_file(TALLY, OLD_TEXT);
  for (const char* name : {".bantoro-tally.txt.a1B2c3", ".bantoro-tally.txt.ZZZZZZ"})
    write_text_file(name, "left");
  for (const char* name :
       {"tally.txt.bak", "tally.txt.backup", "tally.txt.a1B2c3", ".bantoro-tally.txt.12345",
        ".bantoro-tally.txt.1234567", ".bantoro-tally.txt.ab-cd_", ".bantoro-tally.txt-a1B2c3",
        ".bantoro-bantoro.cfg.a1B2c3", "bantoro-tally.txt.a1B2c3"})
    write_text_file(name, "the player's");
  fs::create_directory(".bantoro-tally.txt.DIRECT");
  symlink("tally.txt.bak", ".bantoro-tally.txt.LINKED");
  remove_interrupted_replacements("./tally.txt");
  EXPECT_EQ(entries(), (std::vector<std::string>{
                           ".bantoro-bantoro.cfg.a1B2c3", ".bantoro-tally.txt-a1B2c3",
                           ".bantoro-tally.txt.12345", ".bantoro-tally.txt.1234567",
                           ".bantoro-tally.txt.DIRECT", ".bantoro-tally.txt.LINKED",
                           ".bantoro-tally.txt.ab-cd_", "bantoro-tally.txt.a1B2c3", TALLY,
                           "tally.txt.a1B2c3", "tally.txt.backup", "tally.txt.bak"}));
}

// A replacement through a link writes its temporary file beside the link's target, named after
// the link: the clean-up looks there too, for that name and the game's prefix only.
TEST_F(CarefulReplace, CleanUpLooksBesideTheLinksTargetToo) {
  fs::create_directory("mine");
  write_text_file("mine/real.txt", OLD_TEXT);
  symlink("mine/real.txt", TALLY);
  write_text_file("mine/.bantoro-tally.txt.a1B2c3", "left");
  write_text_file("mine/tally.txt.a1B2c3", "the player's");
  write_text_file("mine/real.txt.a1B2c3", "the player's");
  remove_interrupted_replacements("./tally.txt");
  EXPECT_EQ(entries("mine"),
            (std::vector<std::string>{"real.txt", "real.txt.a1B2c3", "tally.txt.a1B2c3"}));
}

}  // namespace
