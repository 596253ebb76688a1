// The lights on the board itself: the row of the side to move, outlined in its arrow's colour,
// and the pit a hint chose, marked beside its arrow by a mark of its own.
#pragma once

#include "game/game_state.h"

// The hint's mark: a green diamond MARK_SIZE wide on the other side of the arrow from the
// last-move marks, HINT_MARK_OFFSET from the column's left edge.
constexpr int HINT_MARK_OFFSET = -1;

// Outlines the row of the side to move: on the black frame and one pixel outside it, and along
// the line between the rows; the cursor arrow and the marks beside it are left as they are.
// Nothing once the game has ended.
void draw_turn_light(const GameState& game);
// The hint's mark beside `column` of the side to move.
void draw_hint_mark(const GameState& game, int column);
