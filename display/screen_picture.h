// Pictures kept in the screen's own pixel format, so that showing one is a copy of its rows and
// text over it restores its cells by copying them (draw_text_over_image in display/draw.h):
// no conversion of a pixel, no colour looked up, at any redraw. A picture is converted once, when
// it is loaded, and again only if the screen's format changes.
#pragma once

struct SDL_Surface;
struct SDL_PixelFormat;

// Whether the picture's pixels are laid out as the screen's: 16 bits, the same channel masks.
bool is_in_screen_format(const SDL_Surface* picture);
// A copy of `picture` in the screen's format, every pixel opaque (a translucent one keeps its
// colour), as large as the picture; null when no memory is left or no screen is open. The
// caller frees both.
SDL_Surface* convert_to_screen_format(SDL_Surface* picture);
// What becomes of a picture's clear or colour-keyed pixels.
enum class ClearParts {
  OPAQUE,   // made opaque: the picture is converted whatever it holds
  BLENDED,  // such a picture is kept as decoded, and blended over the screen when shown
};
// The PNG at `path`, checked as load_picture checks it, decoded into the screen's format: an
// 8-bit red, green, blue picture row by row straight into 16-bit rows (each channel cut to its
// top bits, as SDL's conversions and SDL_MapRGB do), only its top-left screen's worth; any other
// kind through SDL_image and convert_to_screen_format (see ClearParts). Kept as decoded when no
// screen is open or no memory is left for the copy. Null for a missing or refused file or a
// failed decode.
SDL_Surface* load_picture_for_screen(const char* path, ClearParts clear_parts);
