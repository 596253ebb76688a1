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

// The glyph's lit pixels in `value`; the others are left as they are. The font's size is known
// here, so each row is a few tests and stores, and an empty row one test.
void draw_lit_pixels(int x, int y, uint16_t value, int code) {
  constexpr int W = FONT_6X10_WIDTH;
  constexpr int H = FONT_6X10_HEIGHT;
  const uint8_t* rows = FONT_6X10 + static_cast<uint8_t>(code) * H;
  uint16_t* out = pixel_address(x, y);
  for (int r = 0; r < H; ++r, out += SCREEN_STRIDE) {
    const unsigned bits = rows[r];
    if (bits == 0) continue;
    for (int k = 0; k < W; ++k)
      if (bits & (1u << (W - 1 - k))) out[k] = value;
  }
}

// The screen's w x h pixels from (x, y) copied from the same place of `backdrop` (a picture in
// the screen's format), a row at a time; black where it does not reach or there is none.
void restore_cells(const SDL_Surface* backdrop, int x, int y, int w, int h) {
  const uint16_t black = static_cast<uint16_t>(map_colour(0, 0, 0));
  for (int j = 0; j < h; ++j) {
    uint16_t* out = pixel_address(x, y + j);
    int covered = 0;
    if (backdrop != nullptr && y + j < backdrop->h && x < backdrop->w) {
      covered = backdrop->w - x < w ? backdrop->w - x : w;
      // A 16-bit surface's rows start on even bytes: SDL pads its pitch to four.
      const uint16_t* in =
          static_cast<const uint16_t*>(backdrop->pixels) + (y + j) * (backdrop->pitch / 2) + x;
      std::memcpy(out, in, static_cast<size_t>(covered) * sizeof *out);
    }
    for (int i = covered; i < w; ++i) out[i] = black;
  }
}

// The glyphs laid out on one row, restored from the backdrop together and then drawn.
struct TextRun {
  int x = 0;
  int y = 0;
  int length = 0;
  unsigned char codes[SCREEN_WIDTH / FONT_6X10_WIDTH + 1];
};

void draw_run(const SDL_Surface* backdrop, TextRun* run, uint16_t value) {
  if (run->length == 0) return;
  restore_cells(backdrop, run->x, run->y, run->length * GAME_FONT.width, GAME_FONT.height);
  for (int i = 0; i < run->length; ++i)
    draw_lit_pixels(run->x + i * GAME_FONT.width, run->y, value, run->codes[i]);
  run->length = 0;
}

// The one layout walk of both text drawers; `over_image` selects folding and restoring the
// cells from the backdrop, a row of glyphs at a time.
void lay_out_text(const SDL_Surface* backdrop, int x0, int y0, const char* text, Colour colour,
                  bool over_image) {
  const int w = GAME_FONT.width;
  const int h = GAME_FONT.height;
  const uint16_t value = static_cast<uint16_t>(colour);
  int x = x0;
  int y = y0;
  TextRun run;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  for (int ch = *p++; ch != 0; ch = *p++) {
    if (over_image && (ch == 0xC2 || ch == 0xC3) && *p != 0) ch = fold_latin1(ch, *p++);
    if (y > SCREEN_HEIGHT - h) break;  // the glyph would reach below the last row
    if (over_image) {
      if (run.length == 0) {
        run.x = x;
        run.y = y;
      }
      run.codes[run.length++] = static_cast<unsigned char>(ch);
    } else {
      draw_lit_pixels(x, y, value, ch);
    }
    x += w;
    if (x >= SCREEN_WIDTH - w) {
      draw_run(backdrop, &run, value);
      x = x0;
      y += h;
    }
  }
  draw_run(backdrop, &run, value);
}

}  // namespace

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

void draw_glyph_over_image(const SDL_Surface* backdrop, int x, int y, Colour colour, int code) {
  restore_cells(backdrop, x, y, GAME_FONT.width, GAME_FONT.height);
  draw_lit_pixels(x, y, static_cast<uint16_t>(colour), code);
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

SDL_Surface* load_window_icon(const char* icon_path) {
#ifdef BANTORO_CONSOLE
  // The console shows no window, so its icon is not decoded either.
  (void)icon_path;
  return nullptr;
#else
  return icon_path != nullptr ? load_picture(icon_path) : nullptr;
#endif
}

bool open_screen(const char* icon_path) {
  // The desktop window's icon; without it the window has the desktop's own, and the game runs.
  SDL_Surface* icon = load_window_icon(icon_path);
  screen = platform_open_video(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, icon);
  if (icon != nullptr) SDL_FreeSurface(icon);
  return screen != nullptr;
}
