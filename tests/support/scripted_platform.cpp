// The scripted twin of the machine seam, linked into the tests in place of platform_sdl.cpp.
#include "support/scripted_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/draw.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/video.h"

// The touch state's mask is SDL's mouse mask on the real machine.
static_assert(script::MOUSE_LEFT == SDL_BUTTON_LMASK && script::MOUSE_MIDDLE == SDL_BUTTON_MMASK &&
                  script::MOUSE_RIGHT == SDL_BUTTON_RMASK &&
                  script::MOUSE_WHEEL_UP == SDL_BUTTON(SDL_BUTTON_WHEELUP) &&
                  script::MOUSE_WHEEL_DOWN == SDL_BUTTON(SDL_BUTTON_WHEELDOWN),
              "the scripted mouse bits are SDL's");

namespace {

// An event waits in the queue from its time until a poll takes it, however late that poll comes.
struct TimedEvent {
  uint32_t at_ms;
  PlatformEvent event;
};

// The touch state from at_ms on, until the next point of the timeline replaces it. A mask of 0 is
// a lift, and its x and y are not read.
struct TouchPoint {
  uint32_t at_ms;
  uint8_t mask;
  int x;
  int y;
};

std::vector<TimedEvent> queued;   // kept in time order
std::vector<TouchPoint> touches;  // kept in time order
// In microseconds, whichever call slept. The width matters: 4295 seconds are already more
// microseconds than 32 bits hold.
std::vector<uint64_t> sleeps;
std::vector<uint64_t> presents;  // the digest of each presented frame
std::vector<uint32_t> present_times;
uint32_t clock_ms = 0;
uint32_t clock_step_ms = 1;
uint32_t time_limit_ms = 10 * 60 * 1000;
int hand_over_count = 0;
std::string hand_over_marker;

// The scripted sound card.
constexpr size_t MOST_HEARD_SAMPLES = size_t{1} << 22;
// Held in one struct so that reset can bring back a present, closed and paused card by assigning a
// new one. The rate is in samples per second, the buffer in samples per call of fill.
struct ScriptedAudio {
  bool present = true;
  bool open = false;
  bool paused = true;
  int opens = 0;
  int32_t rate = 0;
  int32_t buffer = 0;
  AudioFill fill = nullptr;
  void* context = nullptr;
  // Samples of time passed that the card has not played yet, in thousandths of a sample.
  uint64_t owed_millisamples = 0;
  std::vector<int16_t> heard;
};
ScriptedAudio audio;

// Turns passed time into whole buffers and carries the rest over, so many short advances play as
// much as one long one. Milliseconds times samples per second gives thousandths of a sample: at
// 22050 Hz, 10 ms owe 220500. With a buffer of 512 samples (512000), the third such advance
// reaches 661500, plays one block and leaves 149500 owed.
void play_audio_for(uint64_t ms) {
  if (!audio.open) return;
  audio.owed_millisamples += ms * static_cast<uint64_t>(audio.rate);
  const uint64_t buffer_millisamples = static_cast<uint64_t>(audio.buffer) * 1000;
  std::vector<int16_t> block(static_cast<size_t>(audio.buffer));
  while (audio.owed_millisamples >= buffer_millisamples) {
    audio.owed_millisamples -= buffer_millisamples;
    // Cleared for every block, so a paused card records silence and not the samples of the block
    // before.
    std::fill(block.begin(), block.end(), 0);
    // A fill that returns false pauses the card. Its block is still recorded, and the later ones
    // are silent until platform_resume_audio.
    if (!audio.paused && !audio.fill(audio.context, block.data(), audio.buffer)) {
      audio.paused = true;
    }
    // A block that would pass the cap is left out whole. The fill above has run all the same, so
    // the game's sound goes on as before and just the recording stops growing.
    if (audio.heard.size() + block.size() <= MOST_HEARD_SAMPLES) {
      audio.heard.insert(audio.heard.end(), block.begin(), block.end());
    }
  }
}

// The limit itself is still allowed: with 600000 ms the process aborts from 600001 on.
void check_time_limit() {
  if (clock_ms > time_limit_ms) {
    std::fprintf(stderr,
                 "scripted platform: the clock passed %u ms; the game is waiting for "
                 "input the script never gives\n",
                 time_limit_ms);
    std::fflush(stderr);
    std::abort();
  }
}

// Every move of the clock comes through here, apart from reset. The clock moves before the sound
// plays, so a fill that looks at the time sees the end of the step, and a run past its limit
// aborts before any more sound is asked for.
void advance(uint64_t ms) {
  clock_ms = static_cast<uint32_t>(clock_ms + ms);
  check_time_limit();
  play_audio_for(ms);
}

void insert_event(uint32_t at_ms, const PlatformEvent& event) {
  // upper_bound finds the place after all entries of the same time, which keeps ties in the order
  // they were queued: with events at 10, 20 and 30, a new one at 20 goes between 20 and 30.
  auto later = std::upper_bound(queued.begin(), queued.end(), at_ms,
                                [](uint32_t t, const TimedEvent& e) { return t < e.at_ms; });
  queued.insert(later, TimedEvent{at_ms, event});
}

void insert_touch(const TouchPoint& point) {
  auto later = std::upper_bound(touches.begin(), touches.end(), point.at_ms,
                                [](uint32_t t, const TouchPoint& p) { return t < p.at_ms; });
  touches.insert(later, point);
}

}  // namespace

