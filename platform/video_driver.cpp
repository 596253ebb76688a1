/*
 * Tells SDL's text-art video drivers from others by name.
 */
#include "platform/video_driver.h"

#include <strings.h>

// `name` must not be null; only a whole name matches.
bool is_text_art_video_driver(const char* name) {
  return strcasecmp(name, "aalib") == 0 || strcasecmp(name, "caca") == 0;
}
