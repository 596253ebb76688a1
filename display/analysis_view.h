// The analysis on the board: beside each pit the side to move may play, the seeds the computer
// expects it to gain or lose from here on, at the bottom right of the pit's cell, where the round
// pit leaves the corner free, as the count is at the top left.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/board_scene.h"
#include "game/game_state.h"

// A pit's value as its label says it: "+3", "-2" (the font's hyphen as the minus), "=" for none.
void format_move_rating(int32_t value, char* text, size_t size);
// Where a label of `length` glyphs starts, for the side's screen column.
void move_rating_corner(Side side, int column, int length, int* x, int* y);
// The labels of every rated pit of the side to move, each on a dark cell in the colour of its
// sign: green for a gain, red for a loss, white for even. Nothing once the game has ended.
void draw_move_ratings(const GameState& game, const MoveRatings& ratings);
