// The ways the game opens a file of its own: a new file created exclusively; an existing one read
// only when it is a regular file, never opening anything else under its name; and a file the
// game rewrites at every run (its logs), written only when the name holds nothing but the game's
// own regular file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <vector>

// Creates `path` as a new file open for writing; false, with errno EEXIST, when the name is
// taken by anything, a link pointing nowhere included, which is then left as it is.
bool create_new_file(const char* path, FILE** stream);
// Opens `path` for reading when it names a regular file (through links). A folder, a named pipe
// or a device under the name reads as missing and is never opened, so nothing waits on it.
bool open_regular_file(const char* path, FILE** stream);
// Whether open_regular_file would open `path`: a regular file (through links) the game may read.
bool is_readable_regular_file(const char* path);
// What stands under the name of a file the game keeps for the player between runs (its saved
// game, its tally): nothing (a link to nothing included, which the first save creates), a
// regular file the game may read, or something it must leave as it is: a folder, a named pipe, a
// device, a file it may not read, or a name it cannot look at.
enum class KeptFile { MISSING, READABLE, REFUSED };
KeptFile look_at_kept_file(const char* path);
// The whole content of the regular file at `path` (as open_regular_file opens it) when it holds
// at most `max_bytes`; false, and nothing kept, for a larger file or anything else.
bool read_regular_file(const char* path, size_t max_bytes, std::vector<unsigned char>* bytes);

// A file the game made its own for this run, and so may later remove.
struct OwnFile {
  int fd;
  dev_t device;
  ino_t inode;
};
// Opens `path` for writing from its start, created when missing, when the name holds nothing or
// a regular file of one name: never through a symbolic link, into a named pipe or a device, or
// into a file with other hard links (the player's settings, say), all of which are left as they
// are (false). The file is cut to nothing only once it has passed those checks.
bool open_own_file(const char* path, OwnFile* file);
// Removes `path` when it is still the file `file` names and is empty; anything that has taken
// the name since, or a file that holds something, stays.
void remove_own_file_if_empty(const char* path, const OwnFile& file);
