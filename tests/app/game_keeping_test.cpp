// The saved game through its real loader and writer on files in a temporary folder: a game kept
// after its moves comes back whole, undo and redo included; every damaged, cut, newer or
// impossible file is set aside as bantoro.sav.bad (its bytes kept) and a new game starts; a name
// that holds no file of the game's is left alone; a failed or killed save loses nothing kept.
#include "app/game_keeping.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "game/sowing.h"
#include "records/saved_game.h"
#include "support/hostile_files.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

const char* const SAV = "bantoro.sav";
const char* const BAD = "bantoro.sav.bad";
// Legal from the start under the Awari rules with four seeds: c, C, d, E, b.
const uint8_t OPENING[] = {2, 8, 3, 10, 1};

// Plays `count` moves in the test session as the turns do: OPENING's, or where the rules of the
// session (an extra turn of the Bantoro rules) refuse one, the first pit the side may play.
void play_opening(int count) {
  Session& s = test_session();
  start_new_game(s.active_settings, &s.game_state);
  clear_history(&s.history);
  for (int i = 0; i < count; ++i) {
    const GameState before = s.game_state;
    int pit = OPENING[i];
    if (is_opponent_pit(before.side_to_move, pit) || !is_pit_playable(before, pit)) {
      pit = column_to_pit(before, first_playable_column(before, 0));
    }
    ASSERT_TRUE(play_move(&s.game_state, pit, nullptr, nullptr));
    record_move(&s.history, before, pit);
  }
}

bool is_new_game(const GameState& game, int32_t seeds) {
  for (int32_t pit : game.pits)
    if (pit != seeds) return false;
  return game.stores[0] == 0 && game.stores[1] == 0 && game.has_last_move == 0;
}

// The text the game writes after the whole opening, for rows that spoil it.
std::string kept_opening() {
  play_opening(5);
  char text[SAVE_TEXT_SIZE];
  Session& s = test_session();
  EXPECT_TRUE(format_saved_game(s.active_settings, s.game_state, s.history, text, sizeof text));
  reset_all_state();
  return text;
}

// `text` with the first `key=` line's value replaced.
std::string with_line(const std::string& text, const std::string& key, const std::string& value) {
  const size_t at = text.find("\n" + key + "=");
  EXPECT_NE(at, std::string::npos) << key;
  const size_t end = text.find('\n', at + 1);
  return text.substr(0, at + 1) + key + "=" + value + text.substr(end);
}

// `text` without its first `key=` line.
std::string without_line(const std::string& text, const std::string& key) {
  const size_t at = text.find("\n" + key + "=");
  EXPECT_NE(at, std::string::npos) << key;
  const size_t end = text.find('\n', at + 1);
  return text.substr(0, at) + text.substr(end);
}

// The start-up as run() makes it: a new game, then the saved one when there is one.
ResumeResult start_up(Session& s) {
  start_new_game(s.active_settings, &s.game_state);
  return resume_saved_game(s);
}

class SavedGame : public BadInput {
 protected:
  void SetUp() override {
    BadInput::SetUp();
    // As after the start-up, which found no file.
    ASSERT_EQ(start_up(test_session()), ResumeResult::NONE);
  }
};

