// Which sounds a move makes, step by step, read from the board as the move reports it: a seed
// into a pit or a store clicks, the first seeds taken off the board are the capture, a last seed
// in the mover's store (which no step reports) clicks there and is followed by the extra turn's
// sound. The move itself knows nothing of sound.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "sound/sounds.h"

constexpr int32_t MAX_STEP_CUES = 2;

// One sound to play: at the step's frame, or half a frame later (the second of two seeds one
// step sowed: a pass over the store and the pit after it).
struct SoundCue {
  Sound sound;
  bool later;
};

struct StepCues {
  int32_t count = 0;
  SoundCue cues[MAX_STEP_CUES] = {};
};

// What the move's sounds remember between two steps.
struct MoveSounds {
  GameState previous{};
  bool captured = false;
};

// Before a move from `pit`: the board it starts from, with the pit's seeds already taken up.
void begin_move_sounds(MoveSounds* sounds, const GameState& before, int pit);
// The sounds of one step the move reported, the board as it stands after it.
StepCues step_sounds(MoveSounds* sounds, const GameState& after);
// The sounds once the move is over: what it did after its last reported step.
StepCues end_of_move_sounds(MoveSounds* sounds, const GameState& after);
// The sound of the end of the game as its players hear it in `game_mode`: against the computer
// the human's win or loss; two humans or two computers hear the win of whoever won.
Sound game_end_sound(const GameState& game, GameMode game_mode);
