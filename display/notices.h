// Short messages over the game screen and the one screen of a fatal error: what the player must
// read when something could not be done.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/board_scene.h"

// How long a fatal error stays on the screen before the game ends.
constexpr unsigned FATAL_ERROR_SECONDS = 4;

// Where the game screen writes its notices: under the score line and the extra turn, where the
// board leaves the screen free.
constexpr int NOTICE_X = 10;
constexpr int NOTICE_Y = 200;
// The most characters a notice takes from NOTICE_X to the screen's edge.
constexpr int NOTICE_COLUMNS = 51;

// The words of a notice (display/board_scene.h); "" for none.
const char* notice_text(Notice notice);
// What the player reads after a screenshot: "Saved scr/screenshot_3.png" (the path the storage
// gave, without the "./" of the run folder, its start cut to "..." when it would not fit), or
// "Can't save screenshot !".
void format_screenshot_result(bool saved, const char* path, char* text, size_t size);
// The screenshot's result written at the notice place of the screen on show, presented and
// left for one second. The caller redraws afterwards.
void show_screenshot_result(bool saved, const char* path);
// The reason, one line of the 6 x 10 font (wrapped at 53 characters) on a black screen,
// presented and left for FATAL_ERROR_SECONDS; the caller ends the game.
void show_fatal_error(const char* reason);
