// The review of a game's moves: from the end of a game, the game just played; from the menu's
// "Last game", the last game on record; and the menu's page of the tally. Leaving returns to the
// screen the review was opened from. The screens themselves are screens/review.h's.
#pragma once

#include <cstdint>

class Screen;
struct Session;
struct GameRecord;

// Steps through the moves of `record` until the player leaves.
void review_record(Session& session, const GameRecord& record);
// The review of the game whose end is on the screen; the end shows again afterwards.
void review_finished_game(Session& session);
// The menu's pages, ready to open over it: MENU_ITEM_REVIEW (the last game on record) and
// MENU_ITEM_TALLY; `session` is the Session.
Screen* open_menu_page(void* session, int32_t item);
