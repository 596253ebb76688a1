// The command line of the desktop game: how its window shows the picture.
//   --scale N      the picture enlarged N times (a whole number from 1 to 8)
//   --fullscreen   the whole screen (F11 switches while the game runs)
#pragma once

#include <cstddef>

#include "platform/video.h"

// Reads the arguments into *options (which start as the defaults: the largest factor that fits,
// in a window). A bad or unknown argument leaves its default and adds one line saying so to
// `message` (empty when all was well).
void parse_command_line(int argc, const char* const* argv, VideoOptions* options, char* message,
                        size_t size);
