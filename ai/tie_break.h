// The computer's one draw of chance: between two root moves of equal value. Kept in one place
// so that every search draws from the C library's generator alike, and a game replayed from the
// same srand() seed chooses the same moves.
#pragma once

// How the root settles a tie between two equally good moves: true when the later one takes over.
using TieBreak = bool (*)();

// The computer's own: one rand() call, true when it is odd.
bool draw_tie_break();
// Without chance, for a hint: the earlier move stays, and the generator is left where it was, so
// that a hint never changes the moves the computer will make.
bool keep_earlier_of_ties();
