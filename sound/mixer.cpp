/*
 * Sums the playing voices in 32 bits, one piece at a time, then scales by the gain and clamps to
 * 16 bits. start_voice claims a slot by giving it a clip, and add_voice frees it by clearing the
 * clip at its end. Nothing here locks, so callers on different threads must keep their calls
 * apart.
 */
#include "sound/mixer.h"

namespace {

// The mixer sums a buffer in pieces of this many samples, on the stack.
constexpr int32_t PIECE = 256;

int16_t hold_within_16_bits(int32_t value) {
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(value);
}

// A voice still waiting has a negative position, so it counts as playing and keeps its slot.
bool is_playing(const MixerVoice& voice) {
  return voice.clip.samples != nullptr && voice.position < voice.clip.length;
}

// Adds what `voice` plays in the next `count` samples into `sum`.
void add_voice(MixerVoice* voice, int32_t* sum, int32_t count) {
  // With position -100 and count 256, sum[0..99] stays untouched and sample 0 lands in sum[100];
  // at -600 the whole piece is waited out, leaving -344.
  int32_t n = 0;
  if (voice->position < 0) {
    const int32_t wait = -voice->position < count ? -voice->position : count;
    n = wait;
    voice->position += wait;
  }
  const int16_t* samples = voice->clip.samples;
  int32_t position = voice->position;
  const int32_t length = voice->clip.length;
  for (; n < count && position < length; ++n, ++position) sum[n] += samples[position];
  voice->position = position;
  if (position >= length) voice->clip = SoundClip{};
}

}  // namespace

void start_voice(Mixer* mixer, SoundClip clip, int32_t delay) {
  if (clip.samples == nullptr || clip.length <= 0) return;
  MixerVoice* chosen = &mixer->voices[0];
  for (MixerVoice& voice : mixer->voices) {
    if (!is_playing(voice)) {
      chosen = &voice;
      break;
    }
    if (voice.started < chosen->started) chosen = &voice;
  }
  chosen->clip = clip;
  chosen->position = delay > 0 ? -delay : 0;
  chosen->started = ++mixer->sounds_started;
}

bool mix_voices(Mixer* mixer, int16_t* out, int32_t count) {
  const int32_t gain = mixer->gain;
  for (int32_t done = 0; done < count; done += PIECE) {
    const int32_t piece = count - done < PIECE ? count - done : PIECE;
    // Four 16-bit voices reach at most 131072 in size, and 33554432 after a gain of 256, so
    // neither overflows.
    int32_t sum[PIECE] = {};
    bool heard = false;
    for (MixerVoice& voice : mixer->voices) {
      if (!is_playing(voice)) continue;
      add_voice(&voice, sum, piece);
      heard = true;
    }
    int16_t* to = out + done;
    // At zero gain the voices have still advanced above, so they end on time.
    if (!heard || gain <= 0) {
      for (int32_t n = 0; n < piece; ++n) to[n] = 0;
      continue;
    }
    // An arithmetic shift: the floor of each scaled sample, negative ones included.
    for (int32_t n = 0; n < piece; ++n) to[n] = hold_within_16_bits((sum[n] * gain) >> 8);
  }
  return !is_mixer_silent(*mixer);
}

bool is_mixer_silent(const Mixer& mixer) {
  for (const MixerVoice& voice : mixer.voices) {
    if (is_playing(voice)) return false;
  }
  return true;
}

void silence_voices(Mixer* mixer) {
  for (MixerVoice& voice : mixer->voices) voice.clip = SoundClip{};
}
