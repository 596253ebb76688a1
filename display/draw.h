// Frame-buffer drawing on the one 320 x 240, 16-bit screen: pixel addressing, fills, outlines,
// colours, presenting, and text in the 6 x 10 font, plain or over the picture on show.
// The primitives do not clip: every caller keeps its drawing inside the screen.
#pragma once

#include <cstdint>

struct SDL_Surface;

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;
constexpr int SCREEN_DEPTH = 16;

// A pixel value in the screen's format, as map_color returns it; its low 16 bits are stored.
using Color = uint32_t;

// The screen surface that all drawing targets; set by open_screen, never freed.
extern SDL_Surface* screen;

struct Font {
  const uint8_t* glyphs;  // 256 glyphs of `height` row bytes each, leftmost pixel bit width-1
  int width;
  int height;
};
extern Font current_font;

// The full-screen picture last shown by the help or background screen, readable as three bytes
// red, green, blue per pixel over the whole screen; null when that picture is missing.
extern SDL_Surface* current_image;

// Makes a picture the one that text over image takes its backgrounds from. A picture that is
// smaller than the screen or not stored as 24/32-bit red, green, blue is replaced by a
// screen-sized RGB copy (made once per picture), so text over image never reads outside it.
// A null picture leaves no current_image. The picture itself is never freed here.
void set_current_image(SDL_Surface* picture);
// For tests: no current_image and no cached copies, as at program start; the font is kept.
void reset_draw_state();

uint16_t* pixel_address(int x, int y);
void fill_screen(Color colour);
// One-pixel outline covering (x, y) to (x + w, y + h), both ends included.
void draw_rect(int x, int y, int w, int h, Color colour);
void draw_glyph(int x, int y, Color fg, Color bg, int code, bool draw_fg, bool draw_bg);
// Glyphs with transparent backgrounds, every byte its own glyph.
void draw_text(int x, int y, const char* text, Color colour);
// The Latin-1 code of a two-byte UTF-8 sequence led by 0xC2 or 0xC3; 0 for any other lead.
int fold_latin1(int lead, int next);
Color image_pixel_color(int x, int y);
void draw_glyph_over_image(int x, int y, Color colour, int code);
// Glyphs whose cells are restored from current_image, with two-byte UTF-8 folded to Latin-1.
void draw_text_over_image(int x, int y, const char* text, Color colour);
Color map_color(int r, int g, int b);
void present_screen();
// The machine's video and the 320 x 240 x 16 software screen, with the 6 x 10 font; 0 when the
// video cannot start (platform_error says why).
int open_screen();
void select_font_6x10();
