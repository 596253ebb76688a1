// What a move leaves for the board to mark (the pit taken up, the place of its last seed) and
// who won a counted game.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/game_state.h"
#include "game/sowing.h"

namespace {

// One row drives both LastMove tests: the first checks the marks that the move leaves, the second
// whether the same move earns an extra turn. `column` counts from the left edge of the screen, as
// the cursor does, so it equals the pit number for South, while North's column 0 is pit 11 and its
// column 3 is pit 8.
struct LastMoveCase {
  const char* name;
  Rules rules;
  Side side;
  int column;
  std::array<int32_t, 12> pits;
  int expected_pit;
  // A pit number from 0 to 11, or STORE_PLACE plus the side's index when the last seed falls into
  // a store.
  int expected_last_seed;
};

class LastMove : public ::testing::TestWithParam<LastMoveCase> {};

TEST_P(LastMove, IsKeptForTheBoardToMark) {
  const LastMoveCase& c = GetParam();
  GameState game{};
  new_game(&game, c.rules, 4);
  // The case's pits replace the four seeds apiece that new_game dealt, so they must be written
  // after that call.
  for (int pit = 0; pit < 12; ++pit) game.pits[pit] = c.pits[pit];
  game.side_to_move = c.side;
  game.cursor[side_index(c.side)] = c.column;
  // play_move takes a pit, not a column, and the translation depends on the side to move, so side
  // and cursor have to be set first. The assertion ends the test on a refused move, before its
  // marks are read.
  ASSERT_TRUE(play_move(&game, column_to_pit(game, game.cursor[side_index(game.side_to_move)]),
                        nullptr, nullptr));
  EXPECT_EQ(game.has_last_move, 1);
  EXPECT_EQ(game.last_move_pit, c.expected_pit);
  EXPECT_EQ(game.last_seed_place, c.expected_last_seed);
}

// In the Awari North case four seeds from pit 11 fall into 0, 1, 2 and 3, so the mark is 3. Under
// Bantoro South's four seeds from pit 2 reach 3, 4, 5 and the store, but from pit 4 they go to 5,
// the store, 6 and 7: passing through the store does not mark it.
INSTANTIATE_TEST_SUITE_P(
    Moves, LastMove,
    ::testing::Values(LastMoveCase{"AwariIntoOwnRow",
                                   Rules::AWARI,
                                   Side::SOUTH,
                                   0,
                                   {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                   0,
                                   4},
                      LastMoveCase{"AwariNorthIntoSouthsRow",
                                   Rules::AWARI,
                                   Side::NORTH,
                                   0,
                                   {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                   11,
                                   3},
                      // The last seed captures, and its pit stays marked though it is now empty.
                      LastMoveCase{"AwariCaptureKeepsTheMark",
                                   Rules::AWARI,
                                   Side::SOUTH,
                                   5,
                                   {4, 4, 4, 4, 4, 1, 1, 4, 4, 4, 4, 4},
                                   5,
                                   6},
                      // Twelve seeds skip the pit they came from.
                      LastMoveCase{"AwariLapSkipsItsOrigin",
                                   Rules::AWARI,
                                   Side::SOUTH,
                                   0,
                                   {12, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
                                   0,
                                   1},
                      LastMoveCase{"BantoroIntoTheStore",
                                   Rules::BANTORO,
                                   Side::SOUTH,
                                   2,
                                   {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                   2,
                                   STORE_PLACE + side_index(Side::SOUTH)},
                      LastMoveCase{"BantoroNorthIntoItsStore",
                                   Rules::BANTORO,
                                   Side::NORTH,
                                   3,
                                   {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                   8,
                                   STORE_PLACE + side_index(Side::NORTH)},
                      LastMoveCase{"BantoroPastTheStore",
                                   Rules::BANTORO,
                                   Side::SOUTH,
                                   4,
                                   {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                   4,
                                   7}),
    [](const ::testing::TestParamInfo<LastMoveCase>& info) {
      // googletest accepts only letters, digits and underscores here, and the names must be unique
      // within the suite.
      return std::string(info.param.name);
    });

// The board says "Extra turn" exactly when the last seed fell into the mover's own store.
TEST_P(LastMove, EarnsAnExtraTurnOnlyInItsOwnStore) {
  const LastMoveCase& c = GetParam();
  GameState game{};
  new_game(&game, c.rules, 4);
  // A fresh game has no last move, so the side to move first must not be told it has an extra
  // turn.
  EXPECT_FALSE(is_extra_turn(game));
  for (int pit = 0; pit < 12; ++pit) game.pits[pit] = c.pits[pit];
  game.side_to_move = c.side;
  ASSERT_TRUE(play_move(&game, column_to_pit(game, c.column), nullptr, nullptr));
  // A store place alone is not enough: it has to carry the mover's own index. The Awari cases all
  // come out false, as that sowing leaves the stores out.
  const bool into_own_store = c.expected_last_seed == STORE_PLACE + side_index(c.side);
  EXPECT_EQ(is_extra_turn(game), into_own_store);
  // The flag and the turn must agree: the mover stays on after a seed in its own store and hands
  // over otherwise, even after a capture.
  EXPECT_EQ(game.side_to_move == c.side, into_own_store);
  // Once the game is over nobody moves again.
  game.end_state = EndState::SHOWN;
  EXPECT_FALSE(is_extra_turn(game));
}

// The first move marks pit 0 and, with four seeds, last place 4. North's refused move must leave
// both values as they were.
TEST(LastMoveMarks, RefusedMoveKeepsTheMarksOfTheMoveBefore) {
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  ASSERT_TRUE(play_move(&game, column_to_pit(game, game.cursor[side_index(game.side_to_move)]),
                        nullptr,
                        nullptr));           // South's pit 0
  game.pits[11] = 0;                         // North's column 0 is empty: a refused move
  // Copied after the pit is emptied, so the copy differs from the played position by nothing but
  // what the refused move might do.
  const GameState before = game;
  EXPECT_FALSE(play_move(&game, column_to_pit(game, game.cursor[side_index(game.side_to_move)]),
                         nullptr, nullptr));
  EXPECT_EQ(game.last_move_pit, before.last_move_pit);
  EXPECT_EQ(game.last_seed_place, before.last_seed_place);
}

TEST(LastMoveMarks, TheAnimationShowsNoMarkOfTheMoveBefore) {
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  ASSERT_TRUE(play_move(&game, column_to_pit(game, game.cursor[side_index(game.side_to_move)]),
                        nullptr, nullptr));
  int marked_steps = 0;
  // North's four seeds from pit 11 report the board while they are being sown. The callback adds
  // up has_last_move through the context pointer, so a single step still carrying South's mark
  // would make the sum nonzero.
  play_move(
      &game, column_to_pit(game, game.cursor[side_index(game.side_to_move)]),
      [](const GameState& step, void* count) { *static_cast<int*>(count) += step.has_last_move; },
      &marked_steps);
  EXPECT_EQ(marked_steps, 0);
  EXPECT_EQ(game.has_last_move, 1);
}

TEST(LastMoveMarks, NewGameHasNoMarksAndANewNumber) {
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  // A move is played first so that there is a mark for the second new_game to clear.
  play_move(&game, column_to_pit(game, game.cursor[side_index(game.side_to_move)]), nullptr,
            nullptr);
  const int32_t number = game.game_number;
  // The same GameState is passed again because the new number is counted on from the one it
  // already holds.
  new_game(&game, Rules::AWARI, 5);
  EXPECT_EQ(game.has_last_move, 0);
  EXPECT_EQ(game.game_number, number + 1);
}

struct WinnerCase {
  const char* name;
  int32_t south;
  int32_t north;
  ::Winner expected;
};

// Inside this namespace the fixture hides the enum of the same name, which is why the enum is
// written ::Winner throughout.
class Winner : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(Winner, IsTheSideWithTheFullerStore) {
  GameState game{};
  // Just the stores are filled in; no game is set up, since the winner depends on the two counts
  // alone.
  game.stores[side_index(Side::SOUTH)] = GetParam().south;
  game.stores[side_index(Side::NORTH)] = GetParam().north;
  EXPECT_EQ(game_winner(game), GetParam().expected);
}

// The totals differ from case to case (48, 96 and 49), and one seed more is enough to win.
INSTANTIATE_TEST_SUITE_P(Stores, Winner,
                         ::testing::Values(WinnerCase{"South", 26, 22, ::Winner::SOUTH},
                                           WinnerCase{"North", 0, 96, ::Winner::NORTH},
                                           WinnerCase{"ByOne", 24, 25, ::Winner::NORTH},
                                           WinnerCase{"Draw", 24, 24, ::Winner::DRAW}),
                         [](const ::testing::TestParamInfo<WinnerCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
