// What the player may ask for on their own turn besides a move: undo (L), redo (R), a hint (Y)
// and an analysis (A). None of them does anything while it is the computer's turn.
#pragma once

struct Session;

// Takes back moves to the last position where a human was to move; true when done.
bool request_undo(Session& session);
// Plays again what undo took back, up to the next position where a human is to move; true when
// done.
bool request_redo(Session& session);
// Moves the cursor to the pit the computer would play at the current level and marks it until the
// next input, without playing it; true when done (not after the end of the game).
bool request_hint(Session& session);
// Shows beside every pit the side to move may play the value the computer gives it at the current
// level, until the next input (undo and redo show the new position's); true when done (not after
// the end of the game, nor on the computer's turn).
bool request_analysis(Session& session);
