// Numbered PNG screenshots: the screen's 16-bit pixels streamed row by row into an 8-bit RGB PNG.
#include "display/screenshot.h"

#include <SDL.h>
#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "display/draw.h"

int screenshot_counter = 0;

namespace {

constexpr int SCREENSHOT_SLOTS = 10;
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

// Streams the PNG into the open file; 0 when libpng could build it and reported no error. An
// error (a write refused by a full medium, most often) comes back here through png_jmpbuf.
int write_png(FILE* file, const uint16_t* pixels, const SDL_PixelFormat* format) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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

// Takes away what a failed write left behind at path, but only the regular file this write
// emptied and filled (the same file it opened), or a symbolic link, whose removal never touches
// what it points at. A device or any other kind of file stays where it is.
void remove_incomplete_file(const char* path, const struct stat* written) {
  struct stat entry;
  if (lstat(path, &entry) != 0) return;
  const bool same_file = written != nullptr && S_ISREG(entry.st_mode) &&
                         entry.st_dev == written->st_dev && entry.st_ino == written->st_ino;
  if (same_file || S_ISLNK(entry.st_mode)) std::remove(path);
}

}  // namespace

int save_screenshot() {
  const int number = screenshot_counter;
  screenshot_counter = number + 1;
  char name[128];
  std::snprintf(name, sizeof name, "./scr/screenshot_%d.png", number);
  if (screenshot_counter > SCREENSHOT_SLOTS - 1) screenshot_counter = 0;
  return write_screen_png(name);
}

int write_screen_png(const char* path) {
  const uint16_t* pixels = pixel_address(0, 0);
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return 1;
  struct stat written;
  const bool known = fstat(fileno(file), &written) == 0;
  int failed = write_png(file, pixels, screen->format);
  // The last bytes may still wait in the stream's buffer: only a clean flush and close mean the
  // medium took them.
  if (std::fflush(file) != 0 || std::ferror(file)) failed = 1;
  if (std::fclose(file) != 0) failed = 1;
  if (failed) remove_incomplete_file(path, known ? &written : nullptr);
  return failed;
}

void reset_screenshot_state() { screenshot_counter = 0; }
