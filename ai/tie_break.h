// The computer's one draw of chance: between two root moves of equal value. Kept in one place
// so that every search draws from the C library's generator alike, and a game replayed from the
// same srand() seed chooses the same moves.
#pragma once

// Whether the later of two equally good moves takes over: one rand() call, true when it is odd.
bool draw_tie_break();
