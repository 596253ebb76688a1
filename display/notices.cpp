// Messages a player reads on the screen: why a move was refused, the result of a screenshot, and
// the reason the game has to end.
#include "display/notices.h"

#include <cstdio>
#include <cstring>

#include "display/board_scene.h"
#include "display/draw.h"
#include "platform/platform.h"

namespace {

constexpr int LINE_CHARACTERS = 53;
constexpr int LINE_HEIGHT = 10;
constexpr int FATAL_ERROR_TOP = 100;
constexpr int FATAL_ERROR_LINES = 12;
const char* const SAVED_PREFIX = "Saved ";
const char* const CUT_MARK = "...";

}  // namespace

const char* notice_text(Notice notice) {
  switch (notice) {
    case Notice::EMPTY_PIT:
      return "Empty pit";
    case Notice::MUST_FEED:
      return "Must feed the opponent";
    case Notice::GAME_RESUMED:
      return "Game resumed";
    case Notice::SAVE_SET_ASIDE:
      return "Saved game damaged: set aside, new game";
    case Notice::SAVE_REFUSED:
      return "Can't use the saved game file !";
    case Notice::SAVE_FAILED:
      return "Can't save the game !";
    case Notice::RECORD_FAILED:
      return "Can't record the game !";
    case Notice::TALLY_SET_ASIDE:
      return "Tally damaged: set aside, restarted";
    case Notice::TALLY_FAILED:
      return "Can't save the tally !";
    default:
      return "";
  }
}

void format_screenshot_result(bool saved, const char* path, char* text, size_t size) {
  if (!saved) {
    std::snprintf(text, size, "Can't save screenshot !");
    return;
  }
  // In the run folder the path starts with "./", which says nothing to a player.
  if (std::strncmp(path, "./", 2) == 0) path += 2;
  // A long folder keeps its end, where the file's own name is.
  const size_t room = NOTICE_COLUMNS - std::strlen(SAVED_PREFIX);
  const size_t length = std::strlen(path);
  if (length > room) {
    std::snprintf(text, size, "%s%s%s", SAVED_PREFIX, CUT_MARK,
                  path + length - (room - std::strlen(CUT_MARK)));
  } else {
    std::snprintf(text, size, "%s%s", SAVED_PREFIX, path);
  }
}

void show_screenshot_result(bool saved, const char* path) {
  char text[NOTICE_COLUMNS + 1];
  format_screenshot_result(saved, path, text, sizeof text);
  draw_text(NOTICE_X, NOTICE_Y, text, saved ? map_colour(255, 255, 0) : map_colour(255, 0, 0));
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
