// The two ways the game opens a file of its own: a new file created exclusively, and an existing
// one read only when it is a regular file.
#pragma once

#include <cstdio>

// Creates `path` as a new file open for writing; false, with errno EEXIST, when the name is
// taken by anything, a link pointing nowhere included, which is then left as it is.
bool create_new_file(const char* path, FILE** stream);
// Opens `path` for reading when it names a regular file (through links). A folder, a named pipe
// or a device under the name reads as missing, and the opening never waits on one.
bool open_regular_file(const char* path, FILE** stream);
