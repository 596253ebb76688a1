/*
 * Links the game's calls to a mixer that the audio device drains through a callback. The device is
 * handed the player's address, so the player must stay in place until stop_sound; while the device
 * is open, mixer changes are made under the audio lock.
 */
#include "sound/sound_player.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

// Each step about 4.5 dB below the next; the middle one half of the sounds as made.
constexpr int32_t LEVEL_GAIN[SOUND_LEVEL_MAX + 1] = {0, 40, 76, 128, 190, MIXER_FULL_GAIN};

bool fill_from_mixer(void* context, int16_t* samples, int count) {
  return mix_voices(&static_cast<SoundPlayer*>(context)->mixer, samples, count);
}

int32_t clamp_level(int32_t level) {
  if (level < SOUND_LEVEL_OFF) return SOUND_LEVEL_OFF;
  return level > SOUND_LEVEL_MAX ? SOUND_LEVEL_MAX : level;
}

}  // namespace

int32_t sound_level_gain(int32_t level) { return LEVEL_GAIN[clamp_level(level)]; }

bool start_sound(SoundPlayer* player, int32_t level) {
  // Level, gain and bank are set before the device opens, as its callback reads the mixer.
  player->level = clamp_level(level);
  player->mixer.gain = sound_level_gain(player->level);
  make_sounds(&player->bank);
  player->device_open =
      platform_open_audio(SOUND_RATE, SOUND_BUFFER_SAMPLES, fill_from_mixer, player);
  if (!player->device_open) {
    std::fprintf(stderr, "no sound: the audio device did not open (%s); the game plays silently\n",
                 platform_error());
  }
  return player->device_open;
}

void set_sound_level(SoundPlayer* player, int32_t level) {
  if (!player->device_open) {
    player->level = clamp_level(level);
    return;
  }
  platform_lock_audio();
  player->level = clamp_level(level);
  player->mixer.gain = sound_level_gain(player->level);
  // Gain 0 alone would leave the voices running on unheard.
  if (player->level == SOUND_LEVEL_OFF) silence_voices(&player->mixer);
  platform_unlock_audio();
}

void play_sound(SoundPlayer* player, Sound sound, uint32_t delay_us) {
  if (!player->device_open || player->level == SOUND_LEVEL_OFF) return;
  // Widened to 64 bits because delay_us * 22050 outgrows 32 bits beyond about 0.19 s; 500000 us
  // gives 11025 samples.
  const int32_t delay =
      static_cast<int32_t>(static_cast<uint64_t>(delay_us) * SOUND_RATE / 1000000u);
  platform_lock_audio();
  start_voice(&player->mixer, sound_clip(player->bank, sound), delay);
  platform_unlock_audio();
  // The device may have paused once the earlier sounds ended, so each new one wakes it.
  platform_resume_audio();
}

void stop_sound(SoundPlayer* player) {
  if (!player->device_open) return;
  platform_close_audio();
  player->device_open = false;
}
