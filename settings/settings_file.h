// Writing the settings file so that the player keeps what they had: the new text reaches the
// file the name stands for (through symbolic links), the file keeps its owner, group, mode and
// hard links, and no interruption leaves it truncated or empty.
#pragma once

#include <cstddef>

// The pattern of the temporary files a save makes beside the settings file.
constexpr const char* SETTINGS_TEMP_PATTERN = "bantoro.cfg.XXXXXX";

// Replaces the content of the file `path` names with `text`; 0 when every byte reached the medium,
// 1 when the old content is left as it was.
//  1. Symbolic links are followed to the file they name, which is created when missing.
//  2. A file with other hard links, or one whose folder refuses a temporary file, is written in
//     place: its old content is read first, and a write that fails is undone from it.
//  3. Otherwise the text goes to a temporary file beside it, given the old file's owner, group
//     and mode where the process may set them, and renamed over it once complete.
int write_settings_text(const char* path, const char* text, size_t length);
// Removes the temporary files an interrupted save left beside `path` (in its folder and in the
// folder of the file it links to): only regular files named by SETTINGS_TEMP_PATTERN.
void remove_interrupted_saves(const char* path);
// For tests: called once the new content is complete and before it becomes the file, the moment
// an interruption would hurt most. Null (the default) does nothing.
void set_settings_write_pause(void (*pause)());
