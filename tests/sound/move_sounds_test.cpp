// Which sounds a move makes, read from the boards its steps report: a move played by the real
// sowing, step by step through the callback, under both rule sets.
#include "sound/move_sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sowing.h"
#include "sound/sounds.h"

namespace {

// The sounds in the order they come, a later one marked with a '+'.
struct Heard {
  MoveSounds sounds;
  std::vector<std::string> names;
};

std::string name_of(const SoundCue& cue) {
  static const char* const NAMES[SOUND_COUNT] = {"pit", "store", "capture", "extra", "refuse",
                                                 "won", "lost",  "drawn",   "tick"};
  return std::string(cue.later ? "+" : "") + NAMES[sound_index(cue.sound)];
}

void hear(Heard* heard, const StepCues& cues) {
  for (int32_t i = 0; i < cues.count; ++i) heard->names.push_back(name_of(cues.cues[i]));
}

void on_step(const GameState& game, void* context) {
  Heard* heard = static_cast<Heard*>(context);
  hear(heard, step_sounds(&heard->sounds, game));
  heard->names.push_back("|");  // the frame's end
}

struct MoveCase {
  const char* name;
  Rules rules;
  int32_t pits[BOARD_PITS];
  Side side;
  int pit;
  std::vector<std::string> expected;
};

class MoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTable, EachStepSoundsWhatItDid) {
  const MoveCase& c = GetParam();
  GameState game{};
  new_game(&game, c.rules, 4);
  for (int i = 0; i < BOARD_PITS; ++i) game.pits[i] = c.pits[i];
  game.side_to_move = c.side;
  Heard heard;
  begin_move_sounds(&heard.sounds, game, c.pit);
  ASSERT_TRUE(play_move(&game, c.pit, on_step, &heard));
  hear(&heard, end_of_move_sounds(&heard.sounds, game));
  EXPECT_EQ(heard.names, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTable,
    ::testing::Values(
        MoveCase{"AwariFourSeedsFourClicks",
                 Rules::AWARI,
                 {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                 Side::SOUTH,
                 0,
                 {"pit", "|", "pit", "|", "pit", "|", "pit", "|"}},
        // The last seed makes North's pit 3: captured, then the pit before it (2) too.
        MoveCase{"AwariCaptureOfTwoPitsHeardOnceThenItsSeeds",
                 Rules::AWARI,
                 {0, 0, 0, 0, 0, 2, 1, 2, 4, 4, 4, 4},
                 Side::SOUTH,
                 5,
                 {"pit", "|", "pit", "|", "capture", "|", "store", "|"}},
        // Over the store: its seed and the next pit's in one frame, the pit's half a frame on.
        MoveCase{"BantoroPassOverTheStore",
                 Rules::BANTORO,
                 {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                 Side::SOUTH,
                 4,
                 {"pit", "|", "store", "+pit", "|", "pit", "|"}},
        // The last seed in the store is heard after the last frame, then the extra turn.
        MoveCase{"BantoroLastSeedInTheStoreEarnsTheExtraTurn",
                 Rules::BANTORO,
                 {4, 4, 4, 4, 4, 1, 4, 4, 4, 4, 4, 4},
                 Side::SOUTH,
                 5,
                 {"store", "+extra"}},
        // The last seed into South's empty pit 4 takes North's pit 7 opposite.
        MoveCase{"BantoroCaptureOfTheOppositePit",
                 Rules::BANTORO,
                 {4, 4, 4, 4, 0, 5, 5, 6, 5, 5, 5, 4},
                 Side::SOUTH,
                 0,
                 {"pit", "|", "pit", "|", "pit", "|", "pit", "|", "capture", "|", "store", "|"}},
        MoveCase{"BantoroNorthSowsItsOwnWay",
                 Rules::BANTORO,
                 {4, 4, 4, 4, 4, 4, 2, 4, 4, 4, 4, 4},
                 Side::NORTH,
                 6,
                 {"pit", "|", "pit", "|"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
  const char* name;
  int32_t south_store;
  int32_t north_store;
  GameMode mode;
  Side computer_side;  // against the computer, the human hears the other side's end
  Sound expected;
};

class EndTable : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndTable, TheEndAsTheListenerHearsIt) {
  const EndCase& c = GetParam();
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  for (int32_t& pit : game.pits) pit = 0;
  game.stores[side_index(Side::SOUTH)] = c.south_store;
  game.stores[side_index(Side::NORTH)] = c.north_store;
  game.computer_side = c.computer_side;
  EXPECT_EQ(game_end_sound(game, c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndTable,
    ::testing::Values(EndCase{"SouthWinsHeardBySouth", 30, 18, GameMode::HUMAN_VS_COMPUTER,
                              Side::NORTH, Sound::GAME_WON},
                      EndCase{"SouthWinsHeardByNorth", 30, 18, GameMode::HUMAN_VS_COMPUTER,
                              Side::SOUTH, Sound::GAME_LOST},
                      EndCase{"NorthWinsHeardByNorth", 10, 38, GameMode::HUMAN_VS_COMPUTER,
                              Side::SOUTH, Sound::GAME_WON},
                      EndCase{"DrawHeardByEither", 24, 24, GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                              Sound::GAME_DRAWN},
                      EndCase{"TwoHumansHearTheWin", 10, 38, GameMode::HUMAN_VS_HUMAN, Side::NORTH,
                              Sound::GAME_WON},
                      EndCase{"TwoHumansHearTheDraw", 24, 24, GameMode::HUMAN_VS_HUMAN, Side::NORTH,
                              Sound::GAME_DRAWN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
