/*
 * Walks the arguments once, from left to right, filling the caller's options and choosing one
 * command. A bad argument does not stop the walk: it goes through add_line, which appends to the
 * message and cuts what does not fit. read_scale answers 0 for a bad factor, which the walk takes
 * as leaving the scale alone.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef BANTORO_VERSION
#error "BANTORO_VERSION is the project's version, given by the build"
#endif

namespace {

// The range is spelled out here and in the --scale message, so both must follow MAX_WINDOW_SCALE.
const char USAGE[] =
    "usage: bantoro [--scale N] [--fullscreen] [--help] [--version]\n"
    "  --scale N     the picture enlarged N times, a whole number from 1 to 8\n"
    "                (by default the largest that fits the screen, at most 4)\n"
    "  --fullscreen  the whole screen; F11 switches while the game runs\n"
    "  --help        this text\n"
    "  --version     the game's version\n";

const char VERSION[] = "bantoro " BANTORO_VERSION "\n";

// Appends one line to the message, as far as it has room.
void add_line(char* message, size_t size, const char* format, const char* value) {
  const size_t used = std::strlen(message);
  if (used + 1 >= size) return;
  std::snprintf(message + used, size - used, format, value);
}

// The factor N of "--scale N"; 0 when the text is not a whole number from 1 to MAX_WINDOW_SCALE.
int32_t read_scale(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // For "3x" end stops on the x, so the text is refused; a number too large for a long comes back
  // as LONG_MAX and fails the range.
  if (*end != '\0' || value < 1 || value > MAX_WINDOW_SCALE) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t parse_command_line(int argc, const char* const* argv, VideoOptions* options, char* message,
                           size_t size) {
  if (size > 0) message[0] = '\0';
  int32_t command = COMMAND_PLAY;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (std::strcmp(argument, "--help") == 0) {
      command = COMMAND_HELP;
    } else if (std::strcmp(argument, "--version") == 0) {
      if (command != COMMAND_HELP) command = COMMAND_VERSION;
    } else if (std::strcmp(argument, "--fullscreen") == 0) {
      options->fullscreen = 1;
    } else if (std::strcmp(argument, "--scale") == 0 ||
               std::strncmp(argument, "--scale=", 8) == 0) {
      // Index 7 is '=' in "--scale=3" but the terminator in "--scale", whose value is the next
      // argument, consumed by ++i. With none left, the empty text is refused by read_scale.
      const char* value = argument[7] == '=' ? argument + 8 : (i + 1 < argc ? argv[++i] : "");
      const int32_t scale = read_scale(value);
      if (scale != 0) {
        options->scale = scale;
      } else {
        add_line(message, size,
                 "bantoro: --scale takes a whole number from 1 to 8, not \"%s\"; the window "
                 "keeps its default size\n",
                 value);
      }
    } else {
      add_line(message, size, "bantoro: unknown option \"%s\" ignored (try --help)\n", argument);
    }
  }
  return command;
}

const char* usage_text() { return USAGE; }

const char* version_text() { return VERSION; }
