// The picture files of the game screen, loaded from the game's data folder (which the Storage
// handed in names) at first use and kept for the whole run, and the three full-screen pictures
// shown whole or as a black screen.
#pragma once

struct SDL_Surface;
struct Storage;

constexpr int ARROW_DOWN = 0;
constexpr int ARROW_UP = 1;
constexpr int STONE_PICTURES = 11;  // stone00 (the empty pit) to stone10

extern SDL_Surface* board_image;
extern SDL_Surface* help_image;
extern SDL_Surface* background_image;
extern SDL_Surface* arrow_images[2];
extern SDL_Surface* stone_images[STONE_PICTURES];

void show_board_image(const Storage& storage);
// These two also make their picture (or none) the current_image.
void show_help_image(const Storage& storage);
void show_background_image(const Storage& storage);
// Fill the slots; 0 after a line on standard error when a picture is missing.
int load_arrow_images(const Storage& storage);
int load_stone_images(const Storage& storage);
// The first drawing of an arrow or a pit loads its pictures; later calls do nothing.
void load_arrow_images_once(const Storage& storage);
void load_stone_images_once(const Storage& storage);
// 0 once a load of the arrows or the stones has failed: the game screen cannot be drawn.
int are_pictures_loaded();
// The one line written to standard error for the missing picture; empty while none is missing.
const char* picture_failure_reason();
// The splash picture, loaded at its first showing; black when it is missing.
void draw_splash(const Storage& storage);
// The pictures the board cannot be drawn without: the board, the two arrows, the stones.
constexpr int BOARD_PICTURES = 3 + STONE_PICTURES;
// How many of those cannot be opened from the data folder, and in *first_missing the name of the
// first of them in that folder, "board.png" (null when none is missing).
int count_missing_pictures(const Storage& storage, const char** first_missing);
// Once the splash is over its picture is not needed again: its memory goes back.
void free_splash_image();
// For tests: every slot empty (its picture freed) and every picture tried again at its next
// use, as at program start.
void reset_pictures_state();
