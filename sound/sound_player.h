// The game's sounds on the machine's sound card: made and the device opened once at start-up,
// each sound handed to the mixer as the game asks for it, the device paused again as soon as
// nothing plays. Without a device, or with one that fails, the game plays silently and says so
// once on standard error.
#pragma once

#include <cstdint>

#include "sound/mixer.h"
#include "sound/sounds.h"

// The player's volume steps: 0 is off, SOUND_LEVEL_MAX the sounds as made.
constexpr int32_t SOUND_LEVEL_OFF = 0;
constexpr int32_t SOUND_LEVEL_MAX = 5;
// Samples the device asks for at a time: about 23 ms, small enough that a click follows its
// frame and the mixer's stack stays small.
constexpr int32_t SOUND_BUFFER_SAMPLES = 512;

struct SoundPlayer {
  SoundBank bank;
  // Read by the device's thread: changed only between platform_lock_audio and its unlock.
  Mixer mixer;
  int32_t level = SOUND_LEVEL_OFF;
  bool device_open = false;
};

// The mixer's gain at a volume step.
int32_t sound_level_gain(int32_t level);
// Makes the sounds and opens the device, paused, at volume `level`; false when there is no
// device (the game then plays silently, and standard error says so once).
bool start_sound(SoundPlayer* player, int32_t level);
// The volume from now on; off stops whatever plays.
void set_sound_level(SoundPlayer* player, int32_t level);
// Plays `sound` after `delay_us`, over whatever already plays.
void play_sound(SoundPlayer* player, Sound sound, uint32_t delay_us);
// Closes the device.
void stop_sound(SoundPlayer* player);
