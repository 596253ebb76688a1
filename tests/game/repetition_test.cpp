// The Awari end of an endless game: a position shown for the third time with the same side to
// move ends it, each side taking its own row; a capture starts the count afresh; Bantoro keeps no
// count at all.
#include "game/repetition.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "game/game_state.h"
#include "game/sowing.h"

namespace {

using Pits = std::array<int32_t, 12>;

// One seed in each row, each side's only move: the seeds chase each other round the board and
// the position comes back every twelve moves.
constexpr Pits TWO_SEEDS_CHASING = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

struct RepetitionCase {
  const char* name;
  Rules rules;
  Pits pits;
  int moves;  // each the first pit the side to move may play
  int expected_earlier_showings;
  bool expected_ended;
};

GameState start_position(const RepetitionCase& c) {
  GameState game{};
  new_game(&game, c.rules, 4);
  for (int pit = 0; pit < BOARD_PITS; ++pit) game.pits[pit] = c.pits[pit];
  return game;
}

// Plays up to `moves` moves, each the first the side to move may play; stops at the end.
void play_first_moves(GameState* game, int moves) {
  for (int move = 0; move < moves && !is_game_over(*game); ++move) {
    const int column = first_playable_column(*game, 0);
    ASSERT_GE(column, 0);
    ASSERT_TRUE(play_move(game, column_to_pit(*game, column), nullptr, nullptr));
  }
}

class RepetitionTest : public ::testing::TestWithParam<RepetitionCase> {};

TEST_P(RepetitionTest, EndsAtTheThirdShowingOnly) {
  const RepetitionCase& c = GetParam();
  GameState game = start_position(c);
  play_first_moves(&game, c.moves);
  EXPECT_EQ(count_earlier_showings(game), c.expected_earlier_showings);
  EXPECT_EQ(game.ended_by_repetition != 0, c.expected_ended);
  EXPECT_EQ(game.end_state == EndState::REPEATED, c.expected_ended);
  if (c.expected_ended) {
    EXPECT_TRUE(is_game_over(game));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RepetitionTest,
    ::testing::Values(
        RepetitionCase{"FirstShowing", Rules::AWARI, TWO_SEEDS_CHASING, 11, 0, false},
        RepetitionCase{"SecondShowingGoesOn", Rules::AWARI, TWO_SEEDS_CHASING, 12, 1, false},
        RepetitionCase{"BetweenSecondAndThird", Rules::AWARI, TWO_SEEDS_CHASING, 23, 1, false},
        RepetitionCase{"ThirdShowingEnds", Rules::AWARI, TWO_SEEDS_CHASING, 24, 2, true},
        // Nothing is played once the game has ended.
        RepetitionCase{"NoMoveAfterTheEnd", Rules::AWARI, TWO_SEEDS_CHASING, 40, 2, true},
        // Under Bantoro the same seeds drop into the stores: no count, and the game ends as ever,
        // when a side has nothing to play.
        RepetitionCase{"BantoroNever", Rules::BANTORO, TWO_SEEDS_CHASING, 200, 0, false}),
    [](const ::testing::TestParamInfo<RepetitionCase>& info) {
      return std::string(info.param.name);
    });

// The positions before a capture held more seeds: the count starts again from the capture.
TEST(RepetitionRecord, CaptureForgetsTheMovesBeforeIt) {
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  for (int pit = 0; pit < BOARD_PITS; ++pit) game.pits[pit] = TWO_SEEDS_CHASING[pit];
  play_first_moves(&game, 12);
  ASSERT_EQ(game.quiet_move_count, 12);
  // South's first pit gets six seeds, whose last makes North's first pit hold two: taken.
  game.pits[0] = 6;
  ASSERT_TRUE(play_move(&game, 0, nullptr, nullptr));
  ASSERT_EQ(game.stores[side_index(Side::SOUTH)], 2);
  EXPECT_EQ(game.quiet_move_count, 0);
  EXPECT_EQ(count_earlier_showings(game), 0);
}

// The count is part of the position: replaying the same moves from the start gives the same
// record, and a position taken back (the history keeps whole positions) keeps its own.
TEST(RepetitionRecord, ReplayedMovesGiveTheSameRecord) {
  GameState first{};
  new_game(&first, Rules::AWARI, 4);
  for (int pit = 0; pit < BOARD_PITS; ++pit) first.pits[pit] = TWO_SEEDS_CHASING[pit];
  GameState replay = first;
  play_first_moves(&first, 17);
  play_first_moves(&replay, 17);
  EXPECT_EQ(first.quiet_move_count, 17);
  EXPECT_EQ(
      std::memcmp(first.quiet_move_pits, replay.quiet_move_pits, sizeof first.quiet_move_pits), 0);
  EXPECT_EQ(count_earlier_showings(first), count_earlier_showings(replay));
}

// The final count after a repetition: each side takes its own row, even a side whose opponent's
// row is empty.
TEST(RepetitionRecord, EachSideTakesItsOwnRow) {
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  for (int pit = 0; pit < BOARD_PITS; ++pit) game.pits[pit] = TWO_SEEDS_CHASING[pit];
  play_first_moves(&game, 24);
  ASSERT_TRUE(game.ended_by_repetition);
  sweep_remaining_seeds(&game);
  EXPECT_EQ(game.stores[side_index(Side::SOUTH)], 1);
  EXPECT_EQ(game.stores[side_index(Side::NORTH)], 1);
  GameState lopsided{};
  new_game(&lopsided, Rules::AWARI, 4);
  for (int32_t& pit : lopsided.pits) pit = 0;
  lopsided.pits[2] = 3;
  lopsided.ended_by_repetition = 1;
  sweep_remaining_seeds(&lopsided);
  EXPECT_EQ(lopsided.stores[side_index(Side::SOUTH)], 3);
  EXPECT_EQ(lopsided.stores[side_index(Side::NORTH)], 0);
}

}  // namespace
