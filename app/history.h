// The moves of the game being played, kept for undo and redo: the position before each move
// played, and the positions undone since the last move. Positions are whole GameStates, cursor
// and last-move marks included, so an undo shows exactly the screen shown before the move.
#pragma once

#include <cstdint>

#include "game/game_state.h"

// Enough for any game a player would take back; past it the oldest moves are forgotten.
constexpr int HISTORY_LENGTH = 256;

struct MoveHistory {
  GameState undo[HISTORY_LENGTH];  // oldest first
  int32_t undo_count;
  GameState redo[HISTORY_LENGTH];  // the next position to redo last
  int32_t redo_count;
};

void clear_history(MoveHistory* history);
// Keeps the position a move is about to be played from; a new move ends what could be redone.
void record_move(MoveHistory* history, const GameState& before);
// Takes back moves to the last position where a human was to move under `game_mode`; true when
// done, false when there is none (nothing changes).
bool undo_moves(MoveHistory* history, GameState* game, int32_t game_mode);
// Plays again the moves undone, up to the next position where a human is to move; true when
// done, false when nothing was undone.
bool redo_moves(MoveHistory* history, GameState* game, int32_t game_mode);