TEST_F(SavedGame, ComesBackWithItsPositionSettingsUndoAndRedo) {
  Session& s = test_session();
  s.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::BANTORO, 6, 4, PACE_FAST};
  play_opening(5);
  const int32_t last_pit = s.game_state.last_move_pit;
  ASSERT_TRUE(undo_one_move(&s.history, &s.game_state));
  const GameState left = s.game_state;
  ASSERT_TRUE(keep_game(s));
  reset_all_state();
  Session& again = test_session();
  EXPECT_EQ(start_up(again), ResumeResult::DONE);
  EXPECT_EQ(again.active_settings.game_rules, Rules::BANTORO);
  EXPECT_EQ(again.active_settings.level, 6);
  EXPECT_EQ(again.active_settings.pace, PACE_FAST);
  EXPECT_EQ(std::memcmp(again.game_state.pits, left.pits, sizeof left.pits), 0);
  EXPECT_EQ(again.game_state.side_to_move, left.side_to_move);
  EXPECT_EQ(again.game_state.last_move_pit, left.last_move_pit);
  EXPECT_EQ(again.history.moves_played, 4);
  EXPECT_EQ(again.history.moves_known, 5);
  // Nothing changed since it was read: nothing is written.
  const auto written = fs::last_write_time(SAV);
  EXPECT_TRUE(keep_game(again));
  EXPECT_EQ(fs::last_write_time(SAV), written);
  // The redo plays the move taken back, and the undo goes back to the start.
  ASSERT_TRUE(redo_moves(&again.history, &again.game_state, GameMode::HUMAN_VS_HUMAN));
  EXPECT_EQ(again.game_state.last_move_pit, last_pit);
  while (undo_moves(&again.history, &again.game_state, GameMode::HUMAN_VS_HUMAN)) {
  }
  EXPECT_TRUE(is_new_game(again.game_state, 4));
}

TEST_F(SavedGame, AnEndedGameComesBackAsANewGameWithItsSettings) {
  Session& s = test_session();
  s.active_settings.level = 8;
  play_opening(3);
  resign_game(&s.game_state, Side::SOUTH);
  ASSERT_TRUE(keep_game(s));
  reset_all_state();
  Session& again = test_session();
  EXPECT_EQ(start_up(again), ResumeResult::FRESH);
  EXPECT_EQ(again.active_settings.level, 8);
  EXPECT_TRUE(is_new_game(again.game_state, 4));
}

TEST_F(SavedGame, AKillDuringTheSaveLeavesTheOldGameWhole) {
  play_opening(2);
  ASSERT_TRUE(keep_game(test_session()));
  const std::string old_text = read_text_file(SAV);
  EXPECT_TRUE(killed_during_save(false, [](const Storage& storage) {
    Session& s = test_session();
    s.storage = storage;
    play_opening(4);
    keep_game(s);
  }));
  EXPECT_EQ(read_text_file(SAV), old_text);
  reset_all_state();
  Session& again = test_session();
  EXPECT_EQ(start_up(again), ResumeResult::DONE);
  EXPECT_EQ(again.history.moves_played, 2);
  // The start-up took away what the killed save left.
  EXPECT_EQ(entries(), std::vector<std::string>{SAV});
}

TEST_F(SavedGame, AnExitBeforeTheStartUpReadTheFileLeavesItAlone) {
  play_opening(3);
  ASSERT_TRUE(keep_game(test_session()));
  const std::string kept = read_text_file(SAV);
  reset_all_state();
  // The splash: the session holds no game yet.
  EXPECT_TRUE(keep_game(test_session()));
  EXPECT_EQ(read_text_file(SAV), kept);
}

// What could not be kept is said once a run, and "Game resumed" once at the start.
TEST_F(SavedGame, SaysOnceWhatCouldNotBeKept) {
  play_opening(2);
  ASSERT_TRUE(keep_game(test_session()));
  reset_all_state();
  Session& s = test_session();
  // As run() keeps it for the first showing of the board.
  s.keeping.resume_result = start_up(s);
  ASSERT_EQ(s.keeping.resume_result, ResumeResult::DONE);
  say_resume_result(s);
  EXPECT_EQ(s.feedback.notice, Notice::GAME_RESUMED);
  // The save's name is taken by a folder from now on: the next save fails, and says so once.
  s.feedback = BoardFeedback{};
  fs::remove(SAV);
  fs::create_directory(SAV);
  play_opening(3);
  keep_game_and_say(s);
  EXPECT_EQ(s.feedback.notice, Notice::SAVE_FAILED);
  s.feedback = BoardFeedback{};
  play_opening(4);
  keep_game_and_say(s);
  EXPECT_EQ(s.feedback.notice, Notice::NONE);
  EXPECT_TRUE(fs::is_directory(SAV));
}

// ---- files the loader must not trust ----

