// The one way a file the game keeps for the player (bantoro.sav, tally.txt) is taken up at
// start-up: read whole when it is a regular file of a sane size, handed to its reader, and set
// aside under the name with ".bad" added when the reader finds it damaged, so the player can
// look at it while the game starts afresh. A second damaged file never takes the first one's
// place: it becomes ".bad.1", then ".bad.2", up to KEPT_DAMAGED_COPIES copies, past which the
// oldest copy gives way.
#pragma once

#include <cstddef>

constexpr int KEPT_DAMAGED_COPIES = 8;

// What became of the file.
enum class KeptLoad {
  MISSING,    // nothing under the name: the game starts without it
  LOADED,     // read, and its reader took it
  SET_ASIDE,  // damaged: renamed with ".bad" added (or ".bad.N", the first free one)
  REFUSED,    // not a file the game may read or replace (a folder, a pipe, a device, or a
              // damaged file no name could be had for): left alone, and not written this run
};

// Takes the file's text; false when it is damaged.
using TakeKeptText = bool (*)(const char* text, size_t length, void* context);

// Removes what an interrupted save left beside `path`, then reads the file at `path` (at most
// `max_bytes`; a larger one is damaged) and hands it to `take` with `context`.
KeptLoad load_or_set_aside(const char* path, size_t max_bytes, TakeKeptText take, void* context);
