// Frame-buffer drawing on the one 320 x 240, 16-bit screen: pixel addressing, fills, outlines,
// colours, presenting, and text in the 6 x 10 font, plain or over the picture on show.
// The primitives do not clip: every caller keeps its drawing inside the screen.
#pragma once

#include <cstdint>

struct SDL_Surface;

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;
constexpr int SCREEN_DEPTH = 16;

// A pixel value in the screen's format, as map_colour returns it; its low 16 bits are stored.
using Colour = uint32_t;

// The screen surface that all drawing targets; set by open_screen, never freed. SDL 1.2 gives a
// process one video surface, and the game draws into the one surface that goes with it.
extern SDL_Surface* screen;

struct Font {
  const uint8_t* glyphs;  // 256 glyphs of `height` row bytes each, leftmost pixel bit width-1
  int width;
  int height;
};
// The game's one font, the 6 x 10 table.
extern const Font GAME_FONT;

uint16_t* pixel_address(int x, int y);
void fill_screen(Colour colour);
// One-pixel outline covering (x, y) to (x + w, y + h), both ends included.
void draw_rect(int x, int y, int w, int h, Colour colour);
// The w x h pixels from (x, y) on, all of one colour.
void fill_rect(int x, int y, int w, int h, Colour colour);
void draw_glyph(int x, int y, Colour fg, Colour bg, int code, bool draw_fg, bool draw_bg);
// Glyphs with transparent backgrounds, every byte its own glyph.
void draw_text(int x, int y, const char* text, Colour colour);
// The Latin-1 code of a two-byte UTF-8 sequence led by 0xC2 or 0xC3; 0 for any other lead.
int fold_latin1(int lead, int next);
// Text over a picture: the way to write on the menu's, the help's or any other full-screen
// picture. `backdrop` is the picture kept in the screen's format (a FullScreenPicture's
// text_backdrop, display/pictures.h; any surface for which is_in_screen_format holds,
// display/screen_picture.h); null draws the cells black. Each row of glyphs first has its cells
// copied from the same place of the picture (black where it does not reach), a row of pixels at
// a time, then the glyphs' lit pixels drawn in `colour` (map it once per text, with map_colour):
// a text rewrites its cells whatever was there, and no pixel is converted or looked up, so a
// whole help page over its picture costs the console 0.23 M instructions, where converting the
// picture alone cost 3.9 M.
void draw_glyph_over_image(const SDL_Surface* backdrop, int x, int y, Colour colour, int code);
// As draw_text, with the cells restored from the backdrop and two-byte UTF-8 folded to Latin-1.
void draw_text_over_image(const SDL_Surface* backdrop, int x, int y, const char* text,
                          Colour colour);
// Makes text exactly `width` characters, as a row of fixed-width cells: spaces appended, or cut.
// Holds width + 1 bytes.
void pad_with_spaces(char* text, int width);
Colour map_colour(int r, int g, int b);
void present_screen();
// The desktop window's icon decoded from the picture at `icon_path` (null or missing: none), for
// open_screen; null without one, and always on the console, which shows no window. The caller
// frees it.
SDL_Surface* load_window_icon(const char* icon_path);
// The machine's video (the window with its icon on a desktop, from the picture at `icon_path`,
// which may be null or missing: the game's files are whole without it) and the 320 x 240 x 16
// software screen; false when the video cannot start (platform_error says why).
bool open_screen(const char* icon_path);
