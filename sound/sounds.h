// The game's sounds, synthesised when the game starts: struck wooden and metal tones, each a few
// damped resonators, made with integer arithmetic only (the console's ARM has no FPU). Nothing is
// read from a file, so there is nothing on the card to go missing or to be damaged.
#pragma once

#include <cstdint>
#include <vector>

// The rate every sound is made at and mixed at, in samples a second.
constexpr int32_t SOUND_RATE = 22050;

constexpr int32_t SOUND_SEED_PIT = 0;    // a seed lands in a pit
constexpr int32_t SOUND_SEED_STORE = 1;  // a seed lands in a store: lower and hollower
constexpr int32_t SOUND_CAPTURE = 2;
constexpr int32_t SOUND_EXTRA_TURN = 3;
constexpr int32_t SOUND_REFUSAL = 4;     // a move the rules refuse
constexpr int32_t SOUND_GAME_WON = 5;    // the end, as the player hears it: a rising phrase
constexpr int32_t SOUND_GAME_LOST = 6;   // a falling one
constexpr int32_t SOUND_GAME_DRAWN = 7;  // the same note twice
constexpr int32_t SOUND_MENU_TICK = 8;   // the menu's selection or a value moved
constexpr int32_t SOUND_COUNT = 9;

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
// The samples of `sound` (SOUND_*) in a made bank.
SoundClip sound_clip(const SoundBank& bank, int32_t sound);
