// A look at a picture file before it is decoded, so that no file, whatever it holds and whatever
// it is named, is ever decoded into memory the console does not have. The game ships PNG files
// only and decodes nothing else: SDL_image would decode a JPEG, a GIF or a BMP by its content
// whatever its name, and each format tells its size its own way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

// The largest picture decoded: four screens' worth of pixels. Only the top-left 320 x 240 of
// any picture is ever shown.
constexpr uint64_t MAX_PICTURE_PIXELS = 4ull * 320 * 240;
// The largest picture file read: a PNG of MAX_PICTURE_PIXELS holds less unless it is of noise in
// 16 bits a channel. The game's own are a few kilobytes.
constexpr size_t MAX_PICTURE_FILE_BYTES = 2 * 1024 * 1024;

// The most ancillary chunks (text, colour profiles, times: what a picture may carry besides its
// pixels) a decoded PNG may hold, and the most bytes of compressed ones (zTXt, iTXt, iCCP), which
// the decoder inflates whether or not the game reads them: a PNG of 2 MB could otherwise hold
// two thousand chunks of a megabyte of zeros each, seconds of work on the desktop and minutes
// on the console. The game's own pictures carry one bKGD chunk.
constexpr int MAX_ANCILLARY_CHUNKS = 16;
constexpr uint32_t MAX_COMPRESSED_ANCILLARY_BYTES = 4096;

// Why the PNG in `bytes` is not decoded: its chunks walked from the header to IEND without
// decoding any; null when it may be decoded.
const char* png_chunk_refusal(const unsigned char* bytes, size_t length);
// The width and height a PNG's header (its IHDR chunk, which the format puts first) gives;
// false when the bytes do not begin as a PNG does.
bool read_png_size(const unsigned char* bytes, size_t length, uint64_t* width, uint64_t* height);
// Whether the file is a PNG whose header gives more than MAX_PICTURE_PIXELS pixels; false
// otherwise, also for a file that is no PNG (which load_picture refuses all the same).
bool is_picture_too_large(const char* path);
// The bytes of the file at `path` when load_picture would decode them: a regular file of at most
// MAX_PICTURE_FILE_BYTES that is a PNG whose header gives 1 to MAX_PICTURE_PIXELS pixels and
// whose chunks png_chunk_refusal accepts. A file that is there but refused is named in one line
// on standard error and the terminal: "board.png: not a picture the game can show: …".
bool read_picture_file(const char* path, std::vector<unsigned char>* bytes);
// The PNG in `bytes` (as read_picture_file gives them) decoded by SDL_image; null when it fails.
SDL_Surface* decode_picture_bytes(const std::vector<unsigned char>& bytes);
// The PNG picture at `path`, decoded; null without decoding anything for a file that is not a
// regular file, holds more than MAX_PICTURE_FILE_BYTES, is not a PNG, or whose header gives no
// pixels or more than MAX_PICTURE_PIXELS. The file is read once, and decoded from those bytes.
SDL_Surface* load_picture(const char* path);
