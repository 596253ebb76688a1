// The game record: setting up a game, whose turn the computer has, which pits may be played,
// the end of the game and the final count.
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "settings/settings.h"

namespace {

// Exercises the functions that set up, question and end a game, through the one record below and
// with expected values worked out by hand. Pits are numbered round the board, 0 to 5 in South's
// row and 6 to 11 in North's, and sowing goes up through them and from 11 back to 0. A column
// counts from the left edge for either side, so turning it into a pit needs side_to_move, which
// has to be set before the question is asked. SetUp resets the record and the settings, so that no
// test depends on another's leftovers.
GameState game_state;
// Local to these tests, so the tested functions cannot read it: its fields are handed over as
// arguments, such as the mode to is_computer_turn.
Settings active_settings;

using Pits = std::array<int32_t, 12>;

// Gives a case its own name in the test output instead of a bare index. GoogleTest wants such
// names unique within an instantiation and made of letters, digits and underscores, so a new case
// must not use a space or a hyphen.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Writes the twelve pits and nothing else: stores, side to move and end state keep what SetUp or
// the test gave them.
void set_pits(const Pits& pits) {
  for (int p = 0; p < 12; ++p) game_state.pits[p] = pits[p];
}

// Copies the pits into an array that EXPECT_EQ can compare as a whole, to show whether a call
// moved any seed.
Pits current_pits() {
  Pits pits;
  for (int p = 0; p < 12; ++p) pits[p] = game_state.pits[p];
  return pits;
}

class GameStateTest : public ::testing::Test {
 protected:
  // Runs before each test and each parameter. The record is global, so without this a resignation
  // or a store count would carry over into the next case.
  void SetUp() override {
    game_state = GameState{};
    active_settings = DEFAULT_SETTINGS;
  }
};

TEST_F(GameStateTest, NewGameSetsUpTheStartingPosition) {
  // Leftovers of a finished game must all go.
  set_pits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  // Stores, cursors, sides and end state all differ from their starting values, so a field that
  // new_game left alone would show up below.
  game_state.stores[side_index(Side::SOUTH)] = 7;
  game_state.stores[side_index(Side::NORTH)] = 9;
  game_state.cursor[side_index(Side::SOUTH)] = 3;
  game_state.cursor[side_index(Side::NORTH)] = 5;
  game_state.side_to_move = Side::NORTH;
  game_state.computer_side = Side::SOUTH;
  game_state.end_state = EndState::SHOWN;
  active_settings.init_stones = 4;

  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);

  int32_t total = 0;
  for (int32_t seeds : game_state.pits) {
    EXPECT_EQ(seeds, 4);
    total += seeds;
  }
  EXPECT_EQ(total, 48);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], 0);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)], 0);
  EXPECT_EQ(game_state.cursor[side_index(Side::SOUTH)], 0);
  EXPECT_EQ(game_state.cursor[side_index(Side::NORTH)], 0);
  EXPECT_EQ(game_state.side_to_move, Side::SOUTH);
  EXPECT_EQ(game_state.computer_side, Side::NORTH);
  EXPECT_EQ(game_state.end_state, EndState::PLAYING);
  // new_game has just given South the move, so the side is changed by hand to ask for North's
  // view, where column 0 is pit 11.
  game_state.side_to_move = Side::NORTH;
  EXPECT_EQ(column_to_pit(game_state, 0), 11);
}

TEST_F(GameStateTest, NewGameUsesTheConfiguredSeeds) {
  active_settings.init_stones = 7;
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  const Pits sevens = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_EQ(current_pits(), sevens);
}

// North's pit numbers fall from left to right, so the same column gives different pits: column 2
// is pit 2 for South and 11 - 2 = 9 for North.
TEST_F(GameStateTest, ColumnsCountFromTheLeftEdgeForBothSides) {
  for (int column = 0; column < 6; ++column) {
    game_state.side_to_move = Side::SOUTH;
    EXPECT_EQ(column_to_pit(game_state, column), column);
    game_state.side_to_move = Side::NORTH;
    EXPECT_EQ(column_to_pit(game_state, column), 11 - column);
  }
}

struct ComputerTurnCase {
  std::string name;
  GameMode game_mode;
  Side computer_side;
  Side side_to_move;
  EndState end_state;
  bool expected;
};

