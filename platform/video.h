// The machine's video, for the display only: SDL started, the console's joystick opened and the
// screen surface made. Implemented with SDL in video_sdl.cpp for the game, which implements
// platform_present_screen, platform_shut_down and platform_error of platform.h too; the tests'
// scripted machine opens a screen of its own on SDL's dummy driver.
//
// On the console the game draws straight into the 320 x 240 video surface. On the desktop it
// draws into a 320 x 240 surface of its own, and presenting copies it into the window enlarged
// by a whole factor and turned into the window's own pixels (16, 24 or 32 bits); the game's
// picture (and so every screenshot) is the same at every factor and depth.
#pragma once

#include <cstdint>

struct SDL_Surface;

// The largest factor a window may be given on the command line.
constexpr int32_t MAX_WINDOW_SCALE = 8;
// The largest factor the game picks by itself for a desktop that has room for it.
constexpr int32_t MAX_AUTO_SCALE = 4;

struct VideoOptions {
  int32_t scale;       // 1 to MAX_WINDOW_SCALE; 0 for the largest that fits, at most MAX_AUTO_SCALE
  int32_t fullscreen;  // 1: the whole screen, the picture centred and enlarged as far as it fits
};

// Called by the start-up before the video opens; the console ignores them (it draws at 1).
void set_video_options(const VideoOptions& options);
// Called by open_screen: SDL with video and joystick, the window (or the console's screen) with
// the pointer visible on the desktop only and the window named and given `icon` (may be null;
// the caller frees it), and the surface the game draws into, of the given size; null at the
// first failure, also when the window's pixels are of a kind the game cannot write.
SDL_Surface* platform_open_video(int width, int height, int depth, SDL_Surface* icon);
// Called on F11: between the window and the whole screen (desktop only).
void toggle_fullscreen();
// Called when the player has resized the window to width x height: the window is opened again
// at that size (at least the picture's own) with the picture enlarged by the largest whole
// factor that fits, centred on black (desktop only).
void resize_window(int width, int height);
// A pointer position in the window turned into the game's pixels.
void map_pointer_to_game(int* x, int* y);
