// Game records and the tally through their real writers and readers, on files in a temporary
// folder: every record played again through the rules ends on its own count; a record file in any
// bad shape is appended to after what it holds, never rewritten, or left alone; a damaged tally
// is set aside and starts again.
#include "app/player_records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "app/session.h"
#include "game/record_notation.h"
#include "game/sowing.h"
#include "records/game_records.h"
#include "records/tally.h"
#include "storage/careful_replace.h"
#include "support/hostile_files.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Random games are played in the shared test session and handed to keep_finished_game, and what
// lands in games.txt and tally.txt is then read back and held against the rules or the session.
// The parameterised suites put a prepared file under one of those names before the code meets it,
// a row for each shape. File names are relative, so a test depends on its working directory, and
// one of them changes it and has to change back. The session outlives a game, so reset_all_state
// stands in for a new start of the program when counts must come from disk rather than from
// memory.
const char* const RECORDS = "games.txt";
const char* const TALLY_FILE = "tally.txt";

// Plays a whole game in the test session, each move a random playable pit, resigning now and
// then, as the turns and the end of a game do; then the game's end is kept.
void play_random_game(std::mt19937* random, const Settings& settings) {
  Session& s = test_session();
  s.active_settings = settings;
  start_new_game(settings, &s.game_state);
  // The history is emptied before the first move, so the record kept at the end holds this game's
  // moves and none of the game before.
  clear_history(&s.history);
  GameState& game = s.game_state;
  while (!is_game_over(game)) {
    // About one turn in 97 ends in resignation. The draw comes before a pit is chosen, so a game
    // can end with no moves at all, which a record must also be able to say.
    if ((*random)() % 97 == 0) {
      resign_game(&game, game.side_to_move);
      break;
    }
    int pits[ROW_PITS];
    int count = 0;
    for (int column = 0; column < ROW_PITS; ++column) {
      const int pit = column_to_pit(game, column);
      if (is_pit_playable(game, pit)) pits[count++] = pit;
    }
    // A game that is not over must leave its side a move; with a count of zero the remainder below
    // would divide by zero. A failed ASSERT here leaves this helper alone, so a caller that goes
    // on has to ask HasFatalFailure.
    ASSERT_GT(count, 0);
    const int pit = pits[(*random)() % count];
    // play_move changes the game in place, while record_move wants the position the move was made
    // from, so a copy is taken first.
    const GameState before = game;
    ASSERT_TRUE(play_move(&game, pit, nullptr, nullptr));
    record_move(&s.history, before, pit);
  }
  // The seeds still on the board go to the stores before the game is kept, so the record carries
  // the final count. The replay below has to sweep in the same way before it compares.
  sweep_remaining_seeds(&game);
  game.end_state = EndState::SHOWN;
  keep_finished_game(s);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line end and gives no empty last line after a final newline, so the number
  // of lines equals the number of records.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class GameRecords : public BadInput {};

TEST_F(GameRecords, EveryRecordPlayedAgainEndsOnItsOwnCount) {
  // A fixed seed gives the same games on each run, so a failing record can be met again.
  std::mt19937 random(20261222);
  int games = 0;
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    for (int32_t seeds : {4, 6, 8}) {
      // Six rounds pass through the three mode values twice and the levels 1 to 6: round 4 is mode
      // 1 at level 5. With two rules and three seed counts that makes 36 games, hence 36 lines.
      for (int round = 0; round < 6; ++round) {
        play_random_game(&random, Settings{static_cast<GameMode>(round % 3), rules, 1 + round,
                                           seeds, PACE_NORMAL});
        if (HasFatalFailure()) return;
        ++games;
        // The session's own count of its next game, as the menu's New game makes it.
        ++test_session().game_state.game_number;
      }
    }
  }
  const std::vector<std::string> lines = lines_of(read_text_file(RECORDS));
  ASSERT_EQ(static_cast<int>(lines.size()), games);
  for (const std::string& line : lines) {
    GameRecord record;
    ASSERT_TRUE(parse_record(line.data(), line.size(), &record)) << line;
    ASSERT_TRUE(record.has_moves) << line;
    GameState game{};
    ASSERT_TRUE(
        replay_moves(&game, record.game_rules, record.init_stones, record.moves, record.move_count))
        << line;
    // A resignation is not among the moves, so the replay stops at a position still in play and
    // the resignation has to be applied by hand before the sweep. Without one, the moves alone
    // must bring the game to its end.
    if (record.has_resigned) {
      ASSERT_FALSE(is_game_over(game)) << line;
      resign_game(&game, record.resigned_side);
    } else {
      ASSERT_TRUE(is_game_over(game)) << line;
    }
    sweep_remaining_seeds(&game);
    EXPECT_EQ(game.stores[side_index(Side::SOUTH)], record.stores[side_index(Side::SOUTH)]) << line;
    EXPECT_EQ(game.stores[side_index(Side::NORTH)], record.stores[side_index(Side::NORTH)]) << line;
    EXPECT_EQ(game_winner(game), record.winner) << line;
  }
  // The last one is what the review of the last game reads.
  GameRecord last;
  ASSERT_TRUE(read_last_record(test_session().storage, &last));
  char text[RECORD_LINE_SIZE];
  ASSERT_TRUE(format_record(last, text, sizeof text));
  // format_record ends its text with a newline, which lines_of has taken off.
  EXPECT_EQ(text, lines.back() + "\n");
}

