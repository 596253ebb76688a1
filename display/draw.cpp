#include "display/draw.h"

#include <SDL.h>

#include <cstring>

#include "display/font_6x10.h"
#include "display/picture_header.h"
#include "platform/platform.h"
#include "platform/video.h"

SDL_Surface* screen = nullptr;
const Font GAME_FONT = {FONT_6X10, FONT_6X10_WIDTH, FONT_6X10_HEIGHT};

namespace {

// The screen's rows lie exactly this many pixels apart; the surface's pitch is not consulted.
constexpr int SCREEN_STRIDE = 320;

// The memory byte (0 first) that holds exactly `mask` in a pixel of `bytes` bytes, or -1.
int channel_byte(uint32_t mask, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    int shift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * i : 8 * (bytes - 1 - i);
    if (mask == (0xFFu << shift)) return i;
  }
  return -1;
}

// The raw pixel value at (x, y) of a picture of any depth.
uint32_t read_pixel_value(const SDL_Surface* picture, int x, int y) {
  int bytes = picture->format->BytesPerPixel;
  const uint8_t* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * bytes;
  switch (bytes) {
    case 1:
      return p[0];
    case 2: {
      uint16_t v;
      std::memcpy(&v, p, sizeof v);
      return v;
    }
    case 3:
      if (SDL_BYTEORDER == SDL_LIL_ENDIAN) return p[0] | (p[1] << 8) | (p[2] << 16);
      return (p[0] << 16) | (p[1] << 8) | p[2];
    default: {
      uint32_t v;
      std::memcpy(&v, p, sizeof v);
      return v;
    }
  }
}

// The one layout walk of both text drawers; `over_image` selects folding and the cell writer.
void lay_out_text(const SDL_Surface* backdrop, int x0, int y0, const char* text, Colour colour,
                  bool over_image) {
  const int w = GAME_FONT.width;
  const int h = GAME_FONT.height;
  int x = x0;
  int y = y0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (int ch = *p++; ch != 0; ch = *p++) {
    if (over_image && (ch == 0xC2 || ch == 0xC3) && *p != 0) ch = fold_latin1(ch, *p++);
    if (y > SCREEN_HEIGHT - h) return;  // the glyph would reach below the last row
    if (over_image)
      draw_glyph_over_image(backdrop, x, y, colour, ch);
    else
      draw_glyph(x, y, colour, 0, ch, true, false);
    x += w;
    if (x >= SCREEN_WIDTH - w) {
      x = x0;
      y += h;
    }
  }
}

}  // namespace

bool is_readable_as_rgb(const SDL_Surface* picture) {
  const SDL_PixelFormat* f = picture->format;
  if (picture->pixels == nullptr || SDL_MUSTLOCK(picture)) return false;
  if (picture->w < SCREEN_WIDTH || picture->h < SCREEN_HEIGHT) return false;
  if (f->palette != nullptr || (f->BytesPerPixel != 3 && f->BytesPerPixel != 4)) return false;
  int bytes = f->BytesPerPixel;
  return channel_byte(f->Rmask, bytes) == 0 && channel_byte(f->Gmask, bytes) == 1 &&
         channel_byte(f->Bmask, bytes) == 2;
}

SDL_Surface* make_rgb_copy(SDL_Surface* picture) {
  uint32_t rmask = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0x0000FF : 0xFF0000;
  uint32_t bmask = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xFF0000 : 0x0000FF;
  SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, 24, rmask,
                                           0x00FF00, bmask, 0);
  if (copy == nullptr) return nullptr;
  uint8_t* out = static_cast<uint8_t*>(copy->pixels);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) std::memset(out + y * copy->pitch, 0, SCREEN_WIDTH * 3);

  const bool locked = SDL_MUSTLOCK(picture);
  if (locked && SDL_LockSurface(picture) < 0) return copy;
  if (picture->pixels != nullptr) {
    int w = picture->w < SCREEN_WIDTH ? picture->w : SCREEN_WIDTH;
    int h = picture->h < SCREEN_HEIGHT ? picture->h : SCREEN_HEIGHT;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* rgb = out + y * copy->pitch + x * 3;
        SDL_GetRGB(read_pixel_value(picture, x, y), picture->format, &rgb[0], &rgb[1], &rgb[2]);
      }
    }
  }
  if (locked) SDL_UnlockSurface(picture);
  return copy;
}

uint16_t* pixel_address(int x, int y) {
  return static_cast<uint16_t*>(screen->pixels) + y * SCREEN_STRIDE + x;
}

