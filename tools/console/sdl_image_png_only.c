/* The entries of SDL_image's core that the game and its tests call, for the console build,
 * which links SDL_image's PNG loader alone: SDL_image's own core would bring in the JPEG, TIFF
 * and WebP decoders and their libraries with it. PNG is the one format there is. Nothing is
 * kept here: the loader counts its own readiness. */
#include <SDL_image.h>

extern int IMG_InitPNG(void);

/* The PNG loader calls this before its first picture. */
int IMG_Init(int flags) {
  if ((flags & IMG_INIT_PNG) != 0 && IMG_InitPNG() == 0) return IMG_INIT_PNG;
  return 0;
}

/* A file of any other format is refused, as SDL_image refuses one it has no decoder for. */
SDL_Surface* IMG_Load(const char* file) {
  SDL_RWops* source = SDL_RWFromFile(file, "rb");
  if (source == NULL) return NULL;
  SDL_Surface* picture = NULL;
  if (IMG_isPNG(source)) {
    picture = IMG_LoadPNG_RW(source);
  } else {
    SDL_SetError("%s is not a PNG picture", file);
  }
  SDL_RWclose(source);
  return picture;
}
