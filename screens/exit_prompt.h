// The question "Exit" asks before the game ends: a box over the menu (which the menu has drawn)
// with a button for yes, answered by X or a tap on that button, and by anything else for no.
#pragma once

#include <cstddef>

#include "display/control_names.h"
#include "screens/screen.h"

// The box, right of the menu's short labels, and its yes button (edges included), big enough
// for a finger.
constexpr int EXIT_BOX_X = 134;
constexpr int EXIT_BOX_Y = 86;
constexpr int EXIT_BOX_WIDTH = 182;
constexpr int EXIT_BOX_HEIGHT = 48;
constexpr int EXIT_YES_X1 = EXIT_BOX_X + 4;
constexpr int EXIT_YES_Y1 = EXIT_BOX_Y + 4;
constexpr int EXIT_YES_X2 = EXIT_BOX_X + EXIT_BOX_WIDTH - 5;
constexpr int EXIT_YES_Y2 = EXIT_YES_Y1 + 21;
// Where the yes button's words and the line under it start.
constexpr int EXIT_YES_TEXT_X = EXIT_YES_X1 + 6;
constexpr int EXIT_YES_TEXT_Y = EXIT_YES_Y1 + 6;
constexpr int EXIT_NO_TEXT_Y = EXIT_YES_Y2 + 6;

// The yes button's words: "Exit? x or click here: yes" on the desktop, "Exit? X or tap here:
// yes" on the console.
void format_exit_question(Controls controls, char* text, size_t size);
// Whether (x, y) lies on the yes button.
bool is_on_exit_yes(int x, int y);
// The question, naming the machine's controls, over what the screen shows; does not present.
void draw_exit_question(Controls controls);

// The question as a screen over the menu: answered by the first button (X says yes) or the
// first lifted finger (a tap on the yes button says yes).
class ExitQuestion : public Screen {
 public:
  ExitQuestion() { input_style = InputStyle::EACH_POLL; }
  // Ready to be asked again, in the words of `controls`.
  void open(Controls controls);
  void draw() override;
  ScreenAnswer take_input(const InputEvent& ev) override;
  // The answer, once the question has closed.
  bool is_confirmed() const { return confirmed_; }

 private:
  Controls controls_ = GAME_CONTROLS;
  bool confirmed_ = false;
};
