// The undo history past its length: the oldest positions go, the rest undo and redo in order
// across the place where the ring wraps.
#include "records/history.h"

#include <gtest/gtest.h>

namespace {

// A history of `moves` moves from positions told apart by South's store, South always to move
// (a human's turn in every mode).
void play_numbered_moves(MoveHistory* history, GameState* game, int moves) {
  clear_history(history);
  *game = GameState{};
  for (int move = 0; move < moves; ++move) {
    game->stores[side_index(Side::SOUTH)] = move;
    record_move(history, *game, move % ROW_PITS);
  }
  game->stores[side_index(Side::SOUTH)] = moves;
}

TEST(MoveHistory, KeepsTheLatestMovesWhenFull) {
  static MoveHistory history;
  GameState game;
  play_numbered_moves(&history, &game, HISTORY_LENGTH + 10);
  EXPECT_EQ(history.undo_count, HISTORY_LENGTH);
  EXPECT_EQ(undo_position(history, 0).stores[side_index(Side::SOUTH)], 10);
  EXPECT_EQ(undo_position(history, HISTORY_LENGTH - 1).stores[side_index(Side::SOUTH)],
            HISTORY_LENGTH + 9);
}

TEST(MoveHistory, UndoesAndRedoesInOrderAcrossTheWrap) {
  static MoveHistory history;
  GameState game;
  const int moves = 2 * HISTORY_LENGTH + 37;
  play_numbered_moves(&history, &game, moves);
  // Back over every kept position, newest first, down to the oldest one kept.
  for (int expected = moves - 1; expected >= moves - HISTORY_LENGTH; --expected) {
    ASSERT_TRUE(undo_one_move(&history, &game));
    ASSERT_EQ(game.stores[side_index(Side::SOUTH)], expected);
  }
  EXPECT_FALSE(undo_one_move(&history, &game));
  // And forward again to where the game stood.
  for (int expected = moves - HISTORY_LENGTH + 1; expected <= moves; ++expected) {
    ASSERT_TRUE(redo_moves(&history, &game, GameMode::HUMAN_VS_HUMAN));
    ASSERT_EQ(game.stores[side_index(Side::SOUTH)], expected);
  }
  EXPECT_FALSE(redo_moves(&history, &game, GameMode::HUMAN_VS_HUMAN));
  // A new move after some undos keeps the ring in order.
  ASSERT_TRUE(undo_one_move(&history, &game));
  game.stores[side_index(Side::SOUTH)] = 1000;
  record_move(&history, game, 0);
  EXPECT_EQ(undo_position(history, HISTORY_LENGTH - 1).stores[side_index(Side::SOUTH)], 1000);
  EXPECT_EQ(undo_position(history, HISTORY_LENGTH - 2).stores[side_index(Side::SOUTH)], moves - 2);
  EXPECT_EQ(history.redo_count, 0);
}

}  // namespace
