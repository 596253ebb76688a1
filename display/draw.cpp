// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "display/draw.h"

#include <cstdlib>

SDL_Surface* screen = nullptr;
Font current_font{};
SDL_Surface* current_image = nullptr;

void set_current_image(SDL_Surface*) { std::abort(); }
uint16_t* pixel_address(int, int) { std::abort(); }
void fill_screen(Color) { std::abort(); }
void draw_rect(int, int, int, int, Color) { std::abort(); }
void draw_glyph(int, int, Color, Color, int, bool, bool) { std::abort(); }
void draw_text(int, int, const char*, Color) { std::abort(); }
int fold_latin1(int, int) { std::abort(); }
Color image_pixel_color(int, int) { std::abort(); }
void draw_glyph_over_image(int, int, Color, int) { std::abort(); }
void draw_text_over_image(int, int, const char*, Color) { std::abort(); }
Color map_color(int, int, int) { std::abort(); }
void present_screen() { std::abort(); }
void select_font_6x10() { std::abort(); }
