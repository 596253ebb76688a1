// New files told apart by a number, as the screenshots are: each takes the lowest number, from
// the caller's counter on, whose name is free, and no earlier file (of this run, an earlier one,
// or another program) is ever opened or written over. A file is written whole under a temporary
// name beside the others and only then given its number, so a kill or a power cut never leaves
// an empty or half-written file under a number.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>

#include "storage/storage.h"

// Names file `number` of a series, as screenshot_path does.
using NumberedPath = bool (*)(const Storage& storage, int32_t number, char* out, size_t size);

// A file of a series that create_numbered_file has just made, open for writing.
struct NumberedFile {
  // The temporary file, open for writing.
  FILE* stream;
  // The number the file is to take and its path: free when the file was made; the number it took
  // once it is closed (a later one when another program took that one meanwhile).
  int32_t number;
  char path[STORAGE_PATH_SIZE];
  // Where the file is written until it is whole (temporary_files.h).
  char temporary[STORAGE_PATH_SIZE];
  // The series, for another number if this one is taken meanwhile.
  const Storage* storage;
  NumberedPath name;
  // The temporary file this creation made, so that only it is ever removed; unknown when fstat
  // failed.
  bool is_known;
  dev_t device;
  ino_t inode;
};

// The lowest number from *next_number on whose name is free. A taken number belongs to an
// earlier file, so *next_number moves past it for good; a name that cannot be looked at (no
// folder, say) counts as free, and the creation then tells.
int32_t next_free_number(const Storage& storage, NumberedPath name, int32_t* next_number);
// Makes the temporary file of the lowest free number; `storage` must outlive the file. A name
// that another program takes between the look and the naming sends it to the next number. False
// when no file could be made; *next_number then keeps the first free number.
bool create_numbered_file(const Storage& storage, NumberedPath name, int32_t* next_number,
                          NumberedFile* file);
// Closes a file that create_numbered_file made, once the caller has written it (`written`: every
// write was taken). When every byte reached the medium (flushed, synced and closed well), the
// storage's replace_pause comes, then the file takes its number without replacing anything (the
// next free one when another program took it meanwhile), and the number is used up: true, and
// *next_number moves past it. Otherwise the temporary file is removed (only if its name still
// leads to the file this creation made) and the number stays free for the next try: false.
bool close_numbered_file(NumberedFile* file, bool written, int32_t* next_number);
// Start-up: removes what an interrupted file of the series left in its folder: the temporary
// files made for any of its names, and an empty file under a number, as an older version of the
// game left when it was cut short (regular files only; every other file stays).
void remove_interrupted_numbered_files(const Storage& storage, NumberedPath name);
