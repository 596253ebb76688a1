// Reads the width and height of a PNG from its IHDR chunk, which the format puts first, right
// after the eight-byte signature.
#include "display/picture_header.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr size_t HEADER_BYTES = 24;

uint32_t read_big_endian(const unsigned char* bytes) {
  return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
         (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

}  // namespace

bool is_picture_too_large(const char* path) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  unsigned char header[HEADER_BYTES];
  const size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  if (got != sizeof header || std::memcmp(header, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0) {
    return false;
  }
  const uint64_t width = read_big_endian(header + 16);
  const uint64_t height = read_big_endian(header + 20);
  return width * height > MAX_PICTURE_PIXELS;
}

SDL_Surface* load_picture(const char* path) {
  if (is_picture_too_large(path)) return nullptr;
  return IMG_Load(path);
}
