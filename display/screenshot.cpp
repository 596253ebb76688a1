// Numbered PNG screenshots: the screen's 16-bit pixels streamed row by row into an 8-bit RGB PNG.
#include "display/screenshot.h"

#include <SDL.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "display/draw.h"

int screenshot_counter = 0;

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

// Takes away what a failed write left behind at path, but only the file this write created (the
// same file it opened): whatever else has taken the name since stays where it is.
void remove_incomplete_file(const char* path, const struct stat* written) {
  struct stat entry;
  if (written == nullptr || lstat(path, &entry) != 0) return;
  if (S_ISREG(entry.st_mode) && entry.st_dev == written->st_dev &&
      entry.st_ino == written->st_ino) {
    std::remove(path);
  }
}

}  // namespace

void format_screenshot_name(char* name, size_t size, int number) {
  std::snprintf(name, size, "./scr/screenshot_%d.png", number);
}

int next_screenshot_number() {
  // A number whose file exists belongs to an earlier picture: move past it for good, so the
  // menu's next drawing costs one look at one name.
  char name[128];
  struct stat entry;
  while (screenshot_counter < INT_MAX) {
    format_screenshot_name(name, sizeof name, screenshot_counter);
    // Free, or not to be looked at (no scr/, say): the write itself then tells.
    if (lstat(name, &entry) != 0) break;
    ++screenshot_counter;
  }
  return screenshot_counter;
}

int save_screenshot() {
  char name[128];
  // Another program may take a free number between the look and the write; the exclusive
  // creation then refuses it and the next number is tried.
  for (;;) {
    const int number = next_screenshot_number();
    format_screenshot_name(name, sizeof name, number);
    const int result = write_screen_png(name);
    if (result == 0) {
      if (screenshot_counter < INT_MAX) ++screenshot_counter;
      return 0;
    }
    if (errno != EEXIST || screenshot_counter == INT_MAX) return 1;
  }
}

int write_screen_png(const char* path) {
  const uint16_t* pixels = pixel_address(0, 0);
  // Created, never opened: an existing file or link, even one pointing nowhere, is left as it is
  // and refused with EEXIST.
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return 1;
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    close(fd);
    std::remove(path);
    errno = 0;
    return 1;
  }
  struct stat written;
  const bool known = fstat(fileno(file), &written) == 0;
  int failed = write_png(file, pixels, screen->format);
  // The last bytes may still wait in the stream's buffer: only a clean flush and close mean the
  // medium took them.
  if (std::fflush(file) != 0 || std::ferror(file)) failed = 1;
  if (std::fclose(file) != 0) failed = 1;
  if (failed) {
    remove_incomplete_file(path, known ? &written : nullptr);
    // Only a name already taken sends the caller on to the next number.
    errno = 0;
  }
  return failed;
}

void reset_screenshot_state() { screenshot_counter = 0; }
