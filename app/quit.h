// The only way out of the game once it runs: stop the machine's video and end the process; a
// fatal end is told on the terminal the game was started from as well.
#pragma once

// Stops the machine's video, then exits with the status; for a status other than 0 the end of
// "stderr.txt", which says why, is told on the terminal the game was started from as well.
[[noreturn]] void quit(int status);
