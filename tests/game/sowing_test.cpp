// Moves under both rule sets: sowing, captures, the next side and the steps that the move
// reports, checked on worked positions and against an independent model of the rules. Nothing
// here draws: the rules build and run without the screen.
#include "game/sowing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/rules_model.h"
#include "settings/settings.h"

namespace {

using Pits = std::array<int32_t, 12>;

// Serves every parameter struct here that has a `name` member; ConservationCase has none and
// builds its names itself. The names must be unique within a suite and free of spaces and
// punctuation.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// The helpers below work on these globals rather than on arguments. SowingTest resets them before
// each test, so a test that uses the helpers needs that fixture or one derived from it.
GameState game_state;
Settings active_settings;
int steps_reported = 0;

// The count goes into the global, so callers pass nullptr as the context.
void count_step(const GameState&, void*) { ++steps_reported; }

// The move under the cursor of the side to move, by the rules of active_settings.
int play() {
  // Cleared for each move, so that the count belongs to the latest call alone and a refused move
  // leaves it at zero.
  steps_reported = 0;
  return play_move(
      &game_state,
      column_to_pit(game_state, game_state.cursor[side_index(game_state.side_to_move)]), count_step,
      nullptr);
}

// The same as play(), but through play_human_move, which must also refuse a move once the game is
// over.
int play_human() {
  steps_reported = 0;
  return play_human_move(
      &game_state,
      column_to_pit(game_state, game_state.cursor[side_index(game_state.side_to_move)]), count_step,
      nullptr);
}

// A std::array can be compared whole and is printed element by element when an expectation fails,
// unlike the plain array in the game state.
Pits current_pits() {
  Pits pits;
  for (int p = 0; p < 12; ++p) pits[p] = game_state.pits[p];
  return pits;
}

// A position of a game by the rules of active_settings.
void set_position(const Pits& pits, int32_t south_store, int32_t north_store, Side side) {
  // The rules are copied here, so active_settings.game_rules must be set before the call; changing
  // it later has no effect on the position. Cursors, end_state and the other fields not written
  // here keep their values from before.
  game_state.rules = active_settings.game_rules;
  for (int p = 0; p < 12; ++p) game_state.pits[p] = pits[p];
  game_state.stores[side_index(Side::SOUTH)] = south_store;
  game_state.stores[side_index(Side::NORTH)] = north_store;
  game_state.side_to_move = side;
}

class SowingTest : public ::testing::Test {
 protected:
  // googletest builds the fixture and calls this before each test and each parameter of a suite,
  // so no position or setting leaks from one case into the next.
  void SetUp() override {
    game_state = GameState{};
    active_settings = DEFAULT_SETTINGS;
    steps_reported = 0;
  }
};

struct MoveCase {
  std::string name;
  Rules rules;
  Side side;
  // Counted from the left edge of the screen: North's column 2 is pit 9.
  int32_t column;
  Pits pits_before;
  std::array<int32_t, 2> stores_before;
  Pits pits_after;
  std::array<int32_t, 2> stores_after;
  Side next_side;
  // Steps reported: one for each seed sown into a pit and one for each pit emptied by a capture. A
  // Bantoro seed into the store adds none, so thirteen seeds from pit 0 give 12 steps, and the
  // capture of two pits brings them to 14.
  int frames;
};

// googletest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one SowingTest already has.
class SowingMoveTest : public SowingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SowingMoveTest, PlaysTheWorkedPosition) {
  const MoveCase& c = GetParam();
  // Must come before set_position, which takes the rules from here.
  active_settings.game_rules = c.rules;
  set_position(c.pits_before, c.stores_before[side_index(Side::SOUTH)],
               c.stores_before[side_index(Side::NORTH)], c.side);
  game_state.cursor[side_index(c.side)] = c.column;
  // The waiting side's cursor gets a known column, so that the last check can tell whether the
  // move touched it.
  game_state.cursor[side_index(opponent(c.side))] = 4;