class GameStateComputerTurnTest : public GameStateTest,
                                  public ::testing::WithParamInterface<ComputerTurnCase> {};

TEST_P(GameStateComputerTurnTest, FollowsTheGameMode) {
  const ComputerTurnCase& c = GetParam();
  active_settings.game_mode = c.game_mode;
  game_state.computer_side = c.computer_side;
  game_state.side_to_move = c.side_to_move;
  game_state.end_state = c.end_state;
  EXPECT_EQ(is_computer_turn(game_state, active_settings.game_mode), c.expected);
}

// In a game in progress, two computers have the turn on either side, two humans never give it to
// the computer, and a human against the computer gives it only when side_to_move equals
// computer_side. A mode outside these three, 3 here, gives false. The last three cases would be
// true by mode and sides alone, so their false comes from the end state.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameStateComputerTurnTest,
    ::testing::Values(
        ComputerTurnCase{"HumanVsComputer_ComputerPlaysNorth", GameMode::HUMAN_VS_COMPUTER,
                         Side::NORTH, Side::NORTH, EndState::PLAYING, true},
        ComputerTurnCase{"HumanVsComputer_HumanPlaysSouth", GameMode::HUMAN_VS_COMPUTER,
                         Side::NORTH, Side::SOUTH, EndState::PLAYING, false},
        // A CPU vs CPU game switched to Human vs CPU keeps whatever side computer_side holds.
        ComputerTurnCase{"HumanVsComputer_LeftoverComputerSideSouth", GameMode::HUMAN_VS_COMPUTER,
                         Side::SOUTH, Side::SOUTH, EndState::PLAYING, true},
        ComputerTurnCase{"HumanVsComputer_LeftoverComputerSideSouthNorthToMove",
                         GameMode::HUMAN_VS_COMPUTER, Side::SOUTH, Side::NORTH, EndState::PLAYING,
                         false},
        ComputerTurnCase{"HumanVsHuman_South", GameMode::HUMAN_VS_HUMAN, Side::NORTH, Side::SOUTH,
                         EndState::PLAYING, false},
        ComputerTurnCase{"HumanVsHuman_North", GameMode::HUMAN_VS_HUMAN, Side::NORTH, Side::NORTH,
                         EndState::PLAYING, false},
        ComputerTurnCase{"ComputerVsComputer_South", GameMode::COMPUTER_VS_COMPUTER, Side::NORTH,
                         Side::SOUTH, EndState::PLAYING, true},
        ComputerTurnCase{"ComputerVsComputer_North", GameMode::COMPUTER_VS_COMPUTER, Side::NORTH,
                         Side::NORTH, EndState::PLAYING, true},
        ComputerTurnCase{"UnknownMode", static_cast<GameMode>(3), Side::NORTH, Side::NORTH,
                         EndState::PLAYING, false},
        ComputerTurnCase{"HumanVsComputer_Resigned", GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                         Side::NORTH, EndState::RESIGNED, false},
        ComputerTurnCase{"ComputerVsComputer_Resigned", GameMode::COMPUTER_VS_COMPUTER, Side::NORTH,
                         Side::SOUTH, EndState::RESIGNED, false},
        ComputerTurnCase{"ComputerVsComputer_Counted", GameMode::COMPUTER_VS_COMPUTER, Side::NORTH,
                         Side::NORTH, EndState::SHOWN, false}),
    case_name<ComputerTurnCase>);

TEST_F(GameStateTest, ResignedGameIsNeverTheComputersTurn) {
  new_game(&game_state, active_settings.game_rules, active_settings.init_stones);
  resign_game(&game_state, Side::SOUTH);
  EXPECT_EQ(game_state.end_state, EndState::RESIGNED);
  // Side to move and computer side are kept equal, which in a game in progress would give the
  // computer the turn in two of these three modes. The resignation must outweigh that in all six
  // combinations.
  for (GameMode mode :
       {GameMode::HUMAN_VS_COMPUTER, GameMode::HUMAN_VS_HUMAN, GameMode::COMPUTER_VS_COMPUTER}) {
    active_settings.game_mode = mode;
    for (const Side side : {Side::SOUTH, Side::NORTH}) {
      game_state.side_to_move = side;
      game_state.computer_side = side;
      EXPECT_FALSE(is_computer_turn(game_state, active_settings.game_mode))
          << "mode " << static_cast<int>(mode) << ", side " << side_index(side);
    }
  }
}

