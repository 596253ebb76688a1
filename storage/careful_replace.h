// Replacing a player's file so that they keep what they had: the new text reaches the file the
// name stands for (through symbolic links), the file keeps its owner, group, mode and hard links,
// and no interruption (a kill, a power cut, a full card) leaves it truncated or empty.
#pragma once

#include <cstddef>

#include "storage/storage.h"

// Replaces the content of the file `path` names with `text`; true when every byte reached the
// medium, false when the old content is left as it was.
//  1. Symbolic links are followed to the file they name, which is created when missing.
//  2. A file with other hard links, or one whose folder refuses a temporary file, is written in
//     place: its old content is read first, and a write that fails is undone from it; where the
//     folder takes a file, the old content is also kept beside it (".bantoro-NAME.in-place")
//     until the new one is whole, so a kill at any byte of the write is undone at the next start.
//  3. Otherwise the text goes to a temporary file beside it, named with the game's prefix after
//     the file the game asked for (".bantoro-bantoro.cfg.XXXXXX", temporary_files.h), given the old
//     file's owner, group and mode where the process may set them, and renamed over it once
//     complete; the folder is then synced.
// `pause` (may be null) is called once the new content is complete, before it becomes the file.
bool replace_file_carefully(const char* path, const char* text, size_t length, ReplacePause pause);
// Removes the temporary files an interrupted replacement of `path` left where it makes them: in
// its folder and in the folder of the file it links to; and puts back the old content an
// interrupted write in place kept beside the file. Only regular files named as
// replace_file_carefully names them are taken: the game's prefix, the file's own name, a dot and
// six letters or digits; a player's "bantoro.cfg.backup" beside either stays.
void remove_interrupted_replacements(const char* path);