void fill_screen(Colour colour) {
  uint16_t value = static_cast<uint16_t>(colour);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    uint16_t* row = pixel_address(0, y);
    for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = value;
  }
}

void draw_rect(int x, int y, int w, int h, Colour colour) {
  uint16_t value = static_cast<uint16_t>(colour);
  uint16_t* top = pixel_address(x, y);
  uint16_t* bottom = pixel_address(x, y + h);
  for (int i = 0; i < w; ++i) {
    top[i] = value;
    bottom[i] = value;
  }
  for (int j = 0; j < h; ++j) {
    *pixel_address(x, y + j) = value;
    *pixel_address(x + w, y + j) = value;
  }
  *pixel_address(x + w, y + h) = value;
}

void fill_rect(int x, int y, int w, int h, Colour colour) {
  const uint16_t value = static_cast<uint16_t>(colour);
  for (int j = 0; j < h; ++j) {
    uint16_t* row = pixel_address(x, y + j);
    for (int i = 0; i < w; ++i) row[i] = value;
  }
}

void draw_glyph(int x, int y, Colour fg, Colour bg, int code, bool draw_fg, bool draw_bg) {
  const int w = GAME_FONT.width;
  const int h = GAME_FONT.height;
  const uint8_t* rows = GAME_FONT.glyphs + static_cast<uint8_t>(code) * h;
  uint16_t fg_value = static_cast<uint16_t>(fg);
  uint16_t bg_value = static_cast<uint16_t>(bg);
  for (int r = 0; r < h; ++r) {
    uint16_t* out = pixel_address(x, y + r);
    for (int k = 0; k < w; ++k) {
      if (rows[r] & (1u << (w - 1 - k))) {
        if (draw_fg) out[k] = fg_value;
      } else if (draw_bg) {
        out[k] = bg_value;
      }
    }
  }
}

void draw_text(int x, int y, const char* text, Colour colour) {
  lay_out_text(nullptr, x, y, text, colour, false);
}

int fold_latin1(int lead, int next) {
  lead &= 0xFF;
  next &= 0xFF;
  if (lead == 0xC2) return next;
  if (lead == 0xC3) return next | 0x40;
  return 0;
}

Colour image_pixel_colour(const SDL_Surface* backdrop, int x, int y) {
  const uint8_t* p = static_cast<const uint8_t*>(backdrop->pixels) +
                     x * backdrop->format->BytesPerPixel + y * backdrop->pitch;
  return map_colour(p[0], p[1], p[2]);
}

void draw_glyph_over_image(const SDL_Surface* backdrop, int x, int y, Colour colour, int code) {
  if (backdrop == nullptr) {
    draw_glyph(x, y, colour, 0, code, true, true);
    return;
  }
  const int w = GAME_FONT.width;
  const int h = GAME_FONT.height;
  const uint8_t* rows = GAME_FONT.glyphs + static_cast<uint8_t>(code) * h;
  uint16_t fg_value = static_cast<uint16_t>(colour);
  for (int r = 0; r < h; ++r) {
    uint16_t* out = pixel_address(x, y + r);
    for (int k = 0; k < w; ++k) {
      bool lit = rows[r] & (1u << (w - 1 - k));
      out[k] = lit ? fg_value : static_cast<uint16_t>(image_pixel_colour(backdrop, x + k, y + r));
    }
  }
}

void draw_text_over_image(const SDL_Surface* backdrop, int x, int y, const char* text,
                          Colour colour) {
  lay_out_text(backdrop, x, y, text, colour, true);
}

void pad_with_spaces(char* text, int width) {
  int length = static_cast<int>(std::strlen(text));
  while (length < width) text[length++] = ' ';
  text[width] = '\0';
}

Colour map_colour(int r, int g, int b) {
  return SDL_MapRGB(screen->format, static_cast<Uint8>(r & 0xFF), static_cast<Uint8>(g & 0xFF),
                    static_cast<Uint8>(b & 0xFF));
}

void present_screen() { platform_present_screen(); }

SDL_Surface* load_window_icon() { return load_picture(WINDOW_ICON_PATH); }

bool open_screen() {
  // The desktop window's icon; without it the window has the desktop's own, and the game runs.
  SDL_Surface* icon = load_window_icon();
  screen = platform_open_video(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, icon);
  if (icon != nullptr) SDL_FreeSurface(icon);
  return screen != nullptr;
}
