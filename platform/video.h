// The machine's video, for the display only: SDL started, the console's joystick opened and the
// screen surface made. Implemented with SDL in video_sdl.cpp, which the tests use too (on SDL's
// dummy driver), together with platform_shut_down and platform_error of platform.h.
#pragma once

struct SDL_Surface;

// Called by open_screen: SDL with video and joystick, a software screen of the given size with
// the cursor hidden and the window named; null at the first failure.
SDL_Surface* platform_open_video(int width, int height, int depth);
