// A look at a PNG file's header before it is decoded, so that a picture far larger than the
// screen is never decoded into memory the console does not have.
#pragma once

#include <cstdint>

struct SDL_Surface;

// The largest picture decoded: four screens' worth of pixels. Only the top-left 320 x 240 of
// any picture is ever shown.
constexpr uint64_t MAX_PICTURE_PIXELS = 4ull * 320 * 240;

// Whether the file is a PNG whose header gives more than MAX_PICTURE_PIXELS pixels; false
// otherwise, also for a file that is no PNG, which the decoder then judges.
bool is_picture_too_large(const char* path);
// IMG_Load of the file, or null without decoding it when it is too large.
SDL_Surface* load_picture(const char* path);
