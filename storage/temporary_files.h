// The game's temporary files: a file the game writes whole before it takes its real name (a
// player's file replaced, a screenshot) is first made beside it under a name that only the game
// makes, ".bantoro-" and the name it is to become, a dot and six letters or digits
// (".bantoro-bantoro.cfg.a1B2c3"). The clean-up after an interruption looks for those names alone,
// so no file a player names, "bantoro.cfg.backup" say, is ever taken for one.
#pragma once

#include <sys/types.h>

#include <cstddef>

// The beginning of every temporary file's name.
constexpr const char* TEMPORARY_PREFIX = ".bantoro-";

// The folder part of `path`, "." when it has none.
void folder_of(const char* path, char* folder, size_t size);
// The last part of `path`: the file's own name.
const char* name_of(const char* path);
// The permissions a newly created file gets, as fopen would give it.
mode_t new_file_mode();

// Creates a new temporary file in `folder` for the file named `name`, its path written into
// `path`; its descriptor, open for writing, or -1 when the folder refuses it (errno tells).
int create_temporary_file(const char* folder, const char* name, char* path, size_t size);
// Whether `entry` is the name of a temporary file; the name of the file it was made for goes
// into `name`.
bool is_temporary_name(const char* entry, char* name, size_t size);
// Removes the temporary files in `folder` made for a name that `is_for` accepts (with
// `context`): regular files only, so a folder or a link under such a name stays.
void remove_temporary_files(const char* folder,
                            bool (*is_for)(const char* name, const void* context),
                            const void* context);
