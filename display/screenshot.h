// Numbered PNG screenshots of the screen in the player's screenshot folder
// ("./scr/screenshot_N.png" in the run folder), each a new file: an earlier picture, of this run or
// another, is never written over. The number the next one may take is the caller's, handed in.
#pragma once

#include <cstdint>
#include <cstdio>

struct Storage;

// The number the next screenshot will get: the lowest from *next_number on whose file does not
// exist yet (*next_number moves past the taken ones).
int32_t next_screenshot_number(const Storage& storage, int32_t* next_number);
// Writes the screen to a new file under the next number, told in *number; true on success, when
// the number is used up, and false on failure, when it is kept for the next try. The picture is
// written whole under a temporary name and only then takes its number.
bool save_screenshot(const Storage& storage, int32_t* next_number, int32_t* number);
// Start-up: removes what an interrupted screenshot left in the screenshot folder (its temporary
// file, and an empty screenshot_N.png from an older version of the game), so that no number is
// held by a picture that is not there.
void remove_interrupted_screenshots(const Storage& storage);
// Streams the screen as a PNG into `file`; true when libpng built it and reported no error. The
// caller flushes and closes the file, which tells whether the medium took it all.
bool write_screen_png(FILE* file);
