// The moves of the game being played, kept for undo and redo: the position before each move
// played, and the positions undone since the last move. Positions are whole GameStates, cursor
// and last-move marks included, so an undo shows exactly the screen shown before the move.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/record_notation.h"

// Enough for any game a player would take back; past it the oldest moves are forgotten.
constexpr int HISTORY_LENGTH = 256;

struct MoveHistory {
  // A ring: the oldest kept position at `undo_oldest`, the newest `undo_count - 1` places on,
  // so a move past the 256th forgets the oldest without moving the others.
  GameState undo[HISTORY_LENGTH];
  int32_t undo_oldest;
  int32_t undo_count;
  // A stack, the next position to redo last. It never holds more than the undo gave up, so it
  // never runs over.
  GameState redo[HISTORY_LENGTH];
  int32_t redo_count;
  // Every move of the game from its start, for its record and its saved game: the first
  // `moves_played` lead to the position on the board, those up to `moves_known` were undone and
  // can be redone. A game longer than MAX_GAME_MOVES has lost its list (`moves_lost`).
  uint8_t moves[MAX_GAME_MOVES];
  int32_t moves_played;
  int32_t moves_known;
  int32_t moves_lost;
};

void clear_history(MoveHistory* history);
// The `index`-th position kept for undo, 0 the oldest; `index` below undo_count.
const GameState& undo_position(const MoveHistory& history, int32_t index);
// Whether every position kept for undo and redo is of the game of `game_number`.
bool is_history_of_game(const MoveHistory& history, int32_t game_number);
// Positions kept from an earlier game (the menu started a new one) are of no use any more: the
// history is cleared when it holds any.
void forget_other_games(MoveHistory* history, const GameState& game);
// Keeps the position the move `pit` was played from; a new move ends what could be redone.
void record_move(MoveHistory* history, const GameState& before, int pit);
// Takes back moves to the last position where a human was to move under `game_mode`; true when
// done, false when there is none (nothing changes).
bool undo_moves(MoveHistory* history, GameState* game, GameMode game_mode);
// Takes back the last move alone, whoever played it; false when there is none kept.
bool undo_one_move(MoveHistory* history, GameState* game);
// Plays again the moves undone, up to the next position where a human is to move; true when
// done, false when nothing was undone.
bool redo_moves(MoveHistory* history, GameState* game, GameMode game_mode);
