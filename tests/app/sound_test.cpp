// The game heard on the scripted sound card: a seed's click on each frame of a move, spaced by
// the pace; silence and a paused card while nothing plays; nothing at volume off; the refusal and
// the menu's tick; no card at all plays on silently and says so once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/session.h"
#include "app/turns.h"
#include "game/game_state.h"
#include "settings/settings.h"
#include "sound/sound_player.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

// The milliseconds at which a sound starts in what the card played: a sample over the floor after
// at least 50 ms below it (a click rings for about 25).
std::vector<uint32_t> onsets_ms(const std::vector<int16_t>& heard) {
  constexpr int FLOOR = 300;
  const size_t quiet_needed = static_cast<size_t>(SOUND_RATE / 20);
  std::vector<uint32_t> onsets;
  size_t quiet = quiet_needed;
  for (size_t n = 0; n < heard.size(); ++n) {
    if (std::abs(heard[n]) >= FLOOR) {
      if (quiet >= quiet_needed) onsets.push_back(static_cast<uint32_t>(n * 1000 / SOUND_RATE));
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return onsets;
}

bool is_silent(const std::vector<int16_t>& heard) {
  for (int16_t v : heard) {
    if (v != 0) return false;
  }
  return true;
}

class SoundTest : public GameScreenSuite {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4};
    new_game(&session.game_state, session.active_settings.game_rules,
             session.active_settings.init_stones);
  }
  // South plays column 0 (four seeds) and the card plays on for a second after.
  static void play_four_seeds() {
    request_human_move(session);
    script::advance_ms(1000);
  }
};

struct PaceCase {
  const char* name;
  int32_t pace;
  uint32_t frame_ms;
};

class SoundPace : public SoundTest, public ::testing::WithParamInterface<PaceCase> {};

// One click for each of the four seeds, a frame apart, the first as the first frame shows.
TEST_P(SoundPace, EachSeedClicksOnItsFrame) {
  session.active_settings.pace = GetParam().pace;
  ASSERT_TRUE(start_sound(&session.sound, SOUND_VOLUME_DEFAULT));
  const uint32_t start_ms = script::now_ms();
  play_four_seeds();
  const std::vector<uint32_t> onsets = onsets_ms(script::heard_samples());
  ASSERT_EQ(onsets.size(), 4u);
  // The card plays a buffer (23 ms) at a time, so a click falls within a buffer of its frame.
  const uint32_t first_frame = script::present_times_ms().front();
  EXPECT_NEAR(onsets[0], first_frame - start_ms, 30);
  for (size_t i = 1; i < onsets.size(); ++i) {
    EXPECT_NEAR(onsets[i] - onsets[i - 1], GetParam().frame_ms, 30) << i;
  }
  EXPECT_TRUE(script::is_audio_paused());
}

INSTANTIATE_TEST_SUITE_P(Paces, SoundPace,
                         ::testing::Values(PaceCase{"Slow", PACE_SLOW, 600},
                                           PaceCase{"Normal", PACE_NORMAL, 300},
                                           PaceCase{"Fast", PACE_FAST, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move at the instant pace shows no frames, and no seed is heard.
TEST_F(SoundTest, InstantPaceHearsNoSeeds) {
  session.active_settings.pace = PACE_INSTANT;
  ASSERT_TRUE(start_sound(&session.sound, SOUND_VOLUME_DEFAULT));
  play_four_seeds();
  EXPECT_TRUE(is_silent(script::heard_samples()));
}

TEST_F(SoundTest, IdleCardStaysPausedAndSilent) {
  ASSERT_TRUE(start_sound(&session.sound, SOUND_VOLUME_DEFAULT));
  script::advance_ms(2000);
  EXPECT_TRUE(script::is_audio_open());
  EXPECT_TRUE(script::is_audio_paused());
  EXPECT_GT(script::heard_samples().size(), static_cast<size_t>(SOUND_RATE));
  EXPECT_TRUE(is_silent(script::heard_samples()));
}

TEST_F(SoundTest, VolumeOffHearsNothingAndKeepsTheCardPaused) {
  ASSERT_TRUE(start_sound(&session.sound, SOUND_VOLUME_OFF));
  play_four_seeds();
  EXPECT_TRUE(is_silent(script::heard_samples()));
  EXPECT_TRUE(script::is_audio_paused());
}

// The louder the step, the louder the same move.
TEST_F(SoundTest, LouderStepIsLouder) {
  int loudest[2] = {0, 0};
  const int32_t levels[2] = {1, SOUND_VOLUME_MAX};
  for (int i = 0; i < 2; ++i) {
    reset_all_state();
    new_game(&session.game_state, Rules::AWARI, 4);
    session.active_settings = Settings{GameMode::HUMAN_VS_HUMAN, Rules::AWARI, 1, 4};
    ASSERT_TRUE(start_sound(&session.sound, levels[i]));
    play_four_seeds();
    for (int16_t v : script::heard_samples()) loudest[i] = std::max(loudest[i], std::abs(v));
  }
  EXPECT_GT(loudest[0], 0);
  EXPECT_GT(loudest[1], 4 * loudest[0]);
}

// An empty pit is refused: the refusal's one sound, no seed.
TEST_F(SoundTest, RefusedMoveSoundsOnce) {
  session.game_state.pits[0] = 0;
  ASSERT_TRUE(start_sound(&session.sound, SOUND_VOLUME_DEFAULT));
  request_human_move(session);
  script::advance_ms(1000);
  EXPECT_EQ(onsets_ms(script::heard_samples()).size(), 1u);
}

TEST_F(SoundTest, NoCardPlaysSilentlyAndSaysSoOnce) {
  script::set_audio_device(false);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(start_sound(&session.sound, SOUND_VOLUME_DEFAULT));
  play_four_seeds();
  play_sound(&session.sound, Sound::GAME_WON, 0);
  set_sound_level(&session.sound, SOUND_VOLUME_MAX);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("no sound:"), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_EQ(script::audio_opens(), 0);
  // The move was played all the same.
  EXPECT_EQ(session.game_state.pits[0], 0);
  EXPECT_EQ(session.game_state.side_to_move, Side::NORTH);
}

}  // namespace