struct SaveCase {
  const char* name;
  void (*prepare)();
  ResumeResult result;
};
void PrintTo(const SaveCase& c, std::ostream* os) { print_row(c, os); }

class SaveFileRow : public BadInput, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveFileRow, StartsAGameAndLosesNothing) {
  const SaveCase& c = GetParam();
  c.prepare();
  if (HasFatalFailure()) return;
  std::string before;
  const bool was_file = fs::is_regular_file(fs::symlink_status(SAV));
  if (was_file) before = read_text_file(SAV);
  Session& s = test_session();
  EXPECT_EQ(start_up(s), c.result);
  if (c.result == ResumeResult::SET_ASIDE) {
    EXPECT_TRUE(is_new_game(s.game_state, s.active_settings.init_stones));
    EXPECT_EQ(s.history.moves_played, 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(SAV)));
    EXPECT_EQ(read_text_file(BAD), before) << "the damaged file is kept as it was";
    // The next save starts the file afresh, and it reads back.
    play_opening(1);
    EXPECT_TRUE(keep_game(s));
    reset_all_state();
    EXPECT_EQ(start_up(test_session()), ResumeResult::DONE);
  }
  if (c.result == ResumeResult::REFUSED) {
    EXPECT_TRUE(is_new_game(s.game_state, s.active_settings.init_stones));
    // Never written over, never set aside.
    EXPECT_FALSE(keep_game(s));
    EXPECT_FALSE(fs::exists(BAD));
    if (was_file) {
      EXPECT_EQ(read_text_file(SAV), before);
    }
  }
}

