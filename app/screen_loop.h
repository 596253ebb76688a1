// The game's one loop: it alone polls the player's input, rests between polls, reads the clock
// for the screens and presents what they draw. Each screen (screens/screen.h) is handed its
// input and its time and answers what changed; the loop draws and presents a screen only then.
// Screens a screen opens stack over it and are run until they close. The board's pass
// (app/main_loop.h) takes its input here too, by the board's own rules.
#pragma once

#include "screens/screen.h"

// Shows `screen` (drawn and presented once) and runs it, and whatever it opens, until it
// closes.
void run_screen(InputPoller* input, Screen& screen);

struct Session;

// The button that opens the options menu from the board, at any moment of the game.
constexpr uint32_t MENU_BUTTON = BTN_START;

// The board's input, as the main loop's pass takes it. The next input into *ev; false when the
// pass ends without one to dispatch (an empty poll in CPU vs CPU, or a held stick waiting out its
// repeat time).
bool take_board_input(Session& session, InputEvent* ev);
// Before the board waits for input: while a notice is shown and the player does nothing, rests
// between polls as the waiting board does until the notice's moment is over; true when it went
// (the screen is to be drawn again), false as soon as there is input for the board to take.
bool wait_for_notice_to_go(Session& session);
// B and X play once per press, Y hints once and A analyses once: while a button of the last
// input that needs it is still held, waits until every button is released.
void wait_for_release_of_last_input(Session& session);
// Keys and taps made while a move is animated, or while the computer paused and thought before
// it, are not played afterwards: the player saw nothing that asked for them. What comes after
// the move's last frame is on the screen is kept, for the player has seen the board it acts on.
// The menu is the exception, as it asks nothing of the board: a START pressed meanwhile is kept,
// and the main loop opens the menu once the move is over (is_menu_asked_meanwhile).
void drop_input_of_the_move(Session& session);
// Whether a START was pressed while a move was shown; asked once.
bool is_menu_asked_meanwhile(Session& session);
