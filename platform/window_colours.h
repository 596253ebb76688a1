// The game's 5-6-5 pixels in the desktop window's own pixel layout, whatever the X screen's
// depth: 16 bits, 24 bits (in 3 or 4 bytes) or 30 bits (10 a channel, in 4 bytes). SDL's own
// conversion cannot be used for the last: it describes a channel of more than 8 bits with a
// negative loss, so every colour it converts into such a window comes out black. Plain C++ over
// the window's masks, no SDL.
#pragma once

#include <cstdint>

// The game's own pixel: 5 bits of red, 6 of green, 5 of blue.
constexpr uint32_t GAME_RED_MASK = 0xF800;
constexpr uint32_t GAME_GREEN_MASK = 0x07E0;
constexpr uint32_t GAME_BLUE_MASK = 0x001F;
// Every value a game pixel can take: the size of a colour table.
constexpr int GAME_PIXEL_VALUES = 1 << 16;

// Whether the game can show its pixels in a window of `bytes_per_pixel` bytes a pixel with these
// masks: 2, 3 or 4 bytes, and red, green and blue each one run of 1 to 16 bits inside the pixel,
// apart from each other. A paletted window (no masks) cannot.
bool is_window_format_supported(int bytes_per_pixel, uint32_t red_mask, uint32_t green_mask,
                                uint32_t blue_mask);
// Whether the window's pixels are the game's own, so presenting copies them as they are.
bool is_game_format(int bytes_per_pixel, uint32_t red_mask, uint32_t green_mask,
                    uint32_t blue_mask);
// Fills `colours` (GAME_PIXEL_VALUES entries) with the window's pixel for each game pixel: each
// channel moved into its mask, widened or narrowed by shifting, as SDL widens a 5-6-5 pixel into
// 8 bits a channel (full red reads 248), so every window shows the colours the game's own
// screenshots hold. The masks must be supported.
void make_window_colours(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                         uint32_t* colours);
