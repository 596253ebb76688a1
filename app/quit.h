// The only way out of the game once it runs: stop the machine's video and end the process.
#pragma once

// Stops the machine's video, then exits with the status. A fatal end's reason has been told by
// then (app/logs.h, tell_fatal_reason).
[[noreturn]] void quit(int status);
