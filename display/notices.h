// Short messages over the game screen and the one screen of a fatal error: what the player must
// read when something could not be done.
#pragma once

// How long a fatal error stays on the screen before the game ends.
constexpr unsigned FATAL_ERROR_SECONDS = 4;

// "Screenshot N saved !" or "Can't save screenshot !" written under the score line of the screen
// on show, presented and left for one second. The caller redraws afterwards.
void show_screenshot_result(bool saved, int number);
// The reason, one line of the 6 x 10 font (wrapped at 53 characters) on a black screen,
// presented and left for FATAL_ERROR_SECONDS; the caller ends the game.
void show_fatal_error(const char* reason);
