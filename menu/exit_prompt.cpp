// The exit question: drawn once over the menu, then the first answer the player gives.
#include "menu/exit_prompt.h"

#include <cstdio>

#include "display/draw.h"
#include "input/input.h"

namespace {

const char* const NO_TEXT = "anything else: no";

}  // namespace

void draw_exit_question(Controls controls) {
  const Colour red = map_colour(255, 0, 0);
  fill_rect(EXIT_BOX_X, EXIT_BOX_Y, EXIT_BOX_WIDTH, EXIT_BOX_HEIGHT, map_colour(0, 0, 0));
  draw_rect(EXIT_BOX_X, EXIT_BOX_Y, EXIT_BOX_WIDTH - 1, EXIT_BOX_HEIGHT - 1, red);
  // The button's own frame shows where a tap says yes.
  draw_rect(EXIT_YES_X1, EXIT_YES_Y1, EXIT_YES_X2 - EXIT_YES_X1, EXIT_YES_Y2 - EXIT_YES_Y1, red);
  char text[40];
  format_exit_question(controls, text, sizeof text);
  draw_text(EXIT_YES_TEXT_X, EXIT_YES_TEXT_Y, text, red);
  draw_text(EXIT_YES_TEXT_X, EXIT_NO_TEXT_Y, NO_TEXT, map_colour(192, 192, 192));
}

void format_exit_question(Controls controls, char* text, size_t size) {
  std::snprintf(text, size, "Exit? %s here: yes",
                controls == Controls::CONSOLE ? "X or tap" : "x or click");
}

bool is_on_exit_yes(int x, int y) {
  return x >= EXIT_YES_X1 && x <= EXIT_YES_X2 && y >= EXIT_YES_Y1 && y <= EXIT_YES_Y2;
}

bool confirm_exit(Controls controls, InputPoller* input) {
  draw_exit_question(controls);
  present_screen();
  drain_input(input);
  for (;;) {
    InputEvent ev;
    poll_input(input, &ev);
    if (ev.buttons != 0) {
      if (ev.buttons & BTN_X) return true;
      drain_input(input);
      return false;
    }
    // A finger answers when it is lifted: a tap on the button says yes, any other touch no.
    if (ev.touch & TOUCH_RELEASED) {
      return (ev.touch & TOUCH_TAP) != 0 && is_on_exit_yes(ev.touch_x, ev.touch_y);
    }
    rest_between_polls(*input);
  }
}
