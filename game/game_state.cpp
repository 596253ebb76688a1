// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "game/game_state.h"

#include <cstdlib>

GameState game_state;

void new_game() { std::abort(); }
bool is_cpu_turn() { std::abort(); }
void resign_game() { std::abort(); }
int column_to_pit(int) { std::abort(); }
bool is_pit_playable(int) { std::abort(); }
bool is_game_over() { std::abort(); }
void sweep_remaining_seeds() { std::abort(); }