  EXPECT_EQ(play(), 1);
  EXPECT_EQ(current_pits(), c.pits_after);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], c.stores_after[side_index(Side::SOUTH)]);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)], c.stores_after[side_index(Side::NORTH)]);
  EXPECT_EQ(game_state.side_to_move, c.next_side);
  // The count is checked apart from the final board, since a move could end in the right position
  // and still report too many or too few steps.
  EXPECT_EQ(steps_reported, c.frames);
  // A move chooses no columns.
  EXPECT_EQ(game_state.cursor[side_index(c.side)], c.column);
  EXPECT_EQ(game_state.cursor[side_index(opponent(c.side))], 4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, SowingMoveTest,
    ::testing::Values(
        // Pits 9 and 8 are taken in that order; pit 7, holding 4, ends the walk.
        MoveCase{"AwariCapturesBackwardsUntilAFour", Rules::AWARI, Side::SOUTH, 5,
                 {1, 1, 1, 1, 1, 4, 0, 3, 1, 2, 1, 1}, {0, 0},
                 {1, 1, 1, 1, 1, 0, 1, 4, 0, 0, 1, 1}, {5, 0}, Side::NORTH, 6},
        // Pit 5 holds 2 as well, but it is South's own.
        MoveCase{"AwariWalkStopsAtTheOwnRow", Rules::AWARI, Side::SOUTH, 4,
                 {0, 0, 0, 0, 2, 1, 1, 5, 0, 0, 0, 0}, {3, 4},
                 {0, 0, 0, 0, 0, 2, 0, 5, 0, 0, 0, 0}, {5, 4}, Side::NORTH, 3},
        // North's walk ends at pit 0, though its store, now holding 2, lies just before the
        // pits in the game record.
        MoveCase{"AwariNorthWalkEndsAtPit0", Rules::AWARI, Side::NORTH, 0,
                 {1, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0},
                 {0, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 2}, Side::SOUTH, 2},
        MoveCase{"AwariNorthCapturesDownToPit0", Rules::AWARI, Side::NORTH, 0,
                 {1, 2, 4, 0, 0, 0, 1, 0, 0, 0, 0, 2}, {0, 0},
                 {0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 5}, Side::SOUTH, 4},
        MoveCase{"AwariTwelveSeedsSkipTheOrigin", Rules::AWARI, Side::SOUTH, 2,
                 {0, 0, 12, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0},
                 {1, 1, 0, 2, 1, 1, 1, 2, 1, 1, 1, 1}, {0, 0}, Side::NORTH, 12},
        MoveCase{"AwariMayTakeTheWholeOpponentRow", Rules::AWARI, Side::SOUTH, 5,
                 {0, 0, 0, 0, 0, 6, 1, 1, 2, 1, 2, 1}, {0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {14, 0}, Side::NORTH, 12},
        MoveCase{"AwariLastSeedInOwnRowTakesNothing", Rules::AWARI, Side::NORTH, 3,
                 {0, 0, 0, 0, 0, 2, 0, 1, 2, 0, 0, 0}, {0, 0},
                 {0, 0, 0, 0, 0, 2, 0, 1, 0, 1, 1, 0}, {0, 0}, Side::SOUTH, 2},
        MoveCase{"BantoroLastSeedInStoreGivesAnotherTurn", Rules::BANTORO, Side::SOUTH, 2,
                 {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {0, 0},
                 {4, 4, 0, 5, 5, 5, 4, 4, 4, 4, 4, 4}, {1, 0}, Side::SOUTH, 3},
        MoveCase{"BantoroSingleSeedIntoStoreShowsNoFrame", Rules::BANTORO, Side::SOUTH, 5,
                 {0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0}, {2, 0},
                 {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, {3, 0}, Side::SOUTH, 0},
        // Thirteen seeds come back to the emptied origin, which then takes pit 11.
        MoveCase{"BantoroThirteenSeedsCaptureFromTheOrigin", Rules::BANTORO, Side::SOUTH, 0,
                 {13, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3}, {0, 0},
                 {0, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 0}, {6, 0}, Side::NORTH, 14},
        MoveCase{"BantoroNorthPassesSouthsStore", Rules::BANTORO, Side::NORTH, 2,
                 {0, 0, 0, 1, 0, 0, 2, 0, 0, 10, 0, 0}, {5, 0},
                 {1, 1, 1, 2, 1, 1, 3, 0, 0, 0, 1, 1}, {5, 1}, Side::SOUTH, 9},
        MoveCase{"BantoroCapturesIntoAnEmptyOwnPit", Rules::BANTORO, Side::SOUTH, 1,
                 {0, 2, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0}, {0, 0},
                 {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 0}, Side::NORTH, 4},
        MoveCase{"BantoroEmptyOppositeTakesNothing", Rules::BANTORO, Side::SOUTH, 1,
                 {0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, {0, 0},
                 {0, 0, 1, 1, 0, 0, 3, 0, 0, 0, 0, 0}, {0, 0}, Side::NORTH, 2},
        MoveCase{"BantoroLastSeedInOpponentRowTakesNothing", Rules::BANTORO, Side::SOUTH, 4,
                 {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 5}, {0, 0},
                 {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 5}, {1, 0}, Side::NORTH, 2},
        // Any rule value other than 0 plays Bantoro.
        MoveCase{"OtherRuleValuesPlayBantoro", static_cast<Rules>(7), Side::SOUTH, 5,
                 {0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0}, {0, 0},
                 {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, {1, 0}, Side::SOUTH, 0}),
    case_name<MoveCase>);
// clang-format on

struct RefusalCase {
  std::string name;
  Rules rules;
  Side side;
  int32_t column;
  Pits pits;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Shares the reset of SowingTest; each case is a position whose chosen pit may not be played.
class SowingRefusalTest : public SowingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SowingRefusalTest, ChangesNothingAndReportsNothing) {
  const RefusalCase& c = GetParam();
  active_settings.game_rules = c.rules;
  // Nonzero, unequal stores make it visible if a refused move clears or swaps them.
  set_position(c.pits, 6, 2, c.side);
  game_state.cursor[side_index(c.side)] = c.column;
  game_state.computer_side = Side::SOUTH;
  // Taken once everything is set up, so any difference afterwards comes from the move.
  const GameState before = game_state;

  EXPECT_EQ(play(), 0);
  // The whole state is compared byte by byte, so the cursors, the marks of the last move and the
  // repetition record are covered as well as the pits.
  EXPECT_EQ(std::memcmp(&before, &game_state, sizeof before), 0);
  EXPECT_EQ(steps_reported, 0);
}

// The two feeding cases leave the opponent's row empty. Three seeds from pit 1 get no further than
// pit 4. In the Bantoro case twelve plain steps from pit 6 lead back to pit 6, so the move is
// refused, although real sowing would drop one seed in the store and reach South's pit 5.
INSTANTIATE_TEST_SUITE_P(
    Refused, SowingRefusalTest,
    ::testing::Values(
        RefusalCase{
            "AwariEmptyPit", Rules::AWARI, Side::SOUTH, 3, {4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 4}},
        RefusalCase{"BantoroEmptyPit",
                    Rules::BANTORO,
                    Side::NORTH,
                    0,
                    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0}},
        RefusalCase{"AwariDoesNotFeedTheOpponent",
                    Rules::AWARI,
                    Side::SOUTH,
                    1,
                    {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // The feeding test counts plain steps: the twelfth seed would land back home.
        RefusalCase{"BantoroTwelveSeedsDoNotFeed",
                    Rules::BANTORO,
                    Side::NORTH,
                    5,
                    {0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0}}),
    case_name<RefusalCase>);

// A move names its pit: one outside the board or in the opponent's row is refused whatever it
// holds, and nothing is reported.
TEST_F(SowingTest, PitsTheSideToMoveDoesNotOwnAreRefused) {
  for (const Side side : {Side::SOUTH, Side::NORTH}) {
    // Besides the two numbers just off the board, these are the first and last pits of the
    // opponent's row, where an error of one in a range check would show.
    for (const int pit : {-1, 12, side == Side::SOUTH ? 6 : 5, side == Side::SOUTH ? 11 : 0}) {
      // Every pit holds seeds and both rows are full, so neither an empty pit nor the feeding rule
      // can explain the refusal.
      set_position({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 0, side);
      const GameState before = game_state;
      steps_reported = 0;
      EXPECT_FALSE(play_move(&game_state, pit, count_step, nullptr))
          << "side " << side_index(side) << " pit " << pit;
      EXPECT_EQ(std::memcmp(&before, &game_state, sizeof before), 0) << pit;
      EXPECT_EQ(steps_reported, 0) << pit;
    }
  }
}

TEST_F(SowingTest, HumanMoveIsRefusedOnceTheGameIsOver) {
  set_position({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 0, Side::SOUTH);
  // Both sides still have seeds to play, so the end state alone must stop this move.
  game_state.end_state = EndState::RESIGNED;
  GameState before = game_state;
  EXPECT_EQ(play_human(), 0);
  EXPECT_EQ(std::memcmp(&before, &game_state, sizeof before), 0);

  // No seeds left in the own row: over although end_state still says in progress.
  set_position({0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4}, 0, 0, Side::SOUTH);
  // set_position leaves end_state alone. Without this line the earlier resignation would still be
  // in force and the empty row would not be what is tested.
  game_state.end_state = EndState::PLAYING;
  // The position has changed since the first half, so a new copy is needed to compare with.
  before = game_state;
  EXPECT_EQ(play_human(), 0);
  EXPECT_EQ(std::memcmp(&before, &game_state, sizeof before), 0);
  EXPECT_EQ(steps_reported, 0);
}

TEST_F(SowingTest, HumanMovePlaysTheCursorPit) {
  active_settings.init_stones = 4;
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  // Column 1 differs from the leftmost, so playing pit 1 shows that the cursor was followed.
  game_state.cursor[side_index(Side::SOUTH)] = 1;
  EXPECT_EQ(play_human(), 1);
  // Pit 1's four seeds fill pits 2 to 5 and stop short of the store and of North's row. Either
  // rule set gives this result, so the test does not hang on the default rules.
  const Pits expected = {4, 0, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4};
  EXPECT_EQ(current_pits(), expected);
  EXPECT_EQ(game_state.side_to_move, Side::NORTH);
  EXPECT_EQ(steps_reported, 4);
}

// `context` must point to a vector of Pits. The pits are copied out because the game state goes on
// changing after the callback returns.
void record_pits(const GameState& game, void* context) {
  static_cast<std::vector<Pits>*>(context)->push_back(
      {game.pits[0], game.pits[1], game.pits[2], game.pits[3], game.pits[4], game.pits[5],
       game.pits[6], game.pits[7], game.pits[8], game.pits[9], game.pits[10], game.pits[11]});
}

// Each step is reported with the board as it stands then: seed by seed, then pit by pit taken.
TEST_F(SowingTest, EachStepReportsTheBoardAsItStands) {
  // The three seeds end in pit 5, in South's own row, and the pit opposite it is empty. Neither
  // rule set therefore captures, and three reports are all there should be.
  set_position({0, 0, 3, 0, 0, 0, 0, 1, 2, 0, 0, 0}, 1, 2, Side::SOUTH);
  game_state.cursor[side_index(Side::SOUTH)] = 2;
  std::vector<Pits> steps;
  ASSERT_TRUE(
      play_move(&game_state,
                column_to_pit(game_state, game_state.cursor[side_index(game_state.side_to_move)]),
                record_pits, &steps));
  // Lifting the seeds is not a step of its own: the first report already shows pit 2 empty and one
  // seed in pit 3.
  const std::vector<Pits> expected = {
      {0, 0, 0, 1, 0, 0, 0, 1, 2, 0, 0, 0},  // seed into pit 3
      {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 0},  // pit 4
      {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 0},  // pit 5: the last seed stays in South's row
  };
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(game_state.side_to_move, Side::NORTH);
}

// Draws positions that need not be reachable in a real game; the comparison only asks that game
// and model treat them alike.
ModelPosition random_position(std::mt19937& rng) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> small(1, 6);
  // Up to 26 seeds take the sowing more than once round the board. A Bantoro lap has 13 places, so
  // 26 are two full laps; an Awari lap has 11, so 26 are two laps and four seeds.
  std::uniform_int_distribution<int> large(7, 26);
  ModelPosition pos{};
  for (int32_t& seeds : pos.pits) {
    const int roll = percent(rng);
    // About 30 in 100 pits are empty, 55 hold 1 to 6 seeds and 15 hold 7 to 26.
    seeds = roll < 30 ? 0 : roll < 85 ? small(rng) : large(rng);
  }
  // One row in five is emptied, to exercise the feeding rule from both sides.
  if (percent(rng) < 20) {
    // Either row may be the empty one. If it is the mover's, every pit is refused; if it is the
    // opponent's, the move must feed it.
    const int first = percent(rng) < 50 ? 0 : 6;
    for (int p = first; p < first + 6; ++p) pos.pits[p] = 0;
  }
  pos.stores = {percent(rng) / 3, percent(rng) / 3};
  pos.side_to_move = side_index(percent(rng) < 50 ? Side::SOUTH : Side::NORTH);
  return pos;
}

struct ModelRun {
  std::string name;
  Rules rules;
  int positions;
};

void PrintTo(const ModelRun& run, std::ostream* os) { *os << run.name; }

// One run plays all its positions inside a single test, so SetUp resets the state once per run and
// not between trials.
class SowingModelTest : public SowingTest, public ::testing::WithParamInterface<ModelRun> {};

TEST_P(SowingModelTest, AgreesWithTheRingModelOnRandomPositions) {
  const ModelRun& run = GetParam();
  active_settings.game_rules = run.rules;
  // The seed is fixed for each rule set, so a failing trial can be repeated by its number. A deep
  // run starts with the same positions as the short run of its rules and then goes on.
  std::mt19937 rng(20240611u + static_cast<uint32_t>(run.rules));
  std::uniform_int_distribution<int> any_column(0, 5);
  int played = 0;
  for (int trial = 0; trial < run.positions; ++trial) {
    const ModelPosition pos = random_position(rng);
    const int column = any_column(rng);
    // The model works on its own copy of the position and takes the rules as a plain number, 0 for
    // Awari and anything else for Bantoro.
    const ModelOutcome expected = model_play(pos, column, static_cast<int>(run.rules));

    set_position(pos.pits, pos.stores[side_index(Side::SOUTH)], pos.stores[side_index(Side::NORTH)],
                 side_at(pos.side_to_move));
    // Game and model both count the column from the left of the screen, so the same number names
    // the same pit for either side.
    game_state.cursor[pos.side_to_move] = column;
    const int result = play();

    // Adds the trial to the message of any check that fails below it, and is dropped at the end of
    // each pass.
    SCOPED_TRACE("trial " + std::to_string(trial) + ", side " + std::to_string(pos.side_to_move) +
                 ", column " + std::to_string(column));
    // For a refusal the model returns the position unchanged with no frames, so the checks that
    // follow hold the game to the same. The first mismatch ends the run.
    ASSERT_EQ(result, expected.result);
    ASSERT_EQ(current_pits(), expected.after.pits);
    ASSERT_EQ(game_state.stores[side_index(Side::SOUTH)],
              expected.after.stores[side_index(Side::SOUTH)]);
    ASSERT_EQ(game_state.stores[side_index(Side::NORTH)],
              expected.after.stores[side_index(Side::NORTH)]);
    ASSERT_EQ(side_index(game_state.side_to_move), expected.after.side_to_move);
    ASSERT_EQ(steps_reported, expected.frames);
    played += result;
  }
  // The positions must bring both refusals and moves in good number for the run to mean much.
  EXPECT_GT(played, run.positions / 2);
  // With 5000 positions, more than 2500 and fewer than 4750 must be played. A change to
  // random_position can break these bounds while the rules are still right.
  EXPECT_LT(played, run.positions * 19 / 20);
}

// Rules only, nothing drawn: even the quick runs cover thousands of positions.
INSTANTIATE_TEST_SUITE_P(RuleSets, SowingModelTest,
                         ::testing::Values(ModelRun{"Awari", Rules::AWARI, 5000},
                                           ModelRun{"Bantoro", Rules::BANTORO, 5000},
                                           ModelRun{"DeepAwari", Rules::AWARI, 200000},
                                           ModelRun{"DeepBantoro", Rules::BANTORO, 200000}),
                         case_name<ModelRun>);

struct ConservationCase {
  Rules rules;
  int32_t init_stones;
};

// Prints the rules as a number and the seeds per pit, since this struct has no name to show.
void PrintTo(const ConservationCase& c, std::ostream* os) {
  *os << "rules " << static_cast<int>(c.rules) << ", " << c.init_stones << " seeds";
}

class SowingConservationTest : public SowingTest,
                               public ::testing::WithParamInterface<ConservationCase> {};

// Captured and banked seeds count too: a move may shift seeds between pits and stores but must not
// change this sum.
int32_t seeds_in_play() {
  return std::accumulate(std::begin(game_state.pits), std::end(game_state.pits), 0) +
         game_state.stores[side_index(Side::SOUTH)] + game_state.stores[side_index(Side::NORTH)];
}

TEST_P(SowingConservationTest, RandomGamesKeepEverySeed) {
  const ConservationCase& c = GetParam();
  active_settings.game_rules = c.rules;
  active_settings.init_stones = c.init_stones;
  // The seed depends on both parameters, so each case replays the same game on every run.
  std::mt19937 rng(77u * static_cast<uint32_t>(c.init_stones) + static_cast<uint32_t>(c.rules));
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  // new_game puts init_stones in each of the twelve pits and leaves the stores empty: 4 per pit
  // make 48.
  const int32_t total = 12 * c.init_stones;
  // Random play may circle for a long time without an end; a game this long has shown enough.
  for (int move = 0; move < 200 && !is_game_over(game_state); ++move) {
    std::vector<int> playable;
    for (int column = 0; column < 6; ++column) {
      if (is_pit_playable(game_state, column_to_pit(game_state, column)))
        playable.push_back(column);
    }
    // The game is not over here, so the side to move must have something to play. The check has to
    // stand before the draw: with an empty list size() - 1 would wrap round to a huge index.
    ASSERT_FALSE(playable.empty());
    game_state.cursor[side_index(game_state.side_to_move)] =
        playable[std::uniform_int_distribution<size_t>(0, playable.size() - 1)(rng)];
    // The column came from is_pit_playable, so a refusal would mean that it and play_move disagree
    // about the rules.
    ASSERT_EQ(play(), 1);
    ASSERT_EQ(seeds_in_play(), total) << "after move " << move;
    // The sum alone would miss a pit that fell below zero while another gained as much.
    for (int32_t seeds : game_state.pits) ASSERT_GE(seeds, 0);
  }
}

std::vector<ConservationCase> conservation_cases() {
  std::vector<ConservationCase> cases;
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    // Both bounds are included and come from the settings, so a wider range of starting seeds is
    // tested without a change here.
    for (int32_t stones = INIT_STONES_MIN; stones <= INIT_STONES_MAX; ++stones)
      cases.push_back({rules, stones});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, SowingConservationTest, ::testing::ValuesIn(conservation_cases()),
                         [](const ::testing::TestParamInfo<ConservationCase>& info) {
                           // Rules and seed count together make each name unique, as in
                           // Awari4Seeds.
                           return std::string(info.param.rules == Rules::AWARI ? "Awari"
                                                                               : "Bantoro") +
                                  std::to_string(info.param.init_stones) + "Seeds";
                         });

}  // namespace