TEST_F(GameRecords, AnEndingUndoneAndPlayedAgainIsRecordedOnce) {
  std::mt19937 random(7);
  play_random_game(&random, DEFAULT_SETTINGS);
  // play_random_game has already kept this game; keeping it again with nothing changed must add no
  // second line.
  keep_finished_game(test_session());
  EXPECT_EQ(lines_of(read_text_file(RECORDS)).size(), 1u);
}

// ---- record files the game must not trust ----

struct RecordCase {
  const char* name;
  // A plain function pointer, so a row's lambda can capture nothing and works on the fixed file
  // names.
  void (*prepare)();
  bool appended;  // the new record is written after what the file held
};
// GoogleTest finds this by its name and argument types when it prints a parameter, and without it
// would show the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os) { print_row(c, os); }

class RecordFileRow : public BadInput, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordFileRow, AppendsAfterWhatItHoldsOrLeavesItAlone) {
  const RecordCase& c = GetParam();
  c.prepare();
  // is_regular_file follows symbolic links: a link to a text file counts as a file, a link to a
  // device does not. It also keeps the test from reading the named pipe, which would wait for a
  // writer.
  const bool was_file = fs::is_regular_file(RECORDS);
  const std::string before = was_file ? read_text_file(RECORDS) : "";
  std::mt19937 random(3);
  play_random_game(&random, DEFAULT_SETTINGS);
  Session& s = test_session();
  // A refused file has to be reported to the player and an accepted one must not be, so the flag
  // is the opposite of the row's `appended`.
  EXPECT_EQ(s.records.record_failure_told, !c.appended);
  // This was asked before the game, so the Missing row stops here too, although a file may exist
  // by now.
  if (!was_file) return;
  const std::string after = read_text_file(RECORDS);
  // Only the beginning is compared, since an accepted file has grown. Whatever separates an
  // unfinished last line from the new record may follow it.
  ASSERT_EQ(after.compare(0, before.size(), before), 0) << "what the file held was rewritten";
  if (!c.appended) {
    EXPECT_EQ(after, before);
    return;
  }
  // The new record must be found behind binary bytes, a cut line or one very long line, and must
  // hold the moves the session has just played.
  GameRecord last;
  ASSERT_TRUE(read_last_record(s.storage, &last));
  EXPECT_EQ(last.move_count, s.history.moves_played);
  EXPECT_EQ(std::memcmp(last.moves, s.history.moves, static_cast<size_t>(last.move_count)), 0);
}

