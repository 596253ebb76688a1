// The game's own pictures are 8-bit RGB PNGs. SDL_image would decode one into a 24-bit surface
// and SDL would then convert it with its generic blitter, a per-pixel loop of shifts and calls
// that costs the console more than the decoding itself; here libpng hands over each row and the
// row is packed into the screen's pixels at once.
#include "display/screen_picture.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include "display/draw.h"
#include "display/picture_header.h"

namespace {

struct PngSource {
  const unsigned char* bytes;
  size_t length;
  size_t at;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t count) {
  PngSource* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->length - source->at) png_error(png, "truncated picture");
  std::memcpy(out, source->bytes + source->at, count);
  source->at += count;
}

// libpng's warnings (an unknown chunk, a bad checksum in an ancillary one) change no pixel.
void ignore_warning(png_structp, png_const_charp) {}
void stop_at_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// A row of red, green, blue bytes as 5-6-5 pixels, each channel cut to its top bits: the
// screen's usual format, with the shifts known to the compiler: about twelve ARM instructions a
// pixel, 0.9 M for a screen.
void pack_565_row(const unsigned char* in, int w, uint16_t* out) {
  for (int x = 0; x < w; ++x, in += 3) {
    out[x] = static_cast<uint16_t>(((in[0] & 0xF8u) << 8) | ((in[1] & 0xFCu) << 3) | (in[2] >> 3));
  }
}

// The same for any 16-bit format, as SDL_MapRGB packs a colour.
void pack_row(const unsigned char* in, int w, const SDL_PixelFormat* f, uint16_t* out) {
  for (int x = 0; x < w; ++x, in += 3) {
    out[x] = static_cast<uint16_t>(((in[0] >> f->Rloss) << f->Rshift) |
                                   ((in[1] >> f->Gloss) << f->Gshift) |
                                   ((in[2] >> f->Bloss) << f->Bshift));
  }
}

// What a decode started by libpng needs to finish or to clean up after a longjmp.
struct Decode {
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* picture = nullptr;
  std::vector<unsigned char> row;
  bool is_plain_rgb = false;
};

// The rows of a plain RGB picture packed into the screen's pixels; everything that may longjmp
// runs here, out of the function that called setjmp, so no local of that one changes between
// the two.
void decode_rows(Decode* d, PngSource* source) {
  png_set_read_fn(d->png, source, read_from_memory);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's own checksum still guards the compressed bytes; zlib's second sum over the
  // decompressed ones cost 0.75 M instructions on the console, a seventh of the decode.
  png_set_option(d->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(d->png, d->info);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int depth = 0;
  int colour_type = 0;
  int interlace = 0;
  png_get_IHDR(d->png, d->info, &width, &height, &depth, &colour_type, &interlace, nullptr,
               nullptr);
  d->is_plain_rgb = depth == 8 && colour_type == PNG_COLOR_TYPE_RGB &&
                    interlace == PNG_INTERLACE_NONE &&
                    !png_get_valid(d->png, d->info, PNG_INFO_tRNS);
  if (!d->is_plain_rgb) return;
  const int w =
      width < static_cast<png_uint_32>(SCREEN_WIDTH) ? static_cast<int>(width) : SCREEN_WIDTH;
  const int h =
      height < static_cast<png_uint_32>(SCREEN_HEIGHT) ? static_cast<int>(height) : SCREEN_HEIGHT;
  const SDL_PixelFormat* f = screen->format;
  d->picture =
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
  if (d->picture == nullptr) return;
  d->row.resize(static_cast<size_t>(width) * 3);
  const bool is_565 = f->Rmask == 0xF800 && f->Gmask == 0x07E0 && f->Bmask == 0x001F;
  for (int y = 0; y < h; ++y) {
    png_read_row(d->png, d->row.data(), nullptr);
    uint16_t* out = static_cast<uint16_t*>(d->picture->pixels) + y * (d->picture->pitch / 2);
    if (is_565)
      pack_565_row(d->row.data(), w, out);
    else
      pack_row(d->row.data(), w, f, out);
  }
  // The rows below the screen are never shown, and are not decoded.
}

// The plain RGB decode; null with *other set for a picture of another kind.
SDL_Surface* decode_plain_rgb(const std::vector<unsigned char>& bytes, bool* other) {
  // The rows are packed into 16-bit pixels; a screen of another depth goes through SDL.
  *other = screen->format->BytesPerPixel != 2;
  if (*other) return nullptr;
  Decode d;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop_at_error, ignore_warning);
  if (d.png == nullptr) return nullptr;
  d.info = png_create_info_struct(d.png);
  PngSource source{bytes.data(), bytes.size(), 0};
  if (d.info != nullptr) {
    if (setjmp(png_jmpbuf(d.png)) == 0) {
      decode_rows(&d, &source);
    } else if (d.picture != nullptr) {
      SDL_FreeSurface(d.picture);
      d.picture = nullptr;
    }
  }
  // Known before the structs go: destroying them clears the pointers.
  *other = d.info != nullptr && !d.is_plain_rgb && d.picture == nullptr;
  png_destroy_read_struct(&d.png, d.info != nullptr ? &d.info : nullptr, nullptr);
  return d.picture;
}

}  // namespace

bool is_in_screen_format(const SDL_Surface* picture) {
  const SDL_PixelFormat* p = picture->format;
  const SDL_PixelFormat* s = screen->format;
  return p->BitsPerPixel == SCREEN_DEPTH && p->BitsPerPixel == s->BitsPerPixel &&
         p->palette == nullptr && p->Rmask == s->Rmask && p->Gmask == s->Gmask &&
         p->Bmask == s->Bmask;
}

SDL_Surface* convert_to_screen_format(SDL_Surface* picture) {
  if (screen == nullptr) return nullptr;
  // SDL converts a translucent picture's colours as they are, without blending them.
  SDL_Surface* converted = SDL_ConvertSurface(picture, screen->format, SDL_SWSURFACE);
  if (converted == nullptr) return nullptr;
  SDL_SetColorKey(converted, 0, 0);
  SDL_SetAlpha(converted, 0, SDL_ALPHA_OPAQUE);
  return converted;
}

SDL_Surface* load_picture_for_screen(const char* path, ClearParts clear_parts) {
  std::vector<unsigned char> bytes;
  if (!read_picture_file(path, &bytes)) return nullptr;
  bool other = screen == nullptr;
  SDL_Surface* picture = other ? nullptr : decode_plain_rgb(bytes, &other);
  if (picture != nullptr || !other) return picture;
  SDL_Surface* decoded = decode_picture_bytes(bytes);
  if (decoded == nullptr || screen == nullptr) return decoded;
  const bool has_clear_parts =
      decoded->format->Amask != 0 || (decoded->flags & SDL_SRCCOLORKEY) != 0;
  if (has_clear_parts && clear_parts == ClearParts::BLENDED) return decoded;
  SDL_Surface* converted = convert_to_screen_format(decoded);
  // Without memory for a copy the decoded picture blits all the same.
  if (converted == nullptr) return decoded;
  SDL_FreeSurface(decoded);
  return converted;
}
