// The sound card through SDL 1.2's own audio: one device, 16-bit mono, fed by the sound player's
// fill on SDL's audio thread and paused whenever the fill says nothing more plays, so an idle
// game mixes nothing.
#include <SDL.h>

#include <cstring>

#include "platform/platform.h"

namespace {

// What SDL's audio thread calls back into. SDL hands its callback a single pointer, which must
// stay valid while the device is open, so the fill and its context live here for that time.
struct AudioFeed {
  AudioFill fill = nullptr;
  void* context = nullptr;
};
AudioFeed feed;

void feed_device(void* userdata, Uint8* stream, int length) {
  const AudioFeed* audio = static_cast<const AudioFeed*>(userdata);
  // SDL allocates the stream itself, aligned for any sample format it mixes.
  int16_t* samples = static_cast<int16_t*>(static_cast<void*>(stream));
  const int count = length / static_cast<int>(sizeof(int16_t));
  // Pausing only sets SDL's flag: safe here, and the next resume undoes it.
  if (!audio->fill(audio->context, samples, count)) SDL_PauseAudio(1);
}

}  // namespace

bool platform_open_audio(int32_t rate, int32_t buffer_samples, AudioFill fill, void* context) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  feed.fill = fill;
  feed.context = context;
  SDL_AudioSpec wanted;
  std::memset(&wanted, 0, sizeof wanted);
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = static_cast<Uint16>(buffer_samples);
  wanted.callback = feed_device;
  wanted.userdata = &feed;
  // No "obtained" format asked back: SDL converts to what the card takes, so the fill always
  // mixes the one format.
  if (SDL_OpenAudio(&wanted, nullptr) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void platform_resume_audio() { SDL_PauseAudio(0); }

void platform_lock_audio() { SDL_LockAudio(); }

void platform_unlock_audio() { SDL_UnlockAudio(); }

void platform_close_audio() {
  SDL_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
