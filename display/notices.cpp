// Messages a player reads on the screen: the result of a screenshot, and the reason the game
// has to end.
#include "display/notices.h"

#include <cstdio>
#include <cstring>

#include "display/draw.h"
#include "platform/platform.h"

namespace {

// Below the score line and the game-over line, where the board leaves the screen free.
constexpr int NOTICE_X = 10;
constexpr int NOTICE_Y = 220;
constexpr int LINE_CHARACTERS = 53;
constexpr int LINE_HEIGHT = 10;
constexpr int FATAL_ERROR_TOP = 100;
constexpr int FATAL_ERROR_LINES = 12;

}  // namespace

void show_screenshot_result(bool saved, int number) {
  char text[64];
  if (saved) {
    std::snprintf(text, sizeof text, "Screenshot %d saved !", number);
    draw_text(NOTICE_X, NOTICE_Y, text, map_colour(255, 255, 0));
  } else {
    draw_text(NOTICE_X, NOTICE_Y, "Can't save screenshot !", map_colour(255, 0, 0));
  }
  present_screen();
  platform_sleep_s(1);
}

void show_fatal_error(const char* reason) {
  fill_screen(map_colour(0, 0, 0));
  // The reason is the line written to standard error: its line feed is not drawn, and a long
  // path wraps instead of running off the screen.
  const size_t length = std::strcspn(reason, "\n");
  for (size_t at = 0, line = 0; at < length && line < FATAL_ERROR_LINES; ++line) {
    char row[LINE_CHARACTERS + 1];
    const size_t n = length - at < LINE_CHARACTERS ? length - at : LINE_CHARACTERS;
    std::memcpy(row, reason + at, n);
    row[n] = '\0';
    draw_text(0, FATAL_ERROR_TOP + static_cast<int>(line) * LINE_HEIGHT, row,
              map_colour(255, 255, 255));
    at += n;
  }
  present_screen();
  platform_sleep_s(FATAL_ERROR_SECONDS);
}