// Binary gives its length, 10, because the zero bytes inside would end a C string early. Huge is
// one unbroken line of three times RECORD_TAIL_BYTES, so no line end lies anywhere before the new
// record.
INSTANTIATE_TEST_SUITE_P(
    Rows, RecordFileRow,
    ::testing::Values(
        RecordCase{"Missing", [] {}, true},
        RecordCase{"Binary",
                   [] { write_text_file(RECORDS, std::string("\x89PNG\0\0\x1a\n\xff\xfe", 10)); },
                   true},
        RecordCase{"ALineCutShort",
                   [] { write_text_file(RECORDS, "2026-01-01 10:00:00 rules=awari seeds=4 mo"); },
                   true},
        RecordCase{"Huge",
                   [] { write_text_file(RECORDS, std::string(3 * RECORD_TAIL_BYTES, 'x')); }, true},
        RecordCase{"Directory", [] { fs::create_directory(RECORDS); }, false},
        RecordCase{"NamedPipe", [] { ASSERT_EQ(mkfifo(RECORDS, 0644), 0); }, false},
        RecordCase{"Device", [] { fs::create_symlink("/dev/null", RECORDS); }, false},
        RecordCase{"HardLinkedToTheSettings",
                   [] {
                     // Both names share one content, so a record appended to games.txt would land
                     // inside the settings.
                     write_text_file("bantoro.cfg", "bantoro_level=3\n");
                     ASSERT_EQ(link("bantoro.cfg", RECORDS), 0);
                   },
                   false},
        RecordCase{"SymbolicLink",
                   [] {
                     // Unlike the hard link, a symbolic link to an ordinary file is followed, and
                     // the record goes after the text in mine.txt.
                     write_text_file("mine.txt", "the player's own line\n");
                     fs::create_symlink("mine.txt", RECORDS);
                   },
                   true}),
    row_name<RecordCase>);

// A Bantoro game against the computer at level 3, North the computer's, that ended at
// `south`-`north` with `winner`; its moves not kept.
GameRecord a_record(int32_t seeds, Winner winner, int32_t south, int32_t north) {
  // The braces give the fields not set below their defaults instead of whatever the stack held.
  GameRecord record{};
  std::snprintf(record.date, sizeof record.date, "2027-01-05 10:00:00");
  record.game_rules = Rules::BANTORO;
  record.init_stones = seeds;
  record.game_mode = GameMode::HUMAN_VS_COMPUTER;
  record.level = 3;
  record.computer_side = Side::NORTH;
  record.winner = winner;
  record.stores[side_index(Side::SOUTH)] = south;
  record.stores[side_index(Side::NORTH)] = north;
  return record;
}

// The last record of a file past 2 GB (sparse here, so it costs no disk), which a 32-bit build
// reading with 32-bit offsets could not even measure.
TEST_F(GameRecords, TheLastRecordOfAFileOfThreeGigabytesIsRead) {
  // The count agrees with the seeds: twelve pits of 5 make 60, shared 40 to 20.
  const GameRecord record = a_record(5, Winner::SOUTH, 40, 20);
  char line[RECORD_LINE_SIZE];
  ASSERT_TRUE(format_record(record, line, sizeof line));
  write_text_file(RECORDS, "");
  // The LL is needed because the product, 3221225472, does not fit a 32-bit int. The file has to
  // exist first, as truncate makes none.
  ASSERT_EQ(truncate(RECORDS, 3LL * 1024 * 1024 * 1024), 0);
  ASSERT_TRUE(append_record_line(RECORDS, line, std::strlen(line)));
  GameRecord read;
  ASSERT_TRUE(read_last_record(test_session().storage, &read));
  EXPECT_EQ(read.stores[side_index(Side::SOUTH)], 40);
  EXPECT_EQ(read.init_stones, 5);
  std::remove(RECORDS);
}

TEST_F(GameRecords, AFullMediumLeavesTheRecordsAsTheyWere) {
  if (!is_root()) GTEST_SKIP() << "needs root: mounts a small medium";
  ASSERT_TRUE(mount_small_medium("medium"));
  ASSERT_EQ(chdir("medium"), 0);
  // A whole block of the medium, so that the next record needs one more.
  const std::string earlier = "2026-01-01 10:00:00 " + std::string(4096 - 21, 'x') + "\n";
  // The date and its space take 20 bytes, the filler 4075 and the newline 1, together 4096.
  write_text_file(RECORDS, earlier);
  // Filled after the earlier line is written, so that line is whole and the next append is the one
  // that finds no room.
  fill_medium(".");
  std::mt19937 random(5);
  play_random_game(&random, DEFAULT_SETTINGS);
  EXPECT_TRUE(test_session().records.record_failure_told);
  EXPECT_EQ(read_text_file(RECORDS), earlier);
  // A working directory inside the medium would keep it busy and stop it from being unmounted.
  ASSERT_EQ(chdir(".."), 0);
}

