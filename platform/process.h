// The process's place on the machine: its folders and the terminal it was started from. libc
// only, in process.cpp, the same for the game and the tests (which use real folders).
#pragma once

#include <cstddef>

// Called by the start-up: the folder that holds the running executable (from /proc/self/exe),
// without a trailing slash; true when done, false when the machine cannot tell.
bool platform_executable_folder(char* folder, size_t size);
// Called by the start-up: the working folder; true when done, false when it cannot be named.
bool platform_working_folder(char* folder, size_t size);
// Called by the start-up: makes `folder` the working folder; true when done, false when refused.
bool platform_change_folder(const char* folder);
// Called by the start-up before the logs take standard error: keeps the terminal it leads to,
// so a fatal error can still be told there. true when done, false when there is none
// to keep.
bool platform_keep_terminal();
// Called when the game ends on a fatal error: writes the text to the kept terminal, if any, unless
// standard error leads there still (the caller writes the text to standard error too).
void platform_tell_terminal(const char* text, size_t length);
// Forgets the kept terminal (closing it), as at program start.
void platform_forget_terminal();
