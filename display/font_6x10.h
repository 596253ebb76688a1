// The game's one font: 256 glyphs of 6 x 10 pixels in ISO 8859-1 order, ten row bytes per glyph,
// bit 5 the leftmost pixel.
#pragma once

#include <cstdint>

constexpr int FONT_6X10_WIDTH = 6;
constexpr int FONT_6X10_HEIGHT = 10;

extern const uint8_t FONT_6X10[256 * FONT_6X10_HEIGHT];