// ---- the tally ----

TEST_F(GameRecords, TheTallyCountsEachModeApartAndReadsBack) {
  Session& s = test_session();
  const Settings level3{GameMode::HUMAN_VS_COMPUTER, Rules::BANTORO, 3, 4, PACE_NORMAL};
  // The side passed is the computer's and wins are the human's: South beating a computer that
  // plays North is a win, and so is North beating one that plays South. The four calls make 2
  // wins, 1 loss and 1 draw.
  count_result(&s.tally.tally, level3, Side::NORTH, Winner::SOUTH);
  count_result(&s.tally.tally, level3, Side::NORTH, Winner::NORTH);
  count_result(&s.tally.tally, level3, Side::SOUTH, Winner::NORTH);
  count_result(&s.tally.tally, level3, Side::NORTH, Winner::DRAW);
  count_result(&s.tally.tally, Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4, 1},
               Side::NORTH, Winner::NORTH);
  count_result(&s.tally.tally, Settings{GameMode::COMPUTER_VS_COMPUTER, Rules::AWARI, 1, 4, 1},
               Side::NORTH, Winner::SOUTH);
  // Levels start at 1 and the array at 0, so level 3 is at index 2.
  const Results& r = s.tally.tally.against_computer[rules_index(Rules::BANTORO)][2];
  EXPECT_EQ(r.wins, 2);
  EXPECT_EQ(r.losses, 1);
  EXPECT_EQ(r.draws, 1);
  // With no human against a computer, the count is taken from South's side: North's victory is a
  // loss here, South's below a win.
  EXPECT_EQ(s.tally.tally.two_humans.losses, 1);
  EXPECT_EQ(s.tally.tally.two_computers.wins, 1);
  char text[4096];
  ASSERT_TRUE(format_tally(s.tally.tally, text, sizeof text));
  Tally back;
  ASSERT_TRUE(parse_tally(text, std::strlen(text), &back));
  char again[4096];
  ASSERT_TRUE(format_tally(back, again, sizeof again));
  // Comparing the two texts covers all that format_tally writes, without naming the fields one by
  // one.
  EXPECT_STREQ(again, text);
}

// The record is appended before the tally is written; a kill between the two leaves a record the
// tally did not count, and the next start counts it, once.
TEST_F(GameRecords, ARecordWhoseCountAKillCutShortIsCountedAtTheNextStart) {
  GameRecord record = a_record(4, Winner::SOUTH, 30, 18);
  char first[RECORD_LINE_SIZE];
  ASSERT_TRUE(format_record(record, first, sizeof first));
  // The two lines differ in the winner alone, which is enough to give them different keys and to
  // turn the second into a loss.
  record.winner = Winner::NORTH;
  char second[RECORD_LINE_SIZE];
  ASSERT_TRUE(format_record(record, second, sizeof second));
  ASSERT_TRUE(append_record_line(RECORDS, first, std::strlen(first)));
  ASSERT_TRUE(append_record_line(RECORDS, second, std::strlen(second)));
  // The tally as the first game left it: one win, that game's record its last.
  Tally tally{};
  tally.against_computer[rules_index(Rules::BANTORO)][2] = Results{1, 0, 0};
  tally.has_last_record = true;
  // The key is taken over the line without its newline, hence the minus one.
  tally.last_record = record_line_key(first, std::strlen(first) - 1);
  char text[4096];
  ASSERT_TRUE(format_tally(tally, text, sizeof text));
  write_text_file(TALLY_FILE, text);
  // The first pass must count the waiting record; the second checks that the loss does not become
  // two.
  for (int start = 0; start < 2; ++start) {
    reset_all_state();
    Session& s = test_session();
    EXPECT_EQ(load_tally(s), TallyLoad::NONE);
    const Results& r = s.tally.tally.against_computer[rules_index(Rules::BANTORO)][2];
    EXPECT_EQ(r.wins, 1) << "start " << start;
    EXPECT_EQ(r.losses, 1) << "start " << start << ": the second game is counted once";
    // The key has moved on to the second record, which marks it as counted.
    EXPECT_EQ(s.tally.tally.last_record, record_line_key(second, std::strlen(second) - 1));
  }
}

