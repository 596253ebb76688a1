// The seam between the game and the machine: the event queue, the touch screen, the passing of
// time, presenting the screen and the console's launcher, over the game's own small types.
// platform_sdl.cpp implements it for the game with SDL and libc; the tests link a scripted twin
// (tests/support/scripted_platform.cpp). Nothing else in the game reads events, the mouse or the
// clock, sleeps, presents, or leaves the process image.
#pragma once

#include <cstdint>

// The console's button indices as its joystick 0 delivers them (and the desktop keys map them).
constexpr int BUTTON_INDEX_UP = 0;
constexpr int BUTTON_INDEX_UP_LEFT = 1;
constexpr int BUTTON_INDEX_LEFT = 2;
constexpr int BUTTON_INDEX_DOWN_LEFT = 3;
constexpr int BUTTON_INDEX_DOWN = 4;
constexpr int BUTTON_INDEX_DOWN_RIGHT = 5;
constexpr int BUTTON_INDEX_RIGHT = 6;
constexpr int BUTTON_INDEX_UP_RIGHT = 7;
constexpr int BUTTON_INDEX_START = 8;
constexpr int BUTTON_INDEX_SELECT = 9;
constexpr int BUTTON_INDEX_L = 10;
constexpr int BUTTON_INDEX_R = 11;
constexpr int BUTTON_INDEX_A = 12;
constexpr int BUTTON_INDEX_B = 13;
constexpr int BUTTON_INDEX_X = 14;
constexpr int BUTTON_INDEX_Y = 15;
constexpr int BUTTON_INDEX_VOLUP = 16;
constexpr int BUTTON_INDEX_VOLDOWN = 17;
constexpr int BUTTON_INDEX_CLICK = 18;

// What one event of the queue says, as input needs it.
constexpr int32_t PLATFORM_EVENT_OTHER = 0;        // nothing the game acts on
constexpr int32_t PLATFORM_EVENT_BUTTON_DOWN = 1;  // a console button (or its desktop key)
constexpr int32_t PLATFORM_EVENT_BUTTON_UP = 2;
constexpr int32_t PLATFORM_EVENT_WINDOW_CLOSED = 3;  // the desktop window's close box
// The finger put on the touch screen and lifted (the mouse's left button on a desktop). The touch
// state tells only how the screen is at the moment it is read; these tell each press and lift,
// so that a tap over before the next poll is still seen.
constexpr int32_t PLATFORM_EVENT_TOUCH_DOWN = 4;
constexpr int32_t PLATFORM_EVENT_TOUCH_UP = 5;

struct PlatformEvent {
  int32_t type;    // PLATFORM_EVENT_*
  int32_t button;  // the console's button index for a button event; -1 for a key it lacks
  // Where a touch event happened, in the game's 320 x 240 pixels (an enlarged desktop window's
  // position divided back); 0 for the other events.
  int32_t x = 0;
  int32_t y = 0;
};

// Called by poll_input: takes at most one event off the queue into *event; true when one was
// taken. The queue runs behind the touch state: the state already shows every press and lift
// the queue still holds.
bool platform_poll_event(PlatformEvent* event);

// Called by the game screen while a notice waits to go: the event at the head of the queue into
// *event, left there for poll_input to take; false when the queue is empty.
bool platform_peek_event(PlatformEvent* event);

// Called by the board's pictures between two of them: whether the game has been asked to end
// (the window closed, or SIGTERM and the other ending signals, which SDL queues as the window's
// close), the event left on the queue for the poll; so a long load hears it at once.
bool platform_is_end_asked();

// Called by poll_input: the touch screen (the mouse on a desktop). Returns the pressed-button
// mask, 0 while untouched, and stores the pointer position in the game's 320 x 240 pixels (an
// enlarged desktop window's position divided back).
uint8_t platform_touch_state(int* x, int* y);

// Called by poll_input: milliseconds since the machine started the game, wrapping.
uint32_t platform_ticks_ms();

// Called by the move animation and the computer's pause: sleeps like usleep.
void platform_sleep_us(uint32_t microseconds);

// Called by the splash: waits like SDL_Delay.
void platform_delay_ms(uint32_t milliseconds);

// Called by the options menu after "Save config": sleeps like sleep.
void platform_sleep_s(uint32_t seconds);

// Called by the display's present_screen: shows the finished frame, enlarged on the desktop
// (implemented beside the video, in video_sdl.cpp).
void platform_present_screen();

// Called by quit: stops SDL (video_sdl.cpp).
void platform_shut_down();

// Called when the video cannot start: the machine's reason (video_sdl.cpp).
const char* platform_error();

// Called by exit_handler: on the console build, changes to the console's system folder and
// executes its launcher, returning only when that fails or when the game's own launcher script
// will start the menu itself; the desktop build does nothing.
void platform_hand_over_to_launcher();

// The sound card, as the sound player drives it: opened once, fed by a fill function on the
// device's own thread, paused whenever the fill has nothing left to play.
//
// Fills `count` samples (16-bit, mono, at the rate the device was opened with) at `samples`;
// returns false when nothing more is to be heard, and the device then pauses until the next
// platform_resume_audio. Runs on the device's thread, between platform_lock_audio and
// platform_unlock_audio of the game's thread.
using AudioFill = bool (*)(void* context, int16_t* samples, int count);

// Called by start_sound: opens the device for 16-bit mono at `rate` samples a second, fed
// `buffer_samples` at a time by `fill`, paused. False when there is no device or it failed;
// platform_error() then says why. Never waits for a device that is busy.
bool platform_open_audio(int32_t rate, int32_t buffer_samples, AudioFill fill, void* context);
// Called by play_sound once a sound is handed to the fill: the device plays again.
void platform_resume_audio();
// Called by the sound player around each change to what the fill reads.
void platform_lock_audio();
void platform_unlock_audio();
// Called by stop_sound: the device stops and closes.
void platform_close_audio();
