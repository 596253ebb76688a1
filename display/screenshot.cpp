// Numbered PNG screenshots: the screen's 16-bit pixels streamed row by row into an 8-bit RGB PNG.
#include "display/screenshot.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "display/draw.h"
#include "storage/numbered_file.h"
#include "storage/storage.h"

namespace {

constexpr int ROW_BYTES = SCREEN_WIDTH * 3;

// One 5-6-5 channel widened to 8 bits. The widening shifts are fixed, so the low bits stay 0
// (full white is 248, 252, 248) whatever the screen's format says.
uint8_t widen_channel(uint16_t pixel, uint32_t mask, uint8_t shift, int widen) {
  return static_cast<uint8_t>(((pixel & mask) >> shift) << widen);
}

// Everything after the error handler is set, kept out of write_png so that no local of that
// function changes between setjmp and a longjmp from libpng.
void write_image(png_structp png, png_infop info, const uint16_t* pixels,
                 const SDL_PixelFormat* format) {
  png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One row buffer for the whole image: the picture is never held whole in memory.
  png_byte row[ROW_BYTES];
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    const uint16_t* source = pixels + y * SCREEN_WIDTH;
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const uint16_t p = source[x];
      row[x * 3] = widen_channel(p, format->Rmask, format->Rshift, 3);
      row[x * 3 + 1] = widen_channel(p, format->Gmask, format->Gshift, 2);
      row[x * 3 + 2] = widen_channel(p, format->Bmask, format->Bshift, 3);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
}

// libpng's own handler would print each error to standard error: the player is told on the
// screen instead, so an error only ends the writing.
void end_writing_on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignore_warning(png_structp, png_const_charp) {}

// Streams the PNG into the open file; 0 when libpng could build it and reported no error. An
// error (a write refused by a full medium, most often) comes back here through png_jmpbuf.
int write_png(FILE* file, const uint16_t* pixels, const SDL_PixelFormat* format) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, end_writing_on_error, ignore_warning);
  if (png == nullptr) return 1;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return 1;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 1;
  }
  png_init_io(png, file);
  write_image(png, info, pixels, format);
  png_destroy_write_struct(&png, &info);
  return 0;
}

}  // namespace

int32_t next_screenshot_number(const Storage& storage, int32_t* next_number) {
  // A number whose file exists belongs to an earlier picture: the counter moves past it for good,
  // so the menu's next drawing costs one look at one name.
  return next_free_number(storage, screenshot_path, next_number);
}

bool save_screenshot(const Storage& storage, int32_t* next_number, int32_t* number) {
  NumberedFile shot;
  if (!create_numbered_file(storage, screenshot_path, next_number, &shot)) return false;
  const bool written = write_screen_png(shot.stream);
  const bool saved = close_numbered_file(&shot, written, next_number);
  *number = shot.number;
  return saved;
}

void remove_interrupted_screenshots(const Storage& storage) {
  remove_interrupted_numbered_files(storage, screenshot_path);
}

bool write_screen_png(FILE* file) {
  return write_png(file, pixel_address(0, 0), screen->format) == 0;
}
