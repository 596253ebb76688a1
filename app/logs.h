// The game's two logs: standard output and standard error go to files of the player's folder, an
// empty log is removed at the end, and the last line of standard error, which says why a fatal
// end came, is told on the terminal the game was started from.
#pragma once

#include "storage/storage.h"

// Start-up, first steps: standard output and standard error go to the storage's "stdout.txt" and
// "stderr.txt"; their paths are kept for the end of the program.
void redirect_logs(const Storage& storage);
// Keeps the logs' paths for the end of the program, as redirect_logs does, without redirecting.
void remember_log_paths(const Storage& storage);
// Registered with atexit: closes the logs, removes the empty ones, hands over to the launcher.
void exit_handler();
// Writes the last bytes of "stderr.txt" to the kept terminal (none kept: nothing).
void tell_terminal_of_fatal_error();
