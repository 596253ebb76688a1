// What a turn is on the screen: the human move with its animation, the computer's pause and
// move, the cursor, the tap on a pit, the end of the game and whose turn it is. The main loop
// dispatches here; the rules themselves are in game/, the computer's choice in ai/.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "input/input.h"

struct Session;

// The pause of one animation frame and the computer's pause before each of its moves, at the
// normal pace; the pace setting scales both.
constexpr uint32_t ANIMATION_STEP_US = 300000;
constexpr uint32_t COMPUTER_PAUSE_US = 1500000;

// The pause of one frame of a move at `pace` (PACE_*): slow doubles it, fast is a third of it,
// instant none.
uint32_t animation_step_us(int32_t pace);
// The computer's pause before its move at `pace`, scaled alike.
uint32_t computer_pause_us(int32_t pace);

// One frame of a move, called back by the sowing with the Session as context: the board redrawn
// and presented, then the pause.
void animation_step(const GameState& game, void* session);
// The game screen as the loop shows it: board, status and feedback, and once the end has been
// shown, the end panel too, so that no redraw takes it away. Does not present.
void draw_game_screen(Session& session);
// Draws the game screen and presents it.
void show_game_screen(Session& session);
// Whether the side to move is played by the computer.
bool is_computer_to_move(const Session& session);
// Pauses, lets the computer choose and plays its move with the animation; false when the game
// is over.
bool computer_move(Session& session);
// The computer's turn of a pass, when it is the computer's: its move, the screen after it and,
// in CPU vs CPU, the swap of sides. True when the pass ends here because the computer, against a
// human, keeps the turn.
bool take_computer_turn(Session& session);
void cursor_left(Session& session);
void cursor_right(Session& session);
// Plays the pit under the cursor of the side to move, when a human is to move; a pit the rules
// refuse is not played, and the player is told why.
void request_human_move(Session& session);
// True when the tap at (x, y) selected a column of the side to move.
bool touch_select_pit(Session& session, uint16_t x, uint16_t y);
void game_over_sequence(Session& session);
