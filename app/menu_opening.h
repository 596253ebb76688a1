// What the options menu works on, from the session: its own record, the help, the live game and
// the settings it plays by, the storage, the tick heard at the volume being edited, and the
// pages of the last game and the tally, which the app shows.
#pragma once

#include "screens/options_menu.h"

struct Session;

MenuContext menu_context(Session& session);
// Runs the menu over the session's game until it is left; MENU_RESULT_*.
MenuResult run_options_menu(Session& session);
// The help pages alone, over the help text at `text_path`, until START.
void run_help(Session& session, const char* text_path);
// The exit question over what the screen shows; true when it was answered yes.
bool run_exit_question(Session& session);
