// The machine the game was built for, as the texts that name its controls need it: the desktop
// build names its keys and the mouse, the console build its buttons and the touch screen.
#pragma once

enum class Controls { DESKTOP, CONSOLE };

#ifdef BANTORO_CONSOLE
constexpr Controls GAME_CONTROLS = Controls::CONSOLE;
#else
constexpr Controls GAME_CONTROLS = Controls::DESKTOP;
#endif
