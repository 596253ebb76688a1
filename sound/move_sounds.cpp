/*
 * Compares each reported board with the one before it and turns the differences into sound cues.
 * MoveSounds carries the previous board and whether the capture has been heard, so
 * begin_move_sounds must run first, then step_sounds for each step in order, then
 * end_of_move_sounds.
 */
#include "sound/move_sounds.h"

#include "sound/sounds.h"

namespace {

void add_cue(StepCues* cues, Sound sound, bool later) {
  if (cues->count < MAX_STEP_CUES) cues->cues[cues->count++] = SoundCue{sound, later};
}

// What changed from one board to the next: seeds into pits, into the stores, and off the pits.
struct BoardChange {
  bool pit_gained = false;
  bool pit_taken = false;
  bool store_gained = false;
};

// Only the direction of a change counts, not how many seeds moved.
BoardChange compare_boards(const GameState& before, const GameState& after) {
  BoardChange change;
  for (int pit = 0; pit < BOARD_PITS; ++pit) {
    if (after.pits[pit] > before.pits[pit]) change.pit_gained = true;
    if (after.pits[pit] < before.pits[pit]) change.pit_taken = true;
  }
  for (int side = 0; side < 2; ++side) {
    if (after.stores[side] > before.stores[side]) change.store_gained = true;
  }
  return change;
}

}  // namespace

void begin_move_sounds(MoveSounds* sounds, const GameState& before, int pit) {
  sounds->previous = before;
  // Emptied here so that lifting these seeds is not taken for a capture at the first step; a pit
  // out of range leaves the board unchanged.
  if (pit >= 0 && pit < BOARD_PITS) sounds->previous.pits[pit] = 0;
  sounds->captured = false;
}

StepCues step_sounds(MoveSounds* sounds, const GameState& after) {
  StepCues cues;
  const BoardChange change = compare_boards(sounds->previous, after);
  sounds->previous = after;
  if (change.pit_taken) {
    // A capture may take several steps (pit after pit): it is heard once, then its seeds land.
    add_cue(&cues, sounds->captured ? Sound::SEED_STORE : Sound::CAPTURE, false);
    sounds->captured = true;
    return cues;
  }
  if (change.store_gained) add_cue(&cues, Sound::SEED_STORE, false);
  // When pit 2 goes from 3 to 4 and a store from 5 to 6, the store clicks at once and the pit
  // later.
  if (change.pit_gained) add_cue(&cues, Sound::SEED_PIT, change.store_gained);
  return cues;
}

StepCues end_of_move_sounds(MoveSounds* sounds, const GameState& after) {
  StepCues cues;
  const BoardChange change = compare_boards(sounds->previous, after);
  sounds->previous = after;
  // Seeds that left a pit since the last step suppress this click.
  if (change.store_gained && !change.pit_taken) add_cue(&cues, Sound::SEED_STORE, false);
  if (is_extra_turn(after) && !is_game_over(after)) add_cue(&cues, Sound::EXTRA_TURN, true);
  return cues;
}

Sound game_end_sound(const GameState& game, GameMode game_mode) {
  const Winner winner = game_winner(game);
  if (winner == Winner::DRAW) return Sound::GAME_DRAWN;
  // The computer's side matters only in HUMAN_VS_COMPUTER.
  if (game_mode != GameMode::HUMAN_VS_COMPUTER || winner != won_by(game.computer_side)) {
    return Sound::GAME_WON;
  }
  return Sound::GAME_LOST;
}
