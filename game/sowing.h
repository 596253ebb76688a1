// One move: taking up a pit, sowing it seed by seed, the captures of the rule set and the next
// side to move. The board changes here and nowhere is it drawn: after each seed sown and each pit
// taken the move calls back, so the caller can show the board as it stands.
#pragma once

#include <cstdint>

#include "game/game_state.h"

// Called after each step of a move with the board as it stands; `context` is the caller's own.
using MoveStepCallback = void (*)(const GameState& game, void* context);

// Plays `pit` (0..11) for the side to move by the game's rule set; true when played, false when
// refused: not a pit of the side to move that the rules let it sow (nothing changes and no step
// is reported). `on_step` may be null.
bool play_move(GameState* game, int pit, MoveStepCallback on_step, void* context);
// As play_move, refused also when the game is over.
bool play_human_move(GameState* game, int pit, MoveStepCallback on_step, void* context);
