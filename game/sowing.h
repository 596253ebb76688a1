// One move: taking up a pit, sowing it seed by seed, the captures of the rule set and the next
// side to move. The board changes here and nowhere is it drawn: after each seed sown and each pit
// taken the move calls back, so the caller can show the board as it stands.
#pragma once

#include <cstdint>

#include "game/game_state.h"

// Called after each step of a move with the board as it stands; `context` is the caller's own.
using MoveStepCallback = void (*)(const GameState& game, void* context);

// Plays the pit under the cursor of the side to move by rule set `game_rules`; 1 when played, 0
// when refused (nothing changes and no step is reported). `on_step` may be null.
int play_move(GameState* game, int32_t game_rules, MoveStepCallback on_step, void* context);
// As play_move, refused also when the game is over.
int play_human_move(GameState* game, int32_t game_rules, MoveStepCallback on_step, void* context);
