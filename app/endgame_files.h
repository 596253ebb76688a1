// Where Master's endgame tables come from: the game's data folder, read the first time Master
// plays a rule set.
#pragma once

#include "ai/computer_player.h"
#include "storage/storage.h"

// Points the computer's tables at the data folder of `storage`, which must outlive it.
void give_endgame_tables(ComputerPlayer* computer, const Storage* storage);
// Whether Master has the table of `game_rules` to play by: not found unusable when it was read,
// and, before it is, a readable file of a table's size in the data folder (looked at, not
// read, so the menu costs nothing for it).
bool has_endgame_table(const ComputerPlayer& computer, const Storage& storage, Rules game_rules);
