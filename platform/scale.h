// Enlarging the game's 320 x 240 picture by a whole factor for a desktop window, each pixel
// repeated as a square of factor x factor pixels (nearest neighbour: sharp, no blur).
#pragma once

#include <cstdint>

// Copies the `width` x `height` 16-bit pixels of `source` (rows `source_pitch` bytes apart) into
// `target` (rows `target_pitch` bytes apart), enlarged `factor` times; target must hold
// width x factor by height x factor pixels.
void scale_pixels_16(const uint8_t* source, int source_pitch, int width, int height,
                     uint8_t* target, int target_pitch, int factor);
// The same copy for a window whose pixels are not the game's: each pixel goes through
// `colours` (the window's pixel for each of the 65536 game pixels, see window_colours.h) and is
// written as `bytes_per_pixel` bytes (2, 3 or 4) in the machine's byte order.
void scale_pixels_through_colours(const uint8_t* source, int source_pitch, int width, int height,
                                  const uint32_t* colours, uint8_t* target, int target_pitch,
                                  int bytes_per_pixel, int factor);
// The factor for a desktop of display_width x display_height when none was asked for: the
// largest whole one at which the picture fits, from 1 to `largest`.
int32_t choose_fitting_scale(int display_width, int display_height, int width, int height,
                             int32_t largest);

// Where the enlarged picture lies in a window: its factor and its top-left corner.
struct PicturePlacement {
  int32_t scale;
  int offset_x;
  int offset_y;
};
// The picture in a window of window_width x window_height (a whole screen, or a window the
// player resized): the largest whole factor from 1 to `largest` at which it fits, centred, the
// border's odd pixel right of and below it. A window smaller than the picture shows it at
// factor 1 from its top-left corner.
PicturePlacement place_picture(int window_width, int window_height, int width, int height,
                               int32_t largest);

// Turns a point of the window (*x, *y) into the pixel of the game's game_width x game_height
// picture under it, the picture enlarged `scale` times with its top-left corner at (offset_x,
// offset_y). A point left of or above the picture (the black border of a centred whole screen)
// goes to its first column or row, one right of or below it to its last column or row. A scale
// below 1 leaves the point as it is.
void map_window_point_to_game(int* x, int* y, int scale, int offset_x, int offset_y, int game_width,
                              int game_height);
