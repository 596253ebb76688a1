#include "display/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "display/draw.h"
#include "display/picture_header.h"
#include "display/screen_picture.h"
#include "platform/platform.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

// The board picture is blitted whole on every animation step, so it is kept in the screen's own
// format: each later blit is then a plain copy instead of a conversion per pixel, with the same
// pixels on the screen. One with clear parts stays as decoded, blended over the screen.
SDL_Surface* load_in_screen_format(const char* path) {
  return load_picture_for_screen(path, ClearParts::BLENDED);
}

// The stones and arrows are blended onto the screen, 24 of them in every redraw of the board. As
// decoded they go through SDL's generic blender, a conversion and a division per pixel. Kept
// instead as SDL_DisplayFormatAlpha lays them out (alpha kept) and run-length encoded, each blit
// skips the clear pixels, copies the solid ones as runs already in the screen's format and blends
// only the soft edge: a redraw of the board is about twenty times cheaper. That blender keeps five
// bits of alpha where the generic one keeps eight, and rounds a solid pixel the other way, so some
// pixels come out one or two steps apart in the lowest bits of a colour: nothing a player sees.
SDL_Surface* load_for_blending(const char* path) {
  SDL_Surface* picture = load_picture(path);
  if (picture == nullptr || SDL_GetVideoSurface() == nullptr) return picture;
  SDL_Surface* converted = SDL_DisplayFormatAlpha(picture);
  if (converted == nullptr) return picture;  // the decoded picture blends all the same
  SDL_FreeSurface(picture);
  SDL_SetAlpha(converted, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  return converted;
}

void blit_or_black(SDL_Surface* picture) {
  if (picture != nullptr)
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
  else
    fill_screen(map_colour(0, 0, 0));
}

void free_surface(SDL_Surface*& slot) {
  if (slot == nullptr) return;
  SDL_FreeSurface(slot);
  slot = nullptr;
}

void say_missing(BoardPictures* pictures, const char* what) {
  std::snprintf(pictures->failure_reason, sizeof pictures->failure_reason, "unable to load %s\n",
                what);
  std::fputs(pictures->failure_reason, stderr);
}

// A data file's path; empty (no file opens) when it does not fit.
void data_path(const Storage& storage, const char* name, char* path, size_t size) {
  if (!data_file_path(storage, name, path, size) && size > 0) path[0] = '\0';
}

bool load_arrow_images(BoardPictures* pictures, const Storage& storage) {
  char down[STORAGE_PATH_SIZE];
  char up[STORAGE_PATH_SIZE];
  data_path(storage, ARROW_DOWN_PICTURE, down, sizeof down);
  data_path(storage, ARROW_UP_PICTURE, up, sizeof up);
  pictures->arrows[ARROW_DOWN] = load_for_blending(down);
  pictures->arrows[ARROW_UP] = load_for_blending(up);
  if (pictures->arrows[ARROW_DOWN] == nullptr || pictures->arrows[ARROW_UP] == nullptr) {
    say_missing(pictures, "up/down arrows png");
    return false;
  }
  return true;
}

// The stones with the marks of tens after them.
bool load_stone_images(BoardPictures* pictures, const Storage& storage) {
  for (int n = 0; n < STONE_PICTURES + TENS_PICTURES; ++n) {
    char name[64];
    char path[STORAGE_PATH_SIZE];
    pit_picture_name(n, name, sizeof name);
    data_path(storage, name, path, sizeof path);
    SDL_Surface*& slot =
        n < STONE_PICTURES ? pictures->stones[n] : pictures->tens[n - STONE_PICTURES];
    slot = load_for_blending(path);
    if (slot == nullptr) {
      say_missing(pictures, path);
      return false;
    }
    // Twenty-one pictures: an end asked for meanwhile is heard between two of them, not once
    // they are all decoded.
    if (platform_is_end_asked()) {
      pictures->is_end_asked = true;
      return false;
    }
  }
  return true;
}

}  // namespace

