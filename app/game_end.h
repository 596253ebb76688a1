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
// The whole seconds, rounded up, until two computers start their next game by themselves;
// NO_COUNTDOWN when the end waits for the player.
int32_t next_game_seconds(const Session& session);
// Between two computers, while the end is shown: draws the end panel again and presents it when
// its count of seconds has changed, which is once a second; the board under it stays as it is.
void count_down_to_next_game(Session& session);
