#include "app/main_loop.h"

#include "ai/computer_player.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "game/sowing.h"
#include "input/input.h"
#include "menu/options_menu.h"
#include "menu/settings.h"

namespace {

// A held stick direction repeats once more than this has passed since the last accepted step.
constexpr uint32_t REPEAT_US = 200000;
// After these buttons the loop waits for every button to be released, so B and X play once.
constexpr uint32_t DRAIN_BUTTONS = BTN_Y | BTN_B | BTN_X | BTN_A;  // 0xF0
constexpr uint32_t PLAY_BUTTONS = BTN_B | BTN_X;                   // 0x60

// The end of the game is written below the score line, where the board leaves room for it, and
// stays on the final screen until a new game starts.
constexpr int GAME_OVER_TEXT_X = 10;
constexpr int GAME_OVER_TEXT_Y = 200;
const char* const GAME_OVER_TEXT = "Game over press X to continue ...";

struct LoopState {
  uint32_t last_dispatched;
  uint32_t repeat_buttons;
  uint32_t repeat_time;
  InputEvent event;
};
LoopState loop;

void draw_game_over_text() {
  draw_text(GAME_OVER_TEXT_X, GAME_OVER_TEXT_Y, GAME_OVER_TEXT, map_color(255, 0, 0));
}

// The game screen as the loop shows it: board and status, and once the end has been shown, the
// game-over line too, so that no redraw takes it away.
void draw_game_screen() {
  draw_board_and_status();
  if (game_state.end_state == 1) draw_game_over_text();
}

// Steps 7 and 8: takes the next input; false when the pass ends without one to dispatch (an empty
// poll in CPU vs CPU, or a held mask the repeat rule ignores).
bool take_input() {
  for (;;) {
    poll_input(&loop.event);
    if (loop.event.touch != 0 || loop.event.buttons != 0) break;
    if (active_settings.game_mode == GAME_MODE_CPU_VS_CPU) {
      loop.last_dispatched = 0;
      return false;
    }
  }
  loop.last_dispatched = loop.event.buttons;
  if (loop.event.buttons != 0) {
    if (loop.event.buttons == loop.repeat_buttons &&
        static_cast<uint32_t>(loop.event.time_us - loop.repeat_time) <= REPEAT_US) {
      return false;
    }
    loop.repeat_buttons = loop.event.buttons;
    loop.repeat_time = loop.event.time_us;
  }
  return true;
}

void dispatch_input() {
  const InputEvent& ev = loop.event;
  if ((ev.touch & TOUCH_TAP) && touch_select_pit(ev.touch_x, ev.touch_y)) {
    loop.last_dispatched = BTN_X;
    request_human_move();
  } else if (ev.buttons & BTN_START) {
    options_menu();
    redraw_requested = 1;
  } else if (ev.buttons & PLAY_BUTTONS) {
    request_human_move();
  } else if (ev.buttons == BTN_LEFT) {
    cursor_left();
  } else if (ev.buttons == BTN_RIGHT) {
    cursor_right();
  }
}

}  // namespace

void reset_main_loop_state() {
  loop.last_dispatched = 0;
  loop.repeat_buttons = 0;
  loop.repeat_time = 0;
}

void main_loop_begin() {
  options_menu();
  reset_main_loop_state();
}

void main_loop_pass() {
  // 1. A screenshot shows the board, not the menu that asked for it.
  if (screenshot_requested) {
    screenshot_requested = 0;
    draw_game_screen();
    present_screen();
    draw_game_screen();
    present_screen();
    save_screenshot();
  }
  // 2. The redraw asked for since the last pass.
  if (redraw_requested) {
    redraw_requested = 0;
    draw_game_screen();
    present_screen();
  }
  // 3. The computer's turn.
  if (is_cpu_turn() && computer_move() == 1) {
    draw_game_screen();
    present_screen();
    if (active_settings.game_mode == GAME_MODE_CPU_VS_CPU) {
      game_state.cpu_side = game_state.cpu_side == 0 ? 1 : 0;
    }
    // Against a human, a move that earned the computer another turn is followed at once: the
    // player has nothing to do until it is their turn.
    if (active_settings.game_mode == GAME_MODE_HUMAN_VS_CPU && is_cpu_turn() && !is_game_over()) {
      return;
    }
  }
  // 4. The end of the game.
  if (is_game_over()) game_over_sequence();
  // 5.
  if (redraw_requested) return;
  // 6. B and X play once per press: wait until the buttons of the last input are released.
  if (loop.last_dispatched & DRAIN_BUTTONS) drain_input();
  // 7-9.
  if (take_input()) dispatch_input();
}

void main_loop() {
  main_loop_begin();
  for (;;) main_loop_pass();
}

void cursor_left() {
  int32_t& column = game_state.cursor[game_state.side_to_move];
  column = column - 1 < 0 ? 5 : column - 1;
  redraw_requested = 1;
}

void cursor_right() {
  int32_t& column = game_state.cursor[game_state.side_to_move];
  column = column + 1 > 5 ? 0 : column + 1;
  redraw_requested = 1;
}

void request_human_move() {
  // Nothing for a finished game, and never a move for the computer's side.
  if (game_state.end_state != 0 || is_cpu_turn()) return;
  play_human_move();
  redraw_requested = 1;
}

int touch_select_pit(uint16_t x, uint16_t y) {
  const int board_right = BOARD_LEFT + 6 * PIT_SIZE - 1;      // 309
  const int board_bottom = NORTH_ROW_TOP + 2 * PIT_SIZE - 1;  // 155
  if (x < BOARD_LEFT || x > board_right || y < NORTH_ROW_TOP || y > board_bottom) return 0;
  const int column = (x - BOARD_LEFT) / PIT_SIZE;
  const int row = (y - NORTH_ROW_TOP) / PIT_SIZE;  // 0 North's row, 1 South's
  const int side = game_state.side_to_move;
  if ((side == NORTH && row == 0) || (side == SOUTH && row == 1)) {
    game_state.cursor[side] = column;
    redraw_requested = 1;
    return 1;
  }
  return 0;
}

void game_over_sequence() {
  // The final count runs once per game, for a finished game and for a resignation alike.
  if (game_state.end_state != 1) sweep_remaining_seeds();
  draw_game_screen();
  if (game_state.end_state == 1) return;
  game_state.end_state = 1;
  draw_game_over_text();
  present_screen();
  redraw_requested = 1;
}
