// The only way out of the game once it runs: stop the machine's video and end the process; a
// fatal end is told on the terminal the game was started from as well.
#pragma once

// The logs the game writes, in its run folder; the fatal reason is the last line of the second.
constexpr const char* STDOUT_LOG = "stdout.txt";
constexpr const char* STDERR_LOG = "stderr.txt";

// Stops the machine's video, then exits with the status; for a status other than 0 the end of
// "stderr.txt", which says why, is told on the terminal the game was started from as well.
[[noreturn]] void quit(int status);
// Writes the last bytes of "stderr.txt" to the kept terminal (none kept: nothing).
void tell_terminal_of_fatal_error();
