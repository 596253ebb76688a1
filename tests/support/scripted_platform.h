// The scripted machine the tests run on: a queue of timed events, a timeline of touches, a clock
// that moves only when the game reads it or sleeps, and a record of sleeps and hand-overs.
// Nothing here waits for real time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace script {

// Empty queue and timeline, clock at 0, one millisecond per clock read, nothing recorded.
void reset();
// How far every clock read moves the clock (default 1 ms; 0 freezes it between sleeps).
void set_clock_step_ms(uint32_t step);
// The clock reading the game will see next.
uint32_t now_ms();
void advance_ms(uint32_t ms);

// Events become visible to the game once the clock has reached their time; they come off the
// queue one per poll, in time order (ties in the order they were queued). They are the game's
// own events, as the machine's seam hands them over: how SDL's keys and joystick become these is
// the key map's business (platform/sdl_events.cpp), tested on its own.
void push_event(uint32_t at_ms, const PlatformEvent& event);
// A console button (BUTTON_INDEX_*; a desktop key arrives as the button it stands for, and one
// the console lacks as -1) going down or up.
void press_button(uint32_t at_ms, int button_index);
void release_button(uint32_t at_ms, int button_index);
// press_button now and release_button `hold_ms` later.
void tap_button(uint32_t at_ms, int button_index, uint32_t hold_ms = 50);
// The desktop window's close box.
void push_quit(uint32_t at_ms);
size_t events_left();

// From `at_ms` on, the screen is touched at (x, y) (or, with lift, untouched).
void touch(uint32_t at_ms, int x, int y);
void lift(uint32_t at_ms);
// The bits of the touch state's button mask, numbered as SDL 1.2 numbers the mouse buttons
// (the real machine hands SDL's mask over as it is): the console reports the finger as the left.
constexpr uint8_t MOUSE_LEFT = 0x01;
constexpr uint8_t MOUSE_MIDDLE = 0x02;
constexpr uint8_t MOUSE_RIGHT = 0x04;
constexpr uint8_t MOUSE_WHEEL_UP = 0x08;
constexpr uint8_t MOUSE_WHEEL_DOWN = 0x10;
// From `at_ms` on, the mouse buttons of `mask` (MOUSE_* bits) are down at (x, y).
void press_mouse(uint32_t at_ms, uint8_t mask, int x, int y);
// A finger down at (x, y) for `hold_ms`, then lifted.
void tap_screen(uint32_t at_ms, int x, int y, uint32_t hold_ms = 100);
// The touch as the touch state alone shows it: the timeline above, with no event in the queue.
// The machine also queues an event for each press and lift of the finger (the mouse's left
// button); these script both, as the machine does.
void push_touch_down(uint32_t at_ms, int x, int y);
void push_touch_up(uint32_t at_ms, int x, int y);
// A finger (the left button) pressed at (x, y) and lifted `hold_ms` later, as the machine gives
// it: the press and lift events in the queue and the touch state between them. A click shorter
// than the rest between two polls (0 ms: both in one batch of events) is never seen on the
// state, only in the queue.
void click(uint32_t at_ms, int x, int y, uint32_t hold_ms = 0);

// Every sleep the game made, in microseconds, in order (delays and whole seconds converted).
const std::vector<uint64_t>& sleeps_us();
uint64_t total_sleep_us();
// The sleeps other than the rests between idle polls (IDLE_POLL_SLEEP_US): the game's own pauses.
std::vector<uint64_t> pauses_us();
// The clock reading at each present, in order.
const std::vector<uint32_t>& present_times_ms();
// The digest of every frame the game presented, in order.
const std::vector<uint64_t>& presented_frames();
// The digest of the screen as it is now (FNV-1a of its visible 320 x 240 x 16 pixels).
uint64_t screen_digest();
// How many times the game tried to hand over to the launcher.
int hand_overs();
// Each hand-over also creates this file (none when empty), so a test can see one made by a
// process that has ended.
void set_hand_over_marker(const char* path);

// The sound card. Present unless a test takes it away; once opened it plays in the scripted
// time: each advance of the clock feeds the device's fill the samples of that time, a buffer at
// a time as a card does, and records them (silence while paused) from the opening on, up to the
// first few minutes.
void set_audio_device(bool present);
bool is_audio_open();
bool is_audio_paused();
int audio_opens();
// What the card played, at the rate it was opened with.
const std::vector<int16_t>& heard_samples();
int32_t audio_rate();

// A screen that waits for input the script never gives would spin for ever: once the clock
// passes this limit (default 10 minutes of game time) the test process aborts with a message.
void set_time_limit_ms(uint32_t limit);

}  // namespace script
