// Where Master's endgame tables come from: the game's data folder, read the first time Master
// plays a rule set.
#pragma once

#include "ai/computer_player.h"
#include "storage/storage.h"

// Points the computer's tables at the data folder of `storage`, which must outlive it.
void give_endgame_tables(ComputerPlayer* computer, const Storage* storage);
