// SDL's events in the game's own terms: the console's joystick buttons as they are, the desktop
// keys as the console buttons they stand for, the window's close box. Shared by the real machine
// and the scripted one, so both read keys alike.
#pragma once

#include <SDL.h>

#include "platform/platform.h"

// The console button a desktop key stands for, or -1.
int key_to_button_index(SDLKey key);
// The game's event for an SDL event. A touch event carries the point of the window: the caller
// maps it into the game's pixels, as it maps the touch state.
PlatformEvent platform_event_from_sdl(const SDL_Event& event);
