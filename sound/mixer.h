// The mixer: the sounds that play at once summed into one stream, at the player's volume, held
// within 16 bits. Pure arithmetic on what it is given, integer only, so that the console's ARM
// (no FPU) mixes a second of sound in a small part of a second.
#pragma once

#include <cstdint>

#include "sound/sounds.h"

// The most sounds heard at once; a new one beyond them takes the place of the oldest. The sounds
// are made quiet enough (SOUND_PEAK) that this many at full volume never reach the limit.
constexpr int32_t MIXER_VOICES = 4;
// The volume of a sound as made, in 1/256.
constexpr int32_t MIXER_FULL_GAIN = 256;

struct MixerVoice {
  SoundClip clip;
  // The next sample to play; below 0, samples still to wait before the sound starts.
  int32_t position = 0;
  // Counts the sounds started, so the oldest one is known.
  uint32_t started = 0;
};

struct Mixer {
  MixerVoice voices[MIXER_VOICES];
  uint32_t sounds_started = 0;
  int32_t gain = MIXER_FULL_GAIN;  // 0 silent .. MIXER_FULL_GAIN
};

// Starts `clip` after `delay` samples; an empty clip starts nothing.
void start_voice(Mixer* mixer, SoundClip clip, int32_t delay);
// Sums the sounds playing into the next `count` samples of `out`, at the mixer's gain, a sum
// beyond 16 bits held at the limit; the sounds move on by as much. True while a sound still
// plays after these samples.
bool mix_voices(Mixer* mixer, int16_t* out, int32_t count);
// Whether no sound plays or waits to play.
bool is_mixer_silent(const Mixer& mixer);
// Stops every sound.
void silence_voices(Mixer* mixer);
