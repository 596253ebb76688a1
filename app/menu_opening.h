// What the options menu works on, from the session: its own record, the help, the live game and
// the settings it plays by, the storage, the tick heard at the volume being edited, and the
// pages of the last game and the tally, which the app shows.
#pragma once

#include "menu/options_menu.h"

struct Session;

MenuContext menu_context(Session& session);
