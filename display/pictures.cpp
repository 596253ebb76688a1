// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "display/pictures.h"

#include <cstdlib>

SDL_Surface* board_image = nullptr;
SDL_Surface* help_image = nullptr;
SDL_Surface* background_image = nullptr;
SDL_Surface* arrow_images[2] = {};
SDL_Surface* stone_images[STONE_PICTURES] = {};

void show_board_image() { std::abort(); }
void show_help_image() { std::abort(); }
void show_background_image() { std::abort(); }
void load_arrow_images() { std::abort(); }
void load_stone_images() { std::abort(); }
