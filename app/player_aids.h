// What the player may ask for on their own turn besides a move: undo (L), redo (R) and a hint
// (Y). None of them does anything while it is the computer's turn.
#pragma once

// Takes back moves to the last position where a human was to move; 1 when done.
int request_undo();
// Plays again what undo took back, up to the next position where a human is to move; 1 when
// done.
int request_redo();
// Moves the cursor to the pit the computer would play at the current level, without playing
// it; 1 when done (not after the end of the game).
int request_hint();
