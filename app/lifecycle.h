// The start-up of the game: the splash, and the game's Session, made here and handed to the main
// loop.
#pragma once

#include "input/input.h"
#include "storage/storage.h"

struct Session;

// The video and the screen, the session (the player's files where `storage` says) with its
// settings and a new game, then the main loop; never returns.
[[noreturn]] void run(const Storage& storage);
// The video with the joystick, the 320 x 240 x 16 screen and the splash; false at the first
// failure.
bool init_video(InputPoller* input, const Storage& storage);
// The splash for at most 50 polls of 100 ms; X or SELECT ends it at once. Its picture is freed
// afterwards.
void show_splash(InputPoller* input, const Storage& storage);
// Closing the desktop window ends the game with status 0, as its confirmed exit does.
void install_window_closed_action(Session* session);
