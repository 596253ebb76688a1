// The game's sounds, synthesised when the game starts: struck wooden and metal tones, each a few
// damped resonators, made with integer arithmetic only (the console's ARM has no FPU). Nothing is
// read from a file, so there is nothing on the card to go missing or to be damaged.
#pragma once

#include <cstdint>
#include <vector>

// The rate every sound is made at and mixed at, in samples a second.
constexpr int32_t SOUND_RATE = 22050;

// Each sound of the game; the numbers are the sounds' places in the bank, in the order made.
enum class Sound : int32_t {
  SEED_PIT = 0,    // a seed lands in a pit
  SEED_STORE = 1,  // a seed lands in a store: lower and hollower
  CAPTURE = 2,
  EXTRA_TURN = 3,
  REFUSAL = 4,     // a move the rules refuse
  GAME_WON = 5,    // the end, as the player hears it: a rising phrase
  GAME_LOST = 6,   // a falling one
  GAME_DRAWN = 7,  // the same note twice
  MENU_TICK = 8    // the menu's selection or a value moved
};
// How many sounds the bank holds: one more than the last sound's place.
constexpr int32_t SOUND_COUNT = 9;
// The place of a sound in the bank's tables.
constexpr int32_t sound_index(Sound sound) { return static_cast<int32_t>(sound); }

// The loudest sample of any sound: four sounds at once at full volume still fit in 16 bits.
constexpr int32_t SOUND_PEAK = 8000;

struct SoundClip {
  const int16_t* samples = nullptr;
  int32_t length = 0;
};

// Every sound of the game, in one block of samples.
struct SoundBank {
  std::vector<int16_t> samples;
  int32_t start[SOUND_COUNT] = {};
  int32_t length[SOUND_COUNT] = {};
};

// Makes every sound into *bank.
void make_sounds(SoundBank* bank);
// The samples of `sound` in a made bank; none for a number that is no sound.
SoundClip sound_clip(const SoundBank& bank, Sound sound);
