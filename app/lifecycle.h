// The process around the game: the log files, the exit handler, the start-up with its splash,
// and quit, the only way out.
#pragma once

// Start-up, first steps: standard output and standard error go to the logs, "stdout.txt" and
// "stderr.txt" among the player's files.
void redirect_logs();
// Registered with atexit: closes the logs, removes the empty ones, hands over to the launcher.
void exit_handler();
// The video and the screen, the settings and a new game, then the main loop; never returns.
void run();
// The video with the joystick, the font, the 320 x 240 x 16 screen and the splash; 0 at the first
// failure.
int init_video();
// The splash for at most 50 polls of 100 ms; X or SELECT ends it at once. Its picture is freed
// afterwards.
void show_splash();
// Stops the machine's video, then exits with the status; for a status other than 0 the end of
// "stderr.txt", which says why, is told on the terminal the game was started from as well.
[[noreturn]] void quit(int status);
// Writes the last bytes of "stderr.txt" to the kept terminal (none kept: nothing).
void tell_terminal_of_fatal_error();
// Closing the desktop window ends the game with status 0, as its confirmed exit does.
void install_window_closed_action();