TEST_F(GameRecords, AFinishedGameIsCountedInTheFile) {
  std::mt19937 random(11);
  play_random_game(&random, DEFAULT_SETTINGS);
  play_random_game(&random, Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4, 1});
  // The counts in memory are cleared, so those checked below have to come from disk.
  reset_all_state();
  Session& s = test_session();
  EXPECT_EQ(load_tally(s), TallyLoad::NONE);
  const Results& r = s.tally.tally.against_computer[rules_index(Rules::AWARI)][0];
  const Results& h = s.tally.tally.two_humans;
  // Who wins depends on the random moves, so the sum is checked: one game, whatever its result.
  EXPECT_EQ(r.wins + r.draws + r.losses, 1);
  EXPECT_EQ(h.wins + h.draws + h.losses, 1);
}

struct TallyCase {
  const char* name;
  // A std::string rather than a C string, since the Binary row starts with a zero byte.
  std::string text;
  TallyLoad result;
};
void PrintTo(const TallyCase& c, std::ostream* os) { print_row(c, os); }

class TallyFileRow : public BadInput, public ::testing::WithParamInterface<TallyCase> {};

TEST_P(TallyFileRow, IsReadOrSetAsideAndStartedAgain) {
  const TallyCase& c = GetParam();
  write_text_file(TALLY_FILE, c.text);
  Session& s = test_session();
  EXPECT_EQ(load_tally(s), c.result);
  if (c.result == TallyLoad::SET_ASIDE) {
    // Setting aside must keep the damaged bytes exactly, so nothing the player had is lost.
    EXPECT_EQ(read_text_file("tally.txt.bad"), c.text);
    EXPECT_EQ(s.tally.tally.two_humans.wins, 0);
    std::mt19937 random(1);
    play_random_game(&random, DEFAULT_SETTINGS);
    // After a bad tally is moved away the next finished game must be able to save a new one, and
    // the load below shows that the new file reads as whole.
    EXPECT_FALSE(s.records.tally_failure_told);
    reset_all_state();
    EXPECT_EQ(load_tally(test_session()), TallyLoad::NONE);
  }
}

const std::string GOOD_TALLY =
    "bantoro_tally=1\nagainst_computer rules=awari level=3 wins=2 draws=0 losses=5\n"
    "human_vs_human south=1 north=0 draws=0\ncomputer_vs_computer south=4 north=6 draws=1\n";

