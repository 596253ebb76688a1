// Reads the width and height of a PNG from its IHDR chunk, which the format puts first, right
// after the eight-byte signature, and decodes only a PNG whose size it has read.
#include "display/picture_header.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "storage/open_file.h"

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t HEADER_BYTES = 24;

uint32_t read_big_endian(const unsigned char* bytes) {
  return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
         (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

bool is_size_decoded(uint64_t width, uint64_t height) {
  return width > 0 && height > 0 && width * height <= MAX_PICTURE_PIXELS;
}

}  // namespace

bool read_png_size(const unsigned char* bytes, size_t length, uint64_t* width, uint64_t* height) {
  if (length < HEADER_BYTES || std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0) {
    return false;
  }
  *width = read_big_endian(bytes + 16);
  *height = read_big_endian(bytes + 20);
  return true;
}

bool is_picture_too_large(const char* path) {
  std::vector<unsigned char> bytes;
  if (!read_regular_file(path, MAX_PICTURE_FILE_BYTES, &bytes)) return false;
  uint64_t width = 0;
  uint64_t height = 0;
  return read_png_size(bytes.data(), bytes.size(), &width, &height) &&
         width * height > MAX_PICTURE_PIXELS;
}

bool read_picture_file(const char* path, std::vector<unsigned char>* bytes) {
  if (!read_regular_file(path, MAX_PICTURE_FILE_BYTES, bytes)) return false;
  uint64_t width = 0;
  uint64_t height = 0;
  return read_png_size(bytes->data(), bytes->size(), &width, &height) &&
         is_size_decoded(width, height);
}

SDL_Surface* decode_picture_bytes(const std::vector<unsigned char>& bytes) {
  // The PNG decoder alone: the bytes it reads are the ones whose header was just read.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return nullptr;
  SDL_Surface* picture = IMG_LoadPNG_RW(source);
  SDL_RWclose(source);
  return picture;
}

SDL_Surface* load_picture(const char* path) {
  std::vector<unsigned char> bytes;
  if (!read_picture_file(path, &bytes)) return nullptr;
  return decode_picture_bytes(bytes);
}
