// One game at a time in a player's folder: a second game started there would take the first
// one's temporary files for an interrupted save's, and write over and remove its logs.
#pragma once

#include "storage/storage.h"

// Takes the lock of the storage's player folder (installed: of each folder the player's files
// lie in, the settings', the logs' and the screenshots' too) for the rest of the process. The lock
// belongs to an open descriptor of the folder that is never closed, so the system drops it when the
// game ends, however it ends (a kill, a crash), and it is not handed to the console's menu. True
// when this game has the folder: the lock was taken, or the folder takes no locks (nothing is then
// refused). False when another game holds any of them.
bool lock_player_folder(const Storage& storage);