// CutShort loses its last five bytes and ends in "north=6 dra". Versions 1 and 2 are read and 3 is
// not. A last record needs its 16 digits, and may appear once. The count of twenty nines is larger
// than 64 bits can hold. Huge starts with a whole tally, so its length is what condemns it.
INSTANTIATE_TEST_SUITE_P(
    Rows, TallyFileRow,
    ::testing::Values(
        TallyCase{"Whole", GOOD_TALLY, TallyLoad::NONE},
        TallyCase{"Empty", "", TallyLoad::SET_ASIDE},
        TallyCase{"Binary", std::string("\0\x01\x02\xff\n", 5), TallyLoad::SET_ASIDE},
        TallyCase{"CutShort", GOOD_TALLY.substr(0, GOOD_TALLY.size() - 5), TallyLoad::SET_ASIDE},
        TallyCase{"NewerVersion", "bantoro_tally=3\n", TallyLoad::SET_ASIDE},
        TallyCase{"WithItsLastRecord",
                  "bantoro_tally=2\nlast_record=0123456789abcdef\n"
                  "human_vs_human south=1 north=0 draws=0\n",
                  TallyLoad::NONE},
        TallyCase{"ALastRecordOfFifteenDigits", "bantoro_tally=2\nlast_record=0123456789abcde\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"TwoLastRecords",
                  "bantoro_tally=2\nlast_record=0123456789abcdef\nlast_record=0123456789abcdef\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"NegativeCount", "bantoro_tally=1\nhuman_vs_human south=-1 north=0 draws=0\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"LevelOutOfRange",
                  "bantoro_tally=1\nagainst_computer rules=awari level=99 wins=1 draws=0 "
                  "losses=0\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"AStraySign",
                  "bantoro_tally=1\nagainst_computer rules=awari level=+3 wins=1 draws=0 "
                  "losses=0\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"LettersAfterACount",
                  "bantoro_tally=1\nagainst_computer rules=awari level=3 wins=5abc draws=0 "
                  "losses=0\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"ACountPastAnyNumber",
                  "bantoro_tally=1\nhuman_vs_human south=99999999999999999999 north=0 draws=0\n",
                  TallyLoad::SET_ASIDE},
        TallyCase{"WindowsLineEnds",
                  "bantoro_tally=1\r\nhuman_vs_human south=1 north=0 draws=0\r\n", TallyLoad::NONE},
        TallyCase{"PaddedByASaveInPlace", GOOD_TALLY + "#" + std::string(30, ' ') + "\n",
                  TallyLoad::NONE},
        TallyCase{"UnknownLine", "bantoro_tally=1\nmy own notes\n", TallyLoad::SET_ASIDE},
        TallyCase{"Huge", GOOD_TALLY + std::string(MAX_TALLY_BYTES, '\n'), TallyLoad::SET_ASIDE}),
    row_name<TallyCase>);

// A tally with a second name is written in place, its old content kept beside it until the new
// one is whole: killed then, the next start puts the old tally back, whole, under both names.
TEST_F(GameRecords, AKillDuringASaveInPlaceLeavesTheOldTallyWhole) {
  const std::string old_text = GOOD_TALLY;
  write_text_file(TALLY_FILE, old_text);
  // Renaming a new file over tally.txt would part the two names and leave the second with the old
  // content; writing in place keeps them one file.
  ASSERT_EQ(link(TALLY_FILE, "tally-second-name.txt"), 0);
  Tally tally{};
  // Seven wins against the old tally's one, so the count read after the kill tells which of the
  // two survived.
  tally.two_humans = Results{7, 0, 1};
  char text[4096];
  ASSERT_TRUE(format_tally(tally, text, sizeof text));
  // The kill itself is asserted: a save that ran to its end would leave nothing to recover.
  ASSERT_TRUE(killed_during_save(false, [&](const Storage& storage) {
    replace_file_carefully(TALLY_FILE, text, std::strlen(text), storage.replace_pause);
  }));
  Session& s = test_session();
  EXPECT_EQ(load_tally(s), TallyLoad::NONE);
  EXPECT_EQ(s.tally.tally.two_humans.wins, 1);
  // Read through the other name, this shows that the old content was put back into the same file,
  // not into a new one.
  EXPECT_EQ(read_text_file("tally-second-name.txt"), old_text);
  EXPECT_FALSE(fs::exists("tally.txt.bad"));
  // The copy kept beside the tally has to be gone once it has been used.
  EXPECT_FALSE(fs::exists(".bantoro-tally.txt.in-place"));
}

TEST_F(GameRecords, ATallyThatIsAFolderIsLeftAlone) {
  fs::create_directory(TALLY_FILE);
  Session& s = test_session();
  // A folder is refused rather than set aside, so it is not renamed to tally.txt.bad.
  EXPECT_EQ(load_tally(s), TallyLoad::REFUSED);
  std::mt19937 random(1);
  // The end of a game would save the tally as well, so the folder has to survive that attempt, not
  // just the load.
  play_random_game(&random, DEFAULT_SETTINGS);
  EXPECT_TRUE(fs::is_directory(TALLY_FILE));
  EXPECT_FALSE(fs::exists("tally.txt.bad"));
}

}  // namespace
