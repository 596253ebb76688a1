// After the end of a game: the next game, started by the player or, between two computers, by
// itself after a pause, so a console left running keeps playing.
#pragma once

#include <cstdint>

struct Session;

// How long two computers' final position stays on the screen.
constexpr uint32_t NEXT_GAME_PAUSE_MS = 5000;

// Whether the end of the game is on the screen, waiting for the next game.
bool is_game_end_shown(const Session& session);
// A new game with the settings the game plays by, shown at the next pass.
void start_next_game(Session& session);
// In CPU vs CPU, once the end has been shown for NEXT_GAME_PAUSE_MS: the next game; true when it
// was started.
bool start_next_game_when_due(Session& session);
