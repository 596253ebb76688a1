#include "display/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "display/draw.h"
#include "display/picture_header.h"
#include "storage/storage.h"

SDL_Surface* board_image = nullptr;
SDL_Surface* help_image = nullptr;
SDL_Surface* background_image = nullptr;
SDL_Surface* arrow_images[2] = {nullptr, nullptr};
SDL_Surface* stone_images[STONE_PICTURES] = {};
SDL_Surface* splash_image = nullptr;

namespace {

// Each slot is tried once per run: a missing full-screen picture stays black until restart.
struct LoadPending {
  bool board = true;
  bool help = true;
  bool background = true;
  bool arrows = true;
  bool stones = true;
  bool splash = true;
  // A picture the game screen cannot do without was missing.
  bool board_pictures_failed = false;
};
LoadPending load_pending;

// The line written to standard error when a picture of the board was missing, for the screen;
// room for the whole path of the picture.
char failure_reason[STORAGE_PATH_SIZE + 64] = "";

// The board picture is blitted whole on every animation step, so it is kept in the screen's own
// format: each later blit is then a plain copy instead of a conversion per pixel, with the same
// pixels on the screen.
SDL_Surface* load_in_screen_format(const char* path) {
  SDL_Surface* picture = load_picture(path);
  if (picture == nullptr || SDL_GetVideoSurface() == nullptr) return picture;
  if (picture->format->Amask != 0 || (picture->flags & SDL_SRCCOLORKEY) != 0) return picture;
  SDL_Surface* converted = SDL_DisplayFormat(picture);
  if (converted == nullptr) return picture;  // the decoded picture blits all the same
  SDL_FreeSurface(picture);
  return converted;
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

// The first showing of a full-screen picture makes its one load attempt, whatever the outcome.
void load_once(const Storage& storage, SDL_Surface*& slot, bool& pending, const char* name,
               bool convert) {
  if (pending) {
    char path[STORAGE_PATH_SIZE];
    if (slot == nullptr && data_file_path(storage, name, path, sizeof path)) {
      slot = convert ? load_in_screen_format(path) : load_picture(path);
    }
    pending = false;
  }
}

// The picture named `name` in the data folder, kept for blending; null when it is missing or
// its path does not fit.
SDL_Surface* load_data_for_blending(const Storage& storage, const char* name) {
  char path[STORAGE_PATH_SIZE];
  if (!data_file_path(storage, name, path, sizeof path)) return nullptr;
  return load_for_blending(path);
}

void blit_or_black(SDL_Surface* picture) {
  if (picture != nullptr)
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
  else
    fill_screen(map_color(0, 0, 0));
}

void free_slot(SDL_Surface*& slot) {
  if (slot == nullptr) return;
  if (current_image == slot) set_current_image(nullptr);
  SDL_FreeSurface(slot);
  slot = nullptr;
}

bool is_readable(const Storage& storage, const char* name) {
  char path[STORAGE_PATH_SIZE];
  if (!data_file_path(storage, name, path, sizeof path)) return false;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

}  // namespace

void show_board_image(const Storage& storage) {
  load_once(storage, board_image, load_pending.board, BOARD_PICTURE, true);
  blit_or_black(board_image);
}

// Text over image reads the help and background pictures byte by byte as red, green, blue, so
// they are kept exactly as decoded.
void show_help_image(const Storage& storage) {
  load_once(storage, help_image, load_pending.help, HELP_PICTURE, false);
  set_current_image(help_image);
  blit_or_black(help_image);
}

void show_background_image(const Storage& storage) {
  load_once(storage, background_image, load_pending.background, BACKGROUND_PICTURE, false);
  set_current_image(background_image);
  blit_or_black(background_image);
}

int load_arrow_images(const Storage& storage) {
  arrow_images[ARROW_DOWN] = load_data_for_blending(storage, ARROW_DOWN_PICTURE);
  arrow_images[ARROW_UP] = load_data_for_blending(storage, ARROW_UP_PICTURE);
  if (arrow_images[ARROW_DOWN] == nullptr || arrow_images[ARROW_UP] == nullptr) {
    std::snprintf(failure_reason, sizeof failure_reason, "unable to load up/down arrows png\n");
    std::fputs(failure_reason, stderr);
    return 0;
  }
  return 1;
}

int load_stone_images(const Storage& storage) {
  char name[64];
  char path[STORAGE_PATH_SIZE];
  for (int n = 0; n < STONE_PICTURES; ++n) {
    stone_picture_name(n, name, sizeof name);
    // A path cut short (a data folder too long for it) names no picture: this one is missing.
    const bool named = data_file_path(storage, name, path, sizeof path);
    stone_images[n] = named ? load_for_blending(path) : nullptr;
    if (stone_images[n] == nullptr) {
      std::snprintf(failure_reason, sizeof failure_reason, "unable to load %s\n", path);
      std::fputs(failure_reason, stderr);
      return 0;
    }
  }
  return 1;
}

// Once a picture is found missing the game ends before it draws again, so nothing more is tried
// and the reason stays the one line on standard error.
void load_arrow_images_once(const Storage& storage) {
  if (load_pending.board_pictures_failed) return;
  if (load_pending.arrows && arrow_images[ARROW_DOWN] == nullptr && !load_arrow_images(storage)) {
    load_pending.board_pictures_failed = true;
  }
  load_pending.arrows = false;
}

void load_stone_images_once(const Storage& storage) {
  if (load_pending.board_pictures_failed) return;
  if (load_pending.stones && stone_images[0] == nullptr && !load_stone_images(storage)) {
    load_pending.board_pictures_failed = true;
  }
  load_pending.stones = false;
}

int are_pictures_loaded() { return load_pending.board_pictures_failed ? 0 : 1; }

const char* picture_failure_reason() { return failure_reason; }

void draw_splash(const Storage& storage) {
  load_once(storage, splash_image, load_pending.splash, SPLASH_PICTURE, false);
  blit_or_black(splash_image);
}

int count_missing_pictures(const Storage& storage, const char** first_missing) {
  static char first[64];
  *first_missing = nullptr;
  int missing = 0;
  char name[64];
  for (int i = 0; i < BOARD_PICTURES; ++i) {
    const char* const fixed[] = {BOARD_PICTURE, ARROW_DOWN_PICTURE, ARROW_UP_PICTURE};
    if (i < 3) {
      std::snprintf(name, sizeof name, "%s", fixed[i]);
    } else {
      stone_picture_name(i - 3, name, sizeof name);
    }
    if (is_readable(storage, name)) continue;
    if (missing++ == 0) {
      std::snprintf(first, sizeof first, "%s", name);
      *first_missing = first;
    }
  }
  return missing;
}
void free_splash_image() { free_slot(splash_image); }

void reset_pictures_state() {
  free_slot(board_image);
  free_slot(help_image);
  free_slot(background_image);
  for (SDL_Surface*& slot : arrow_images) free_slot(slot);
  for (SDL_Surface*& slot : stone_images) free_slot(slot);
  free_slot(splash_image);
  load_pending = LoadPending();
  failure_reason[0] = '\0';
}
