// The pictures of the game's screens: the board's own (the board, the two cursor arrows and the
// stones), loaded at their first use and kept while the game runs, and the full-screen pictures
// of the splash, the menu and the help, each kept by the screen that shows it.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

struct SDL_Surface;
struct Storage;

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
  // The board picture was converted into the screen's format: a screen of another format since
  // has it loaded again.
  bool board_converted = false;
  bool arrows_tried = false;
  bool stones_tried = false;
  // A picture the game screen cannot do without was missing.
  bool failed = false;
  // The one line written to standard error for the missing picture; empty while none is missing.
  // Room for the whole path of the picture.
  char failure_reason[PATH_MAX + 64] = "";
  // The load stopped because the game was asked to end meanwhile: no picture is missing.
  bool is_end_asked = false;
};

// A full-screen picture, loaded at its first showing (one attempt: a missing one stays black) and
// kept in the screen's format (display/screen_picture.h), which text over it reads its cells
// from.
struct FullScreenPicture {
  SDL_Surface* picture = nullptr;
  bool tried = false;
};

// The first call loads the board picture, the stones and the arrows from the storage's data
// folder, each kind once; later calls do nothing. False once the stones or the arrows could not
// be loaded (after a line on standard error): the game screen cannot be drawn.
bool load_board_pictures(BoardPictures* pictures, const Storage& storage);
// The board picture as loaded, or a black screen when it is missing.
void show_board_image(const BoardPictures& pictures);
// False once a load of the arrows or the stones has failed: the game screen cannot be drawn.
bool are_pictures_loaded(const BoardPictures& pictures);
// Every picture freed and every one tried again at its next load.
void free_board_pictures(BoardPictures* pictures);

// The data file `name` of the storage read and made ready to show, at the first call only.
void load_full_screen_picture(FullScreenPicture* picture, const Storage& storage, const char* name);
// The data file `name` of the storage over the whole screen (loaded at the first call), or a
// black screen.
void show_full_screen_picture(FullScreenPicture* picture, const Storage& storage, const char* name);
// The full-screen pictures by the screen that shows them.
void show_splash_picture(FullScreenPicture* picture, const Storage& storage);
void show_background_picture(FullScreenPicture* picture, const Storage& storage);
void show_help_picture(FullScreenPicture* picture, const Storage& storage);
// What text drawn over the picture takes its cells from (draw_text_over_image of
// display/draw.h): the picture in the screen's format; null when it is missing or no memory was
// left to convert it.
const SDL_Surface* text_backdrop(const FullScreenPicture* picture);
// Text over the picture as it is on the screen: each cell it covers restored from the picture
// first (draw_text_over_image with the picture's backdrop), so text drawn again over other text
// leaves no trace of it. `colour` is a Colour of display/draw.h.
void draw_text_over_picture(const FullScreenPicture& picture, int x, int y, const char* text,
                            uint32_t colour);
// Gives the picture's memory back; it is tried again at its next showing.
void free_full_screen_picture(FullScreenPicture* picture);

// The pictures the board cannot be drawn without: "board.png", the two arrows, the stones.
constexpr int BOARD_PICTURES = 3 + STONE_PICTURES;
// How many of those cannot be opened from the storage's data folder; the name of the first of
// them in `first_missing` (empty when none is missing).
int count_missing_pictures(const Storage& storage, char* first_missing, size_t size);