// A count already SHOWN must not turn back into RESIGNED, and a second resignation leaves the end
// state as it is.
TEST_F(GameStateTest, ResignOnlyEndsAGameInProgress) {
  game_state.end_state = EndState::SHOWN;
  resign_game(&game_state, Side::SOUTH);
  EXPECT_EQ(game_state.end_state, EndState::SHOWN);
  game_state.end_state = EndState::RESIGNED;
  resign_game(&game_state, Side::SOUTH);
  EXPECT_EQ(game_state.end_state, EndState::RESIGNED);
}

struct ResignCase {
  std::string name;
  GameMode mode;
  Side computer_side;
  Side side_to_move;
  Side resigner;
};

class ResignTest : public GameStateTest, public ::testing::WithParamInterface<ResignCase> {};

// The side that gives up loses, even with the larger store: against the computer that is the
// human, whoever is to move; between two humans or two computers the side to move.
TEST_P(ResignTest, TheResignerLosesWhateverTheCount) {
  const ResignCase& c = GetParam();
  new_game(&game_state, Rules::AWARI, 4);
  // Set after new_game, which puts South on the move and gives the computer North, and so would
  // overwrite the case's values.
  game_state.computer_side = c.computer_side;
  game_state.side_to_move = c.side_to_move;
  // Asked before resigning, because the side that gives up need not be the side to move: in
  // HumanVsComputerOnItsTurn North, the computer, is to move while South resigns.
  const Side resigner = resigning_side(game_state, c.mode);
  EXPECT_EQ(resigner, c.resigner);
  // The stores are weighted against the expected result: with 24 seeds left in each row, the sweep
  // makes 54 against 26, and the resigner must still lose.
  game_state.stores[side_index(resigner)] = 30;
  game_state.stores[side_index(opponent(resigner))] = 2;
  resign_game(&game_state, resigner);
  sweep_remaining_seeds(&game_state);
  EXPECT_EQ(game_winner(game_state), won_by(opponent(resigner)));
  // Confirms that the resigner did end with more seeds, so the win above cannot have come from the
  // count.
  EXPECT_GT(game_state.stores[side_index(resigner)],
            game_state.stores[side_index(opponent(resigner))]);
  // The next game forgets it.
  new_game(&game_state, Rules::AWARI, 4);
  EXPECT_EQ(game_winner(game_state), Winner::DRAW);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ResignTest,
    ::testing::Values(ResignCase{"HumanVsComputerOnItsTurn", GameMode::HUMAN_VS_COMPUTER,
                                 Side::NORTH, Side::NORTH, Side::SOUTH},
                      ResignCase{"HumanVsComputerOnTheirTurn", GameMode::HUMAN_VS_COMPUTER,
                                 Side::NORTH, Side::SOUTH, Side::SOUTH},
                      ResignCase{"HumanNorthVsComputer", GameMode::HUMAN_VS_COMPUTER, Side::SOUTH,
                                 Side::SOUTH, Side::NORTH},
                      ResignCase{"HumansSouthToMove", GameMode::HUMAN_VS_HUMAN, Side::NORTH,
                                 Side::SOUTH, Side::SOUTH},
                      ResignCase{"HumansNorthToMove", GameMode::HUMAN_VS_HUMAN, Side::NORTH,
                                 Side::NORTH, Side::NORTH},
                      ResignCase{"ComputersNorthToMove", GameMode::COMPUTER_VS_COMPUTER,
                                 Side::SOUTH, Side::NORTH, Side::NORTH}),
    case_name<ResignCase>);

struct PlayableCase {
  std::string name;
  Side side_to_move;
  Pits pits;
  int pit;
  bool expected;
};

class GameStatePlayableTest : public GameStateTest,
                              public ::testing::WithParamInterface<PlayableCase> {};

// The pit need not lie in the mover's row for is_pit_playable to answer true. In the last case
// North is to move and asks about pit 4 in South's row; South has a seed, so nothing has to be
// fed. A caller that wants the mover's own pits must choose them itself, for example through
// column_to_pit.
TEST_P(GameStatePlayableTest, DecidesByTheSideToMove) {
  const PlayableCase& c = GetParam();
  game_state.side_to_move = c.side_to_move;
  set_pits(c.pits);
  EXPECT_EQ(is_pit_playable(game_state, c.pit), c.expected);
  EXPECT_EQ(current_pits(), c.pits);  // a question, not a move
}

