// The exit question: drawn once over the menu, then the first answer the player gives.
#include "screens/exit_prompt.h"

#include <cstdio>

#include "display/draw.h"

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

void ExitQuestion::open(Controls controls) {
  controls_ = controls;
  confirmed_ = false;
  drains_buttons = true;
}

void ExitQuestion::draw() { draw_exit_question(controls_); }

ScreenAnswer ExitQuestion::take_input(const InputEvent& ev) {
  ScreenAnswer answer;
  if (ev.buttons != 0) {
    confirmed_ = (ev.buttons & BTN_X) != 0;
    // A yes ends the game at the press; a no waits for the buttons to be let go, so the menu
    // does not take them.
    drains_buttons = !confirmed_;
    answer.closed = true;
  } else if (ev.touch & TOUCH_RELEASED) {
    // A finger answers when it is lifted: a tap on the button says yes, any other touch no.
    confirmed_ = (ev.touch & TOUCH_TAP) != 0 && is_on_exit_yes(ev.touch_x, ev.touch_y);
    drains_buttons = false;
    answer.closed = true;
  }
  return answer;
}
