// The seam between the game and the machine: the event queue, the touch screen, the passing of
// time and the console's launcher. platform_sdl.cpp implements it for the game with SDL and libc;
// the tests link a scripted twin (tests/support/scripted_platform.cpp). Nothing else in the game
// reads events, the mouse or the clock, sleeps, or leaves the process image.
#pragma once

#include <cstdint>

union SDL_Event;

// Called by poll_input: takes at most one event off the queue into *event; 1 when one was taken.
int platform_poll_event(SDL_Event* event);

// Called by poll_input: the touch screen (the mouse on a desktop). Returns the pressed-button
// mask, 0 while untouched, and stores the pointer position in screen pixels.
uint8_t platform_touch_state(int* x, int* y);

// Called by poll_input: milliseconds since SDL started, as SDL_GetTicks.
uint32_t platform_ticks_ms();

// Called by the move animation and the computer's pause: sleeps like usleep.
void platform_sleep_us(uint32_t microseconds);

// Called by the splash: waits like SDL_Delay.
void platform_delay_ms(uint32_t milliseconds);

// Called by the options menu after "Save config": sleeps like sleep.
void platform_sleep_s(uint32_t seconds);

// Called by present_screen: shows the finished frame of the video surface.
void platform_present_screen();

// Called by exit_handler: changes to the console's system folder and executes its launcher.
// Returns only when that fails, as it does everywhere but on the console.
void platform_hand_over_to_launcher();
