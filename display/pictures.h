// The pictures of the game's screens: the board's own (the board, the two cursor arrows and the
// stones), loaded at their first use and kept while the game runs, and the full-screen pictures
// of the splash, the menu and the help, each kept by the screen that shows it.
#pragma once

#include <cstddef>

struct SDL_Surface;

constexpr int ARROW_DOWN = 0;
constexpr int ARROW_UP = 1;
// A pit is drawn from three pictures: the empty pit (stone00), over it the mark of its tens
// (tens01 to tens09, one arc on the rim for every ten) and over that the stones of the rest
// (stone01 to stone09, on a clear ground).
constexpr int STONE_PICTURES = 10;  // stone00 (the empty pit) to stone09
constexpr int TENS_PICTURES = 9;    // tens01 to tens09, in slots 0 to 8

// The pictures the game screen is drawn from. Each kind is tried once: once one is missing the
// game screen cannot be drawn, and the game ends.
struct BoardPictures {
  SDL_Surface* board = nullptr;
  SDL_Surface* arrows[2] = {nullptr, nullptr};
  SDL_Surface* stones[STONE_PICTURES] = {};
  SDL_Surface* tens[TENS_PICTURES] = {};
  bool board_tried = false;
  bool arrows_tried = false;
  bool stones_tried = false;
  // A picture the game screen cannot do without was missing.
  bool failed = false;
  // The one line written to standard error for the missing picture; empty while none is missing.
  char failure_reason[128] = "";
};

// A full-screen picture, loaded at its first showing (one attempt: a missing one stays black),
// and what text over it reads: the picture itself when it is readable as red, green, blue, else
// a screen-sized copy made once.
struct FullScreenPicture {
  SDL_Surface* picture = nullptr;
  SDL_Surface* backdrop = nullptr;
  bool tried = false;
};

// The file of pit picture n: stone00 to stone09 for n 0 to 9, then tens01 to tens09.
void pit_picture_path(int n, char* path, size_t size);
// The board picture, or a black screen when it is missing.
void show_board_image(BoardPictures* pictures);
// Fill the slots (the stones' with the marks of tens too); false after a line on standard error
// when a picture is missing.
bool load_arrow_images(BoardPictures* pictures);
bool load_stone_images(BoardPictures* pictures);
// The first drawing of an arrow or a pit loads its pictures; later calls do nothing.
void load_arrow_images_once(BoardPictures* pictures);
void load_stone_images_once(BoardPictures* pictures);
// False once a load of the arrows or the stones has failed: the game screen cannot be drawn.
bool are_pictures_loaded(const BoardPictures& pictures);
// Every picture freed and every one tried again at its next use.
void free_board_pictures(BoardPictures* pictures);

// The picture at `path` over the whole screen (loaded at the first call), or a black screen.
void show_full_screen_picture(FullScreenPicture* picture, const char* path);
// What text drawn over the picture takes its cells from (made at the first call); null when the
// picture is missing or no memory was left for a copy.
const SDL_Surface* text_backdrop(FullScreenPicture* picture);
// Gives the picture's memory back; it is tried again at its next showing.
void free_full_screen_picture(FullScreenPicture* picture);

// The pictures the board cannot be drawn without: "./board.png", the two arrows, the stones and
// the marks of tens.
constexpr int BOARD_PICTURES = 3 + STONE_PICTURES + TENS_PICTURES;
// How many of those cannot be opened from the working folder; the path of the first of them in
// `first_missing` (empty when none is missing).
int count_missing_pictures(char* first_missing, size_t size);
