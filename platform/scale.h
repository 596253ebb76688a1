// Enlarging the game's 320 x 240 picture by a whole factor for a desktop window, each pixel
// repeated as a square of factor x factor pixels (nearest neighbour: sharp, no blur).
#pragma once

#include <cstdint>

// Copies the `width` x `height` 16-bit pixels of `source` (rows `source_pitch` bytes apart) into
// `target` (rows `target_pitch` bytes apart), enlarged `factor` times; target must hold
// width x factor by height x factor pixels.
void scale_pixels_16(const uint8_t* source, int source_pitch, int width, int height,
                     uint8_t* target, int target_pitch, int factor);
// The factor for a desktop of display_width x display_height when none was asked for: the
// largest whole one at which the picture fits, from 1 to `largest`.
int32_t choose_fitting_scale(int display_width, int display_height, int width, int height,
                             int32_t largest);

// Turns a point of the window (*x, *y) into the pixel of the game's game_width x game_height
// picture under it, the picture enlarged `scale` times with its top-left corner at (offset_x,
// offset_y). A point left of or above the picture (the black border of a centred whole screen)
// goes to its first column or row, one right of or below it to its last column or row. A scale
// below 1 leaves the point as it is.
void map_window_point_to_game(int* x, int* y, int scale, int offset_x, int offset_y, int game_width,
                              int game_height);