namespace script {

// The screen that platform_open_video made is not touched here and lives on with its pixels. The
// sound card comes back present, even if the last test took it away.
void reset() {
  queued.clear();
  touches.clear();
  sleeps.clear();
  presents.clear();
  present_times.clear();
  clock_ms = 0;
  clock_step_ms = 1;
  time_limit_ms = 10 * 60 * 1000;
  hand_over_count = 0;
  hand_over_marker.clear();
  audio = ScriptedAudio{};
}

void set_clock_step_ms(uint32_t step) { clock_step_ms = step; }
uint32_t now_ms() { return clock_ms; }
void advance_ms(uint32_t ms) { advance(ms); }

void push_event(uint32_t at_ms, const PlatformEvent& event) { insert_event(at_ms, event); }
void press_button(uint32_t at_ms, int index) {
  insert_event(at_ms, PlatformEvent{PLATFORM_EVENT_BUTTON_DOWN, index});
}
void release_button(uint32_t at_ms, int index) {
  insert_event(at_ms, PlatformEvent{PLATFORM_EVENT_BUTTON_UP, index});
}
void tap_button(uint32_t at_ms, int index, uint32_t hold_ms) {
  press_button(at_ms, index);
  release_button(at_ms + hold_ms, index);
}
void push_quit(uint32_t at_ms) {
  insert_event(at_ms, PlatformEvent{PLATFORM_EVENT_WINDOW_CLOSED, -1});
}
size_t events_left() { return queued.size(); }

void touch(uint32_t at_ms, int x, int y) { insert_touch(TouchPoint{at_ms, MOUSE_LEFT, x, y}); }
void lift(uint32_t at_ms) { insert_touch(TouchPoint{at_ms, 0, 0, 0}); }
void press_mouse(uint32_t at_ms, uint8_t mask, int x, int y) {
  insert_touch(TouchPoint{at_ms, mask, x, y});
}
void tap_screen(uint32_t at_ms, int x, int y, uint32_t hold_ms) {
  touch(at_ms, x, y);
  lift(at_ms + hold_ms);
}
void push_touch_down(uint32_t at_ms, int x, int y) {
  insert_event(at_ms, PlatformEvent{PLATFORM_EVENT_TOUCH_DOWN, -1, x, y});
}
void push_touch_up(uint32_t at_ms, int x, int y) {
  insert_event(at_ms, PlatformEvent{PLATFORM_EVENT_TOUCH_UP, -1, x, y});
}
// The touch is inserted before the lift, and this order counts when hold_ms is 0: both points then
// have the same time, the lift comes last, and the touch state reads as untouched.
void click(uint32_t at_ms, int x, int y, uint32_t hold_ms) {
  push_touch_down(at_ms, x, y);
  push_touch_up(at_ms + hold_ms, x, y);
  tap_screen(at_ms, x, y, hold_ms);
}

const std::vector<uint64_t>& sleeps_us() { return sleeps; }
uint64_t total_sleep_us() {
  uint64_t total = 0;
  for (uint64_t s : sleeps) total += s;
  return total;
}
std::vector<uint64_t> pauses_us() {
  std::vector<uint64_t> pauses;
  for (uint64_t s : sleeps) {
    // Told apart by length alone, so a pause of exactly this length is left out too.
    if (s != IDLE_POLL_SLEEP_US) pauses.push_back(s);
  }
  return pauses;
}
const std::vector<uint64_t>& presented_frames() { return presents; }
const std::vector<uint32_t>& present_times_ms() { return present_times; }

uint64_t screen_digest() {
  // The surface the game draws into, which is not the window on the desktop.
  const SDL_Surface* surface = screen;
  if (surface == nullptr) return 0;
  // FNV-1a over the visible bytes of each row, so the pitch's padding never counts.
  uint64_t hash = 1469598103934665603ull;
  const int row_bytes = surface->w * surface->format->BytesPerPixel;
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int i = 0; i < row_bytes; ++i) hash = (hash ^ row[i]) * 1099511628211ull;
  }
  return hash;
}

int hand_overs() { return hand_over_count; }
void set_hand_over_marker(const char* path) { hand_over_marker = path; }
void set_time_limit_ms(uint32_t limit) { time_limit_ms = limit; }

