// Reads the width and height of a PNG from its IHDR chunk, which the format puts first, right
// after the eight-byte signature, and decodes only a PNG whose size it has read.
#include "display/picture_header.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/process.h"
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

bool is_compressed_ancillary(const unsigned char* type) {
  return std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0 ||
         std::memcmp(type, "iCCP", 4) == 0;
}

// Says once, where the player and a maintainer look, which picture the game refused and why.
void say_refused_picture(const char* path, const char* reason) {
  const char* slash = std::strrchr(path, '/');
  char line[512];
  const int n = std::snprintf(line, sizeof line, "%s: not a picture the game can show: %s\n",
                              slash != nullptr ? slash + 1 : path, reason);
  if (n <= 0) return;
  std::fputs(line, stderr);
  platform_tell_terminal(
      line, static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1);
}

}  // namespace

const char* png_chunk_refusal(const unsigned char* bytes, size_t length) {
  int ancillary = 0;
  uint64_t compressed = 0;
  // Each chunk: its length, its type, its data, its checksum.
  for (size_t at = sizeof PNG_SIGNATURE; at + 12 <= length;) {
    const uint32_t size = read_big_endian(bytes + at);
    const unsigned char* type = bytes + at + 4;
    if (size > length - at - 12) return nullptr;  // cut short: the decoder refuses it at once
    // A chunk whose type starts in small letters is ancillary: the picture is whole without it.
    if ((type[0] & 0x20) != 0 && ++ancillary > MAX_ANCILLARY_CHUNKS) {
      return "more than 16 chunks besides its pixels";
    }
    if (is_compressed_ancillary(type)) {
      compressed += size;
      if (compressed > MAX_COMPRESSED_ANCILLARY_BYTES) {
        return "more than 4 KB of compressed text or colour profile";
      }
    }
    if (std::memcmp(type, "IEND", 4) == 0) break;
    at += 12 + static_cast<size_t>(size);
  }
  return nullptr;
}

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
  if (!read_regular_file(path, MAX_PICTURE_FILE_BYTES, bytes)) {
    // Missing, or no regular file, is its caller's to tell; one too large to be a picture here
    // is named like the other refusals.
    if (is_readable_regular_file(path)) say_refused_picture(path, "larger than 2 MB");
    return false;
  }
  uint64_t width = 0;
  uint64_t height = 0;
  const char* refusal = nullptr;
  if (!read_png_size(bytes->data(), bytes->size(), &width, &height)) {
    refusal = "not a PNG file";
  } else if (!is_size_decoded(width, height)) {
    refusal = "no pixels, or more than four screens of them";
  } else {
    refusal = png_chunk_refusal(bytes->data(), bytes->size());
  }
  if (refusal == nullptr) return true;
  say_refused_picture(path, refusal);
  bytes->clear();
  return false;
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
