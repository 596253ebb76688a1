// New files told apart by a number, as the screenshots are: each takes the lowest number, from
// the caller's counter on, whose name is free, and is created exclusively, so that no earlier
// file (of this run, an earlier one, or another program) is ever opened or written over.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>

#include "storage/storage.h"

// Names file `number` of a series, as screenshot_path does.
using NumberedPath = bool (*)(const Storage& storage, int32_t number, char* out, size_t size);

// A file of a series that create_numbered_file has just made, open for writing.
struct NumberedFile {
  FILE* stream;
  int32_t number;
  char path[STORAGE_PATH_SIZE];
  // The file this creation made, so that only it is ever removed; unknown when fstat failed.
  bool is_known;
  dev_t device;
  ino_t inode;
};

// The lowest number from *next_number on whose name is free. A taken number belongs to an
// earlier file, so *next_number moves past it for good; a name that cannot be looked at (no
// folder, say) counts as free, and the creation then tells.
int32_t next_free_number(const Storage& storage, NumberedPath name, int32_t* next_number);
// Creates the file of the lowest free number. A name that another program takes between the look
// and the creation is refused by the exclusive creation, and the next number is tried. False
// when no file could be made; *next_number then keeps the first free number.
bool create_numbered_file(const Storage& storage, NumberedPath name, int32_t* next_number,
                          NumberedFile* file);
// Closes a file that create_numbered_file made, once the caller has written it (`written`: every
// write was taken). True when the file is kept: every byte was flushed and the close went well,
// and its number is then used up (*next_number moves past it). Otherwise the incomplete file is
// removed, but only if its name still leads to the file this creation made (whatever has taken
// the name since stays), and the number stays free for the next try.
bool close_numbered_file(NumberedFile* file, bool written, int32_t* next_number);
