// The process around the game: the log files, the exit handler, and the start-up with its
// splash that makes the game's Session and hands it to the main loop.
#pragma once

#include "input/input.h"

struct Session;

// Start-up, first steps: standard output and standard error go to "stdout.txt" and "stderr.txt".
void redirect_logs();
// Registered with atexit: closes the logs, removes the empty ones, hands over to the launcher.
void exit_handler();
// The video and the screen, the session with its settings and a new game, then the main loop;
// never returns.
[[noreturn]] void run();
// The video with the joystick, the 320 x 240 x 16 screen and the splash; false at the first
// failure.
bool init_video(InputPoller* input);
// The splash for at most 50 polls of 100 ms; X or SELECT ends it at once. Its picture is freed
// afterwards.
void show_splash(InputPoller* input);
// Closing the desktop window ends the game with status 0, as its confirmed exit does.
void install_window_closed_action(Session* session);
