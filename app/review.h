// The review of a game's moves, back and forth with L and R (Left and Right on the desktop):
// from the end of a game, the game just played; from the menu's "Last game", the last game on
// record. Each position shows as it was, board, counts and last-move marks; leaving returns to
// the screen the review was opened from. And the tally's page, opened from the menu.
#pragma once

#include <cstdint>

struct Session;
struct GameRecord;

// "South wins 25-23", "Draw 24-24", "North resigned: South wins 30-18" for a game that ended
// with the stores `stores` (South's, then North's).
void format_result_line(int winner, bool has_resigned, int32_t resigned_side, const int32_t* stores,
                        char* text, int size);
// Steps through the moves of `record` until the player leaves.
void review_record(Session& session, const GameRecord& record);
// The review of the game whose end is on the screen; the end shows again afterwards.
void review_finished_game(Session& session);
// The menu's pages: MENU_ITEM_REVIEW (the last game on record) and MENU_ITEM_TALLY; `session`
// is the Session.
void open_menu_page(void* session, int32_t item);