void write_save(const std::string& text) { write_text_file(SAV, text); }

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveFileRow,
    ::testing::Values(
        SaveCase{"Missing", [] {}, ResumeResult::NONE},
        SaveCase{"Empty", [] { write_save(""); }, ResumeResult::SET_ASIDE},
        SaveCase{"Binary", [] { write_save(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"CutShort",
                 [] {
                   const std::string text = kept_opening();
                   write_save(text.substr(0, text.size() / 2));
                 },
                 ResumeResult::SET_ASIDE},
        SaveCase{"WithoutItsEndLine",
                 [] {
                   const std::string text = kept_opening();
                   write_save(text.substr(0, text.find("end=1")));
                 },
                 ResumeResult::SET_ASIDE},
        SaveCase{"NewerVersion", [] { write_save("bantoro_save=2" + kept_opening().substr(14)); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"SeedsNotAddingUp",
                 [] { write_save(with_line(kept_opening(), "stores", "30,0")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"NegativePit",
                 [] { write_save(with_line(kept_opening(), "pits", "-1,5,5,5,5,5,4,4,4,4,4,3")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"LevelOutOfRange", [] { write_save(with_line(kept_opening(), "level", "99")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"NotANumber", [] { write_save(with_line(kept_opening(), "game_mode", "1x")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"AMoveTheRulesRefuse",
                 [] { write_save(with_line(kept_opening(), "moves", "cc")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"NotAMoveLetter", [] { write_save(with_line(kept_opening(), "moves", "cCz")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"WithoutTheComputersSide",
                 [] { write_save(without_line(kept_opening(), "computer_side")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"WithoutTheLastMove",
                 [] { write_save(without_line(kept_opening(), "last_move")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"ADigitAmongTheMoves",
                 [] { write_save(with_line(kept_opening(), "moves", "aA5x")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"ANumberPastItsField",
                 [] { write_save(with_line(kept_opening(), "computer_side", "4294967297")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"WindowsLineEnds",
                 [] {
                   std::string text;
                   for (char c : kept_opening())
                     text += c == '\n' ? std::string("\r\n") : std::string(1, c);
                   write_save(text);
                 },
                 ResumeResult::DONE},
        SaveCase{"PaddedByASaveInPlace",
                 [] { write_save(kept_opening() + "#" + std::string(40, ' ') + "\n"); },
                 ResumeResult::DONE},
        SaveCase{"PaddedByOneLineEnd", [] { write_save(kept_opening() + "\n"); },
                 ResumeResult::DONE},
        SaveCase{"ACommentAfterTheEnd", [] { write_save(kept_opening() + "# mine\n"); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"AByteOrderMarkFirst", [] { write_save("\xEF\xBB\xBF" + kept_opening()); },
                 ResumeResult::DONE},
        SaveCase{"MovesThatLeadElsewhere",
                 [] { write_save(with_line(kept_opening(), "moves", "cC")); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"Huge", [] { write_save(kept_opening() + std::string(MAX_SAVE_BYTES, '#')); },
                 ResumeResult::SET_ASIDE},
        SaveCase{"UnknownKeysOfALaterGame",
                 [] { write_save(with_line(kept_opening(), "pace", "1\nsound=2\nanalysis=on")); },
                 ResumeResult::DONE},
        SaveCase{"OnlyTheVersionAndTheEnd", [] { write_save("bantoro_save=1\nend=1\n"); },
                 ResumeResult::FRESH},
        SaveCase{"Directory", [] { fs::create_directory(SAV); }, ResumeResult::REFUSED},
        SaveCase{"NamedPipe", [] { ASSERT_EQ(mkfifo(SAV, 0644), 0); }, ResumeResult::REFUSED},
        SaveCase{"Device", [] { fs::create_symlink("/dev/zero", SAV); }, ResumeResult::REFUSED},
        SaveCase{"SymbolicLinkToTheSave",
                 [] {
                   write_text_file("elsewhere.sav", kept_opening());
                   fs::create_symlink("elsewhere.sav", SAV);
                 },
                 ResumeResult::DONE},
        SaveCase{"SymbolicLinkToNothingYet", [] { fs::create_symlink("nothing.sav", SAV); },
                 ResumeResult::NONE}),
    row_name<SaveCase>);

// ---- a save that cannot be written ----

TEST_F(SavedGame, AReadOnlyFolderRefusesTheSaveAndTheGameGoesOn) {
  if (!is_root()) GTEST_SKIP() << "needs root: plays as another user";
  ASSERT_EQ(chmod(".", 0555), 0);
  const int code = run_as_player([] {
    Session& s = test_session();
    if (start_up(s) != ResumeResult::NONE) return 2;
    play_opening(1);
    return keep_game(s) ? 3 : 0;
  });
  chmod(".", 0755);
  EXPECT_EQ(code, 0) << "2: not a new game, 3: the save said it was written";
  EXPECT_TRUE(entries().empty());
}

TEST_F(SavedGame, AnUnreadableSaveIsLeftAloneAndTheGameGoesOn) {
  if (!is_root()) GTEST_SKIP() << "needs root: plays as another user";
  play_opening(2);
  ASSERT_TRUE(keep_game(test_session()));
  const std::string kept = read_text_file(SAV);
  ASSERT_EQ(chmod(SAV, 0), 0);
  const int code = run_as_player([] {
    reset_all_state();
    Session& s = test_session();
    if (start_up(s) != ResumeResult::REFUSED) return 2;
    play_opening(1);
    return keep_game(s) ? 3 : 0;
  });
  EXPECT_EQ(code, 0) << "2: the save was not refused, 3: it was written over";
  EXPECT_EQ(read_text_file(SAV), kept);
  EXPECT_FALSE(fs::exists(BAD));
}

TEST_F(SavedGame, AFullMediumKeepsTheLastSaveWhole) {
  if (!is_root()) GTEST_SKIP() << "needs root: mounts a small medium";
  ASSERT_TRUE(mount_small_medium("medium"));
  ASSERT_EQ(chdir("medium"), 0);
  play_opening(1);
  Session& s = test_session();
  ASSERT_TRUE(keep_game(s));
  const std::string kept = read_text_file(SAV);
  fill_medium(".");
  play_opening(4);
  EXPECT_FALSE(keep_game(s));
  EXPECT_EQ(read_text_file(SAV), kept);
  ASSERT_EQ(chdir(".."), 0);
}

}  // namespace
