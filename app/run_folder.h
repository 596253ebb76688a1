// Where the game runs: the folder that holds its files, which is where its logs, its settings
// file and its screenshots go too.
#pragma once

#include <cstddef>

#include "storage/storage.h"

// Stays in the working folder when it holds the board's pictures (in the data folder of
// `storage`, which is relative to it); else moves to
// `executable_folder` (may be null) when that one holds them all. A working folder that holds
// some of them is the game's own with a picture lost: the game stays and reports it when it
// first draws the board, as it always has. Returns true when the game is to run, else false with
// a one-line message (ending in a line feed) in `message` naming the missing file (in the
// executable's folder when that holds any of them) and the folder the game was started from;
// the working folder is then left as it was.
bool enter_run_folder(const Storage& storage, const char* executable_folder, char* message,
                      size_t size);
