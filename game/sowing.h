// One move on the live game: taking up a pit, sowing it seed by seed on the screen, the captures
// of the active rule set and the next side to move.
#pragma once

#include <cstdint>

// The pause of one animation frame.
constexpr uint32_t ANIMATION_STEP_US = 300000;

// Plays the pit under the cursor of the side to move; 1 when played, 0 when refused (nothing
// changes and nothing is drawn).
int play_move();
// As play_move, refused also when the game is over.
int play_human_move();
// One frame of a move: the board redrawn and presented, then the pause.
void animation_step();
