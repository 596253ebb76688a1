// The command line of the desktop game: how its window shows the picture, or a word about the
// game instead of playing it.
//   --scale N      the picture enlarged N times (a whole number from 1 to 8)
//   --fullscreen   the whole screen (F11 switches while the game runs)
//   --help         the options, then the game ends
//   --version      "bantoro" and its version, then the game ends
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/video.h"

// What the command line asks for.
constexpr int32_t COMMAND_PLAY = 0;     // the game, with the window it describes
constexpr int32_t COMMAND_HELP = 1;     // the usage text on standard output, no window
constexpr int32_t COMMAND_VERSION = 2;  // the version line on standard output, no window

// Reads the arguments into *options (which start as the defaults: the largest factor that fits,
// in a window) and returns COMMAND_*: --help wins over --version, either over playing. A bad or
// unknown argument leaves its default and adds one line saying so to `message` (empty when all
// was well).
int32_t parse_command_line(int argc, const char* const* argv, VideoOptions* options, char* message,
                           size_t size);
// The text --help prints: one usage line and a line for each option.
const char* usage_text();
// The line --version prints: "bantoro " and the project's version.
const char* version_text();