// When the opponent's row is empty, the last seed has to land in it; passing through is not
// enough. The landing pit is the start plus the seeds, less 12 for each lap. Pit 2 with 4 ends on
// 6 and may be played; pit 5 with 7 sows all of North's row but ends on 12 - 12 = 0 and may not;
// pit 0 with 18 ends on 18 - 12 = 6 and may. While the opponent has seeds this does not apply: in
// OpponentHasSeeds one seed goes just from 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Feeding, GameStatePlayableTest,
    ::testing::Values(
        PlayableCase{"EmptyPit", Side::SOUTH, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 2, false},
        PlayableCase{
            "OpponentHasSeeds", Side::SOUTH, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 2, true},
        PlayableCase{
            "Pit2With4ReachesPit6", Side::SOUTH, {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, true},
        PlayableCase{
            "Pit2With3StopsShort", Side::SOUTH, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, false},
        PlayableCase{"Pit0With12ComesBackHome",
                     Side::SOUTH,
                     {12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     0,
                     false},
        PlayableCase{
            "Pit0With18ReachesPit6", Side::SOUTH, {18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, true},
        PlayableCase{
            "Pit5With1ReachesPit6", Side::SOUTH, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 5, true},
        PlayableCase{"Pit5With7OvershootsNorthRow",
                     Side::SOUTH,
                     {0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0},
                     5,
                     false},
        PlayableCase{"NorthPit11With1ReachesPit0",
                     Side::NORTH,
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                     11,
                     true},
        PlayableCase{"NorthPit6With5StopsShort",
                     Side::NORTH,
                     {0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0},
                     6,
                     false},
        PlayableCase{"NorthPit8With9ReachesPit5",
                     Side::NORTH,
                     {0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0},
                     8,
                     true},
        // The side to move, not the pit's row, says which row must be fed.
        PlayableCase{"NorthToMoveSouthRowEmpty",
                     Side::NORTH,
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
                     11,
                     true},
        PlayableCase{"NorthToMoveSouthRowHasSeeds",
                     Side::NORTH,
                     {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
                     4,
                     true}),
    case_name<PlayableCase>);

// Both conversions depend on side_to_move, so the round trip is made for each side: for North
// column 1 gives pit 10, and pit 10 must give column 1 again.
TEST_F(GameStateTest, PitToColumnUndoesColumnToPit) {
  for (const Side side : {Side::SOUTH, Side::NORTH}) {
    game_state.side_to_move = side;
    for (int column = 0; column < 6; ++column) {
      EXPECT_EQ(pit_to_column(game_state, column_to_pit(game_state, column)), column)
          << "side " << side_index(side);
    }
  }
}

struct FirstPlayableCase {
  std::string name;
  Side side_to_move;
  Pits pits;
  // The search starts here and tries this column first, so a playable one is returned unchanged.
  int from_column;
  int expected_column;  // -1: none
  int expected_pit;     // under that column; its column again through pit_to_column
};

class GameStateFirstPlayableTest : public GameStateTest,
                                   public ::testing::WithParamInterface<FirstPlayableCase> {};

// The column a refused choice walks on to: the first one onwards, round the row, the rules accept.
TEST_P(GameStateFirstPlayableTest, WalksOnToTheFirstColumnTheRulesAccept) {
  const FirstPlayableCase& c = GetParam();
  game_state.side_to_move = c.side_to_move;
  set_pits(c.pits);
  EXPECT_EQ(first_playable_column(game_state, c.from_column), c.expected_column);
  // With no column found there is no pit to compare, and -1 must not be passed on as if it were a
  // column.
  if (c.expected_column >= 0) {
    EXPECT_EQ(column_to_pit(game_state, c.expected_column), c.expected_pit);
    EXPECT_EQ(pit_to_column(game_state, c.expected_pit), c.expected_column);
  }
  EXPECT_EQ(current_pits(), c.pits);
}

// The walk goes from column 5 on to column 0 and judges each column by the full rules, not just by
// whether it is empty. In NorthWrapsToTheFeedingPit column 5 is pit 6, whose 2 seeds stop at 8 and
// leave South's row unfed; column 0 is pit 11, whose single seed reaches pit 0, so the answer is
// 0. In OnlyAMoveThatFeeds columns 0 and 1 hold seeds that end in South's own row, and the walk
// goes on to 5. A full round without a hit gives -1, whether the row is empty or no move feeds.
INSTANTIATE_TEST_SUITE_P(
    Columns, GameStateFirstPlayableTest,
    ::testing::Values(
        FirstPlayableCase{
            "PlayableColumnItself", Side::SOUTH, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 2, 2, 2},
        FirstPlayableCase{
            "EmptyPitsSkipped", Side::SOUTH, {0, 0, 0, 3, 0, 0, 1, 1, 1, 1, 1, 1}, 1, 3, 3},
        FirstPlayableCase{
            "WrapsPastTheRowsEnd", Side::SOUTH, {2, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 4, 0, 0},
        FirstPlayableCase{
            "OnlyAMoveThatFeeds", Side::SOUTH, {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0, 5, 5},
        FirstPlayableCase{
            "NorthCountsFromTheLeft", Side::NORTH, {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, 0, 2, 9},
        FirstPlayableCase{"NorthWrapsToTheFeedingPit",
                          Side::NORTH,
                          {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1},
                          5,
                          0,
                          11},
        FirstPlayableCase{
            "NoMoveFeedsTheOpponent", Side::SOUTH, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, -1, -1},
        FirstPlayableCase{
            "NoSeedsInTheRow", Side::NORTH, {3, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 0, -1, -1}),
    case_name<FirstPlayableCase>);

struct RefusalCase {
  std::string name;
  Side side_to_move;
  Pits pits;
  int pit;
  MoveRefusal expected;
};

class GameStateRefusalTest : public GameStateTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

// What the player is told when a pit may not be played: the reason follows the same rules as
// is_pit_playable, and an empty pit is named as such even when the opponent's row is empty too.
TEST_P(GameStateRefusalTest, NamesTheRuleThatForbidsThePit) {
  const RefusalCase& c = GetParam();
  game_state.side_to_move = c.side_to_move;
  set_pits(c.pits);
  EXPECT_EQ(move_refusal(game_state, c.pit), c.expected);
  // Ties the two functions together: a rule changed in one must change in the other, or a pit
  // could be refused without a reason or given a reason while it may be played.
  EXPECT_EQ(is_pit_playable(game_state, c.pit), c.expected == MoveRefusal::ALLOWED);
  EXPECT_EQ(current_pits(), c.pits);
}

// The empty pit has to be ruled out before feeding is considered. In EmptyPitBesideAnEmptyRow pit
// 2 holds nothing and North's row is empty too, and the answer is EMPTY_PIT, not MUST_FEED. For
// North the landing pit decides in the same way: 6 + 5 = 11 stays in its own row, while 8 + 9 =
// 17, less 12, is pit 5 and feeds South.
INSTANTIATE_TEST_SUITE_P(Reasons, GameStateRefusalTest,
                         ::testing::Values(RefusalCase{"Playable",
                                                       Side::SOUTH,
                                                       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                       3,
                                                       MoveRefusal::ALLOWED},
                                           RefusalCase{"EmptyPit",
                                                       Side::SOUTH,
                                                       {4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                       2,
                                                       MoveRefusal::EMPTY_PIT},
                                           RefusalCase{"EmptyPitBesideAnEmptyRow",
                                                       Side::SOUTH,
                                                       {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
                                                       2,
                                                       MoveRefusal::EMPTY_PIT},
                                           RefusalCase{"SeedsThatStopShort",
                                                       Side::SOUTH,
                                                       {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                       2,
                                                       MoveRefusal::MUST_FEED},
                                           RefusalCase{"TwelveComeBackHome",
                                                       Side::SOUTH,
                                                       {12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                       0,
                                                       MoveRefusal::MUST_FEED},
                                           RefusalCase{"NorthStopsShort",
                                                       Side::NORTH,
                                                       {0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0},
                                                       6,
                                                       MoveRefusal::MUST_FEED},
                                           RefusalCase{"NorthFeedsSouth",
                                                       Side::NORTH,
                                                       {0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0},
                                                       8,
                                                       MoveRefusal::ALLOWED}),
                         case_name<RefusalCase>);

struct GameOverCase {
  std::string name;
  Side side_to_move;
  EndState end_state;
  Pits pits;
  bool expected;
};

class GameStateOverTest : public GameStateTest,
                          public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameStateOverTest, NeedsAPlayablePit) {
  const GameOverCase& c = GetParam();
  game_state.side_to_move = c.side_to_move;
  game_state.end_state = c.end_state;
  set_pits(c.pits);
  EXPECT_EQ(is_game_over(game_state), c.expected);
}

// A game in progress is over once the side to move has no playable pit, even with seeds on the
// board: in NorthRowEmpty South still holds 8, and in NoMoveFeedsTheOpponent South's two seeds
// would end on 1 and 2, short of North's empty row. One playable pit keeps the game going, even in
// the last column, which is pit 5 for South and pit 6 for North. The last two cases have full
// rows, so only the end state can make them over.
INSTANTIATE_TEST_SUITE_P(Positions, GameStateOverTest,
                         ::testing::Values(GameOverCase{"StartingPosition",
                                                        Side::SOUTH,
                                                        EndState::PLAYING,
                                                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                        false},
                                           GameOverCase{"SouthRowEmpty",
                                                        Side::SOUTH,
                                                        EndState::PLAYING,
                                                        {0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2, 5},
                                                        true},
                                           GameOverCase{"NorthRowEmpty",
                                                        Side::NORTH,
                                                        EndState::PLAYING,
                                                        {1, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0},
                                                        true},
                                           GameOverCase{"NoMoveFeedsTheOpponent",
                                                        Side::SOUTH,
                                                        EndState::PLAYING,
                                                        {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                        true},
                                           GameOverCase{"OnlyTheLastColumnFeeds",
                                                        Side::SOUTH,
                                                        EndState::PLAYING,
                                                        {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
                                                        false},
                                           GameOverCase{"NorthOnlyPit6Plays",
                                                        Side::NORTH,
                                                        EndState::PLAYING,
                                                        {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
                                                        false},
                                           GameOverCase{"Resigned",
                                                        Side::SOUTH,
                                                        EndState::RESIGNED,
                                                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                        true},
                                           GameOverCase{"Counted",
                                                        Side::NORTH,
                                                        EndState::SHOWN,
                                                        {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                        true}),
                         case_name<GameOverCase>);

struct SweepCase {
  std::string name;
  Pits pits;
  int32_t south_store_gain;
  int32_t north_store_gain;
};

class GameStateSweepTest : public GameStateTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(GameStateSweepTest, CountsTheSeedsLeftAndLeavesThemShowing) {
  const SweepCase& c = GetParam();
  set_pits(c.pits);
  // Unequal stores that are not zero show that the sweep adds to what is there instead of
  // replacing it, and that the two gains are not swapped.
  game_state.stores[side_index(Side::SOUTH)] = 20;
  game_state.stores[side_index(Side::NORTH)] = 10;
  sweep_remaining_seeds(&game_state);
  EXPECT_EQ(game_state.stores[side_index(Side::SOUTH)], 20 + c.south_store_gain);
  EXPECT_EQ(game_state.stores[side_index(Side::NORTH)], 10 + c.north_store_gain);
  // The pits keep their seeds after the count, so code that adds up pits and stores after a sweep
  // would count those seeds twice.
  EXPECT_EQ(current_pits(), c.pits);
}

// With seeds in both rows each side gets its own: 1 + 2 + 3 = 6 for South and 4 + 5 = 9 for North.
// When only one row holds seeds, they go to the side whose row is empty: North's 4 + 1 + 2 = 7 to
// South, or South's 3 + 5 = 8 to North. An empty board changes neither store.
INSTANTIATE_TEST_SUITE_P(
    FinalCount, GameStateSweepTest,
    ::testing::Values(
        SweepCase{"BothRowsOwnSeeds", {1, 0, 2, 0, 0, 3, 4, 0, 0, 0, 0, 5}, 6, 9},
        SweepCase{"OnlyNorthRowGoesToSouth", {0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 0, 2}, 7, 0},
        SweepCase{"OnlySouthRowGoesToNorth", {0, 3, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}, 0, 8},
        SweepCase{"NothingLeft", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0}),
    case_name<SweepCase>);

}  // namespace
