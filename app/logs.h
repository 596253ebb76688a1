// The game's two logs: standard output and standard error go to files of the player's folder, an
// empty log is removed at the end, and a fatal reason is told on the terminal the game was
// started from as well as written to standard error.
#pragma once

#include "storage/storage.h"

// Start-up, first steps: standard output and standard error go to the storage's "stdout.txt" and
// "stderr.txt", each only when its name holds nothing or a regular file of the game's alone
// (storage/open_file.h, open_own_file); otherwise that stream stays where it led, the terminal,
// and whatever holds the name is left as it is.
void redirect_logs(const Storage& storage);
// Registered with atexit: closes the logs, removes the empty ones this run made (nothing else),
// hands over to the launcher.
void exit_handler();
// Writes the reason the game has to end to standard error and, directly, to the kept terminal,
// so that it reaches the player even when stderr.txt cannot take it (a read-only folder, a full
// card).
void tell_fatal_reason(const char* reason);
// Writes a reason already on standard error to the kept terminal as well.
void tell_terminal(const char* reason);