void set_audio_device(bool present) { audio.present = present; }
bool is_audio_open() { return audio.open; }
bool is_audio_paused() { return audio.paused; }
int audio_opens() { return audio.opens; }
const std::vector<int16_t>& heard_samples() { return audio.heard; }
int32_t audio_rate() { return audio.rate; }

}  // namespace script

bool platform_poll_event(PlatformEvent* event) {
  // The queue is in time order, so when its front is not due yet, nothing behind it is. The
  // caller's event is then left as it was.
  if (queued.empty() || queued.front().at_ms > clock_ms) return 0;
  *event = queued.front().event;
  queued.erase(queued.begin());
  return 1;
}

// Leaves the event in the queue, so the next poll hands over the same one unless an earlier one is
// queued in between.
bool platform_peek_event(PlatformEvent* event) {
  if (queued.empty() || queued.front().at_ms > clock_ms) return false;
  *event = queued.front().event;
  return true;
}

// Looks through all due events, not just the front one, and takes none off: a close request is
// found even behind unread button presses, and is still there to be polled.
bool platform_is_end_asked() {
  for (const TimedEvent& queued_event : queued) {
    if (queued_event.at_ms > clock_ms) break;
    if (queued_event.event.type == PLATFORM_EVENT_WINDOW_CLOSED) return true;
  }
  return false;
}

// Replays the timeline up to now without using it up, so it can be asked any number of times. A
// lift keeps the last touched place: after a touch at (50, 60) and a lift, the mask is 0 and the
// place still (50, 60). Before the first touch it is (0, 0).
uint8_t platform_touch_state(int* x, int* y) {
  uint8_t mask = 0;
  int px = 0;
  int py = 0;
  for (const TouchPoint& point : touches) {
    if (point.at_ms > clock_ms) break;
    mask = point.mask;
    if (point.mask != 0) {
      px = point.x;
      py = point.y;
    }
  }
  if (x != nullptr) *x = px;
  if (y != nullptr) *y = py;
  return mask;
}

// Hands out the time before the step is added: with the default step, two reads after a reset give
// 0 and 1. A loop that just watches the clock therefore comes to its end.
uint32_t platform_ticks_ms() {
  uint32_t reading = clock_ms;
  advance(clock_step_ms);
  return reading;
}

void platform_sleep_us(uint32_t microseconds) {
  sleeps.push_back(microseconds);
  // The clock counts whole milliseconds, so 2500 us move it by 2, while the record above keeps the
  // full length.
  advance(microseconds / 1000);
}

void platform_present_screen() {
  presents.push_back(script::screen_digest());
  present_times.push_back(clock_ms);
}

void platform_delay_ms(uint32_t milliseconds) {
  // Widened before multiplying, as the product passes 32 bits from 4294968 ms on.
  sleeps.push_back(static_cast<uint64_t>(milliseconds) * 1000);
  advance(milliseconds);
}

void platform_sleep_s(uint32_t seconds) {
  sleeps.push_back(static_cast<uint64_t>(seconds) * 1000000);
  advance(static_cast<uint64_t>(seconds) * 1000);
}

// The tests' screen: the dummy driver's video surface, opened once per test process and kept,
// as the game keeps its one screen.
SDL_Surface* platform_open_video(int width, int height, int depth, SDL_Surface*) {
  // Later calls get this same surface, whatever size or depth they ask for.
  static SDL_Surface* test_screen = nullptr;
  if (test_screen == nullptr) {
    // Must come before SDL_Init, which picks the video driver from the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return nullptr;
    test_screen = SDL_SetVideoMode(width, height, depth, 0);
  }
  return test_screen;
}

// A test's end of the game leaves SDL running for the next test.
void platform_shut_down() {}

const char* platform_error() { return SDL_GetError(); }

void platform_hand_over_to_launcher() {
  ++hand_over_count;
  if (!hand_over_marker.empty()) {
    // Opening for writing is enough to create the file, and it stays empty.
    if (FILE* marker = std::fopen(hand_over_marker.c_str(), "w")) std::fclose(marker);
  }
}

// A successful opening starts a new recording, paused until platform_resume_audio. One that fails
// changes nothing in the card and is not counted in opens.
bool platform_open_audio(int32_t rate, int32_t buffer_samples, AudioFill fill, void* context) {
  if (!audio.present) {
    SDL_SetError("no sound card in the script");
    return false;
  }
  ++audio.opens;
  audio.open = true;
  audio.paused = true;
  audio.rate = rate;
  audio.buffer = buffer_samples;
  audio.fill = fill;
  audio.context = context;
  audio.heard.clear();
  audio.owed_millisamples = 0;
  return true;
}

void platform_resume_audio() { audio.paused = false; }

// The scripted card plays only when the clock moves, on the game's own thread: nothing to lock.
void platform_lock_audio() {}
void platform_unlock_audio() {}

// The recording and the rate stay, so a test can still read them after the game has closed the
// card.
void platform_close_audio() {
  audio.open = false;
  audio.paused = true;
}
