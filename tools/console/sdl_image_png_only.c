/* SDL_image's PNG loader calls the library's IMG_Init before its first picture. The console
 * build links that loader alone, so this stands in for IMG_Init: it readies the PNG loader and
 * says that PNG is the one format there is. SDL_image's own IMG_Init would bring in the JPEG,
 * TIFF and WebP decoders and their libraries with it. Nothing is kept here: the loader counts
 * its own readiness. */
#include <SDL_image.h>

extern int IMG_InitPNG(void);

int IMG_Init(int flags) {
  if ((flags & IMG_INIT_PNG) != 0 && IMG_InitPNG() == 0) return IMG_INIT_PNG;
  return 0;
}
