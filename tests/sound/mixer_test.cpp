// The mixer as arithmetic: sounds summed sample by sample, the gain applied, a sum beyond 16 bits
// held at the limit, gain 0 silent, a delayed sound starting on its sample, the oldest sound
// giving way when every voice plays.
#include "sound/mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SoundClip clip_of(const std::vector<int16_t>& samples) {
  return SoundClip{samples.data(), static_cast<int32_t>(samples.size())};
}

struct MixCase {
  const char* name;
  std::vector<std::vector<int16_t>> sounds;  // started together
  int32_t gain;
  std::vector<int16_t> expected;  // the first samples mixed
};

class MixTable : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixTable, SumsScalesAndHolds) {
  const MixCase& c = GetParam();
  Mixer mixer;
  mixer.gain = c.gain;
  for (const auto& sound : c.sounds) start_voice(&mixer, clip_of(sound), 0);
  std::vector<int16_t> out(c.expected.size(), 1234);
  mix_voices(&mixer, out.data(), static_cast<int32_t>(out.size()));
  EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixTable,
    ::testing::Values(
        MixCase{"OneSoundAsMade", {{100, -200, 300}}, MIXER_FULL_GAIN, {100, -200, 300, 0}},
        MixCase{"TwoSoundsSum", {{100, -200, 300}, {10, 20}}, MIXER_FULL_GAIN, {110, -180, 300}},
        MixCase{"HalfGainHalves", {{100, -200, 301}}, 128, {50, -100, 150}},
        // Arithmetic shift: a negative sample rounds down, as a positive one does.
        MixCase{"HalfGainOfOddNegativeRoundsDown", {{-3}}, 128, {-2}},
        MixCase{"GainZeroIsSilent", {{30000, -30000}, {5, 5}}, 0, {0, 0, 0}},
        MixCase{"SumAboveTheTopHeldThere",
                {{30000, 20000}, {30000, 20000}},
                MIXER_FULL_GAIN,
                {32767, 32767}},
        MixCase{"SumBelowTheBottomHeldThere",
                {{-30000}, {-30000}, {-30000}},
                MIXER_FULL_GAIN,
                {-32768}},
        MixCase{"NothingStartedIsSilent", {}, MIXER_FULL_GAIN, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four of the game's loudest sounds at their peak, at full volume, fit in 16 bits unheld.
TEST(Mixer, FourSoundsAtTheirPeakNeverReachTheLimit) {
  const std::vector<int16_t> peak(8, SOUND_PEAK);
  Mixer mixer;
  for (int i = 0; i < MIXER_VOICES; ++i) start_voice(&mixer, clip_of(peak), 0);
  std::vector<int16_t> out(8);
  mix_voices(&mixer, out.data(), 8);
  EXPECT_EQ(out[0], MIXER_VOICES * SOUND_PEAK);
  EXPECT_LT(out[0], INT16_MAX);
}

TEST(Mixer, DelayedSoundStartsOnItsSampleAcrossBuffers) {
  const std::vector<int16_t> sound = {7, 8};
  Mixer mixer;
  start_voice(&mixer, clip_of(sound), 3);
  std::vector<int16_t> first(2);
  EXPECT_TRUE(mix_voices(&mixer, first.data(), 2));
  EXPECT_EQ(first, (std::vector<int16_t>{0, 0}));
  std::vector<int16_t> second(4);
  EXPECT_FALSE(mix_voices(&mixer, second.data(), 4));
  EXPECT_EQ(second, (std::vector<int16_t>{0, 7, 8, 0}));
  EXPECT_TRUE(is_mixer_silent(mixer));
}

// A buffer longer than the mixer's piece is mixed whole, the sound going on across pieces.
TEST(Mixer, LongBufferMixedAcrossPieces) {
  std::vector<int16_t> sound(1000);
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<int16_t>(i);
  Mixer mixer;
  start_voice(&mixer, clip_of(sound), 0);
  std::vector<int16_t> out(1200, -1);
  mix_voices(&mixer, out.data(), 1200);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 1000), sound);
  EXPECT_EQ(out[1000], 0);
  EXPECT_EQ(out[1199], 0);
}

TEST(Mixer, FifthSoundTakesTheOldestVoice) {
  std::vector<std::vector<int16_t>> sounds;
  for (int16_t v = 1; v <= MIXER_VOICES + 1; ++v) sounds.push_back(std::vector<int16_t>(4, v));
  Mixer mixer;
  for (const auto& sound : sounds) start_voice(&mixer, clip_of(sound), 0);
  std::vector<int16_t> out(1);
  mix_voices(&mixer, out.data(), 1);
  // 2 + 3 + 4 + 5: the first sound gave way.
  EXPECT_EQ(out[0], 14);
}

TEST(Mixer, SilencedVoicesPlayNothing) {
  const std::vector<int16_t> sound(10, 100);
  Mixer mixer;
  start_voice(&mixer, clip_of(sound), 0);
  silence_voices(&mixer);
  EXPECT_TRUE(is_mixer_silent(mixer));
  std::vector<int16_t> out(3, 5);
  EXPECT_FALSE(mix_voices(&mixer, out.data(), 3));
  EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 0}));
}

// The made sounds: each has samples, none louder than the peak, each begins within its first
// millisecond (a click heard on its frame) and dies away to silence by its end.
TEST(Sounds, EveryMadeSoundIsShortBoundedAndEndsQuiet) {
  SoundBank bank;
  make_sounds(&bank);
  for (int32_t s = 0; s < SOUND_COUNT; ++s) {
    const SoundClip clip = sound_clip(bank, static_cast<Sound>(s));
    ASSERT_GT(clip.length, 0) << s;
    EXPECT_LT(clip.length, 2 * SOUND_RATE) << s;
    int loudest = 0;
    for (int32_t n = 0; n < clip.length; ++n)
      loudest = std::max(loudest, std::abs(clip.samples[n]));
    EXPECT_LE(loudest, SOUND_PEAK) << s;
    EXPECT_GE(loudest, SOUND_PEAK / 4) << s;
    int first_ms = 0;
    for (int32_t n = 0; n < SOUND_RATE / 1000; ++n)
      first_ms = std::max(first_ms, std::abs(clip.samples[n]));
    EXPECT_GT(first_ms, loudest / 8) << s;
    EXPECT_LT(std::abs(clip.samples[clip.length - 1]), loudest / 50) << s;
  }
  EXPECT_EQ(sound_clip(bank, static_cast<Sound>(SOUND_COUNT)).samples, nullptr);
}

// A seed's click is short; the store's differs from the pit's and rings longer.
TEST(Sounds, StoreClickIsAnotherLongerClick) {
  SoundBank bank;
  make_sounds(&bank);
  const SoundClip pit = sound_clip(bank, Sound::SEED_PIT);
  const SoundClip store = sound_clip(bank, Sound::SEED_STORE);
  EXPECT_LT(pit.length, SOUND_RATE / 20);
  EXPECT_GT(store.length, pit.length);
}

}  // namespace
