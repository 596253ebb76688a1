// The Awari rule that ends an endless game: the same position with the same side to move for the
// third time ends it, and each side takes the seeds of its own row. Bantoro needs none (its
// sowing into the stores always ends), so its games keep no record.
#pragma once

#include <cstdint>

#include "game/game_state.h"

// How many times the position of `game` (pits and side to move) stood on the board before, over
// the moves kept since the last capture.
int count_earlier_showings(const GameState& game);
// Called by play_move after each move: under Awari keeps the move (`seeds` taken up from `pit`),
// or forgets them all when it captured, and ends the game when its position stands for the
// third time. Under Bantoro nothing is kept.
void note_move_for_repetition(GameState* game, int pit, int32_t seeds, bool captured);