bool load_board_pictures(BoardPictures* pictures, const Storage& storage) {
  if (pictures->board_converted && !is_in_screen_format(pictures->board)) {
    free_surface(pictures->board);
    pictures->board_tried = false;
  }
  if (!pictures->board_tried) {
    char path[STORAGE_PATH_SIZE];
    data_path(storage, BOARD_PICTURE, path, sizeof path);
    if (pictures->board == nullptr) pictures->board = load_in_screen_format(path);
    pictures->board_converted = pictures->board != nullptr && is_in_screen_format(pictures->board);
    pictures->board_tried = true;
  }
  // Once a picture is found missing the game ends before it draws again, so nothing more is
  // tried and the reason stays the one line on standard error.
  if (!pictures->failed && !pictures->stones_tried) {
    if (pictures->stones[0] == nullptr && !load_stone_images(pictures, storage)) {
      pictures->failed = true;
    }
    pictures->stones_tried = true;
  }
  if (!pictures->failed && !pictures->arrows_tried) {
    if (pictures->arrows[ARROW_DOWN] == nullptr && !load_arrow_images(pictures, storage)) {
      pictures->failed = true;
    }
    pictures->arrows_tried = true;
  }
  return !pictures->failed;
}

void show_board_image(const BoardPictures& pictures) { blit_or_black(pictures.board); }

bool are_pictures_loaded(const BoardPictures& pictures) { return !pictures.failed; }

void free_board_pictures(BoardPictures* pictures) {
  free_surface(pictures->board);
  for (SDL_Surface*& slot : pictures->arrows) free_surface(slot);
  for (SDL_Surface*& slot : pictures->stones) free_surface(slot);
  for (SDL_Surface*& slot : pictures->tens) free_surface(slot);
  *pictures = BoardPictures{};
}

// The help, the menu's background and the splash are kept in the screen's format, opaque, so
// that showing one and restoring text cells from it are copies of rows. A screen whose format
// changed since has the picture loaded again for it.
void load_full_screen_picture(FullScreenPicture* picture, const Storage& storage,
                              const char* name) {
  if (picture->picture != nullptr && !is_in_screen_format(picture->picture)) {
    free_surface(picture->picture);
    picture->tried = false;
  }
  if (!picture->tried) {
    char path[STORAGE_PATH_SIZE];
    data_path(storage, name, path, sizeof path);
    if (picture->picture == nullptr) {
      picture->picture = load_picture_for_screen(path, ClearParts::OPAQUE);
    }
    picture->tried = true;
  }
}

void show_full_screen_picture(FullScreenPicture* picture, const Storage& storage,
                              const char* name) {
  load_full_screen_picture(picture, storage, name);
  blit_or_black(picture->picture);
}

void show_splash_picture(FullScreenPicture* picture, const Storage& storage) {
  show_full_screen_picture(picture, storage, SPLASH_PICTURE);
}

void show_background_picture(FullScreenPicture* picture, const Storage& storage) {
  show_full_screen_picture(picture, storage, BACKGROUND_PICTURE);
}

void show_help_picture(FullScreenPicture* picture, const Storage& storage) {
  show_full_screen_picture(picture, storage, HELP_PICTURE);
}

const SDL_Surface* text_backdrop(const FullScreenPicture* picture) {
  // One left as decoded (no memory was left for its copy) is not read: cells fall back to black.
  const SDL_Surface* shown = picture->picture;
  return shown != nullptr && is_in_screen_format(shown) ? shown : nullptr;
}

void draw_text_over_picture(const FullScreenPicture& picture, int x, int y, const char* text,
                            uint32_t colour) {
  draw_text_over_image(text_backdrop(&picture), x, y, text, colour);
}

void free_full_screen_picture(FullScreenPicture* picture) {
  free_surface(picture->picture);
  picture->tried = false;
}

int count_missing_pictures(const Storage& storage, char* first_missing, size_t size) {
  if (size > 0) first_missing[0] = '\0';
  int missing = 0;
  for (int i = 0; i < BOARD_PICTURES; ++i) {
    char name[64];
    const char* const fixed[] = {BOARD_PICTURE, ARROW_DOWN_PICTURE, ARROW_UP_PICTURE};
    if (i < 3) {
      std::snprintf(name, sizeof name, "%s", fixed[i]);
    } else {
      pit_picture_name(i - 3, name, sizeof name);
    }
    char path[STORAGE_PATH_SIZE];
    data_path(storage, name, path, sizeof path);
    if (is_readable_regular_file(path)) continue;
    if (missing++ == 0) std::snprintf(first_missing, size, "%s", name);
  }
  return missing;
}
