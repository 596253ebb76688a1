// Which of SDL's video drivers the game plays on. SDL 1.2 tries its drivers in its own order and,
// when none shows a picture (no X display, no frame buffer: a remote shell without X, a process
// started with an empty environment), falls back to its text-art drivers, which draw the
// 320 x 240 picture as letters on the terminal, fill stdout.txt with escape codes or end the
// process from inside their library. The game tries only the drivers that show its picture.
#pragma once

#include <cstddef>

// The drivers the game tries, in this order, when SDL_VIDEODRIVER names none: those of SDL 1.2
// builds for Linux and for the handhelds' own ports that show a picture on a screen or in a
// window.
constexpr const char* SHOWING_VIDEO_DRIVERS[] = {"x11",     "fbcon",   "directfb", "GP2X",
                                                 "omapdss", "svgalib", "ggi",      "nanox",
                                                 "wscons",  "ps2gs",   "ps3"};
constexpr size_t SHOWING_VIDEO_DRIVER_COUNT =
    sizeof SHOWING_VIDEO_DRIVERS / sizeof SHOWING_VIDEO_DRIVERS[0];

// Whether `name` is one of the text-art drivers (aalib, caca; SDL's names, in any case), which
// the game never plays on, even when SDL_VIDEODRIVER names them.
bool is_text_art_video_driver(const char* name);

// Called by platform_open_video instead of SDL_Init (video_start.cpp): starts SDL with `flags`
// on the driver SDL_VIDEODRIVER names (refusing a text-art one) or, without one, on the first of
// SHOWING_VIDEO_DRIVERS that starts (on the console build, failing those, on SDL's own choice
// unless it is text art). Then a hang-up (SIGHUP: the terminal closed), SIGQUIT, SIGUSR1 and
// SIGUSR2 end the game as SIGTERM does, SIGPIPE is ignored, and on X the loss of the display's
// connection is told on the terminal. False,
// with SDL's error saying why, when no driver started.
bool start_sdl_video(unsigned flags);
