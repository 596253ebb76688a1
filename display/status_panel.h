// The texts of the game screen around the board: at the top left the mode, the rules and level,
// "CPU Thinking" or "GAME OVER !" and whose turn it is; under the board the score, an extra
// turn, and the notice, the hint or the analysis of the moment, or the repetition that ended the
// game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/board_scene.h"
#include "game/game_state.h"

// The rows of the panel: four at the top left, between the screen's top and the board's wood
// (which starts at y 43) and left of the name on the picture (at x 222), three under the board.
constexpr int STATUS_X = 10;
constexpr int MODE_Y = 2;
constexpr int RULES_Y = 12;
constexpr int STATE_Y = 22;
constexpr int TURN_Y = 32;
constexpr int SCORE_Y = 180;
constexpr int EXTRA_TURN_Y = 190;
// The widest text of the top rows, from STATUS_X to the name on the picture.
constexpr int STATUS_COLUMNS = 35;

// The rule set and the level: "Awari - level 3".
void format_rules_line(const BoardScene& scene, char* text, size_t size);
// Whose turn it is: "South to play", or against the computer "You to play (South)" and
// "Computer to play (North)"; "" once the game has ended.
void format_turn_line(const GameState& game, GameMode game_mode, char* text, size_t size);
// "Extra turn: last seed in South's store" (or "your store", "the computer's store") while the
// last move has earned another turn; "" otherwise.
void format_extra_turn_line(const GameState& game, GameMode game_mode, char* text, size_t size);
// What the notice row says: the notice of the moment, else while a hint marks a pit what the
// mark means, else "".
const char* notice_line(const BoardScene& scene);
// While an analysis is shown, what its labels mean: "Analysis, level 3: seeds each pit gains".
void format_analysis_line(const BoardScene& scene, char* text, size_t size);
// What a game ended by a third repetition says under the score once it has ended.
extern const char* const REPETITION_TEXT;
// The whole panel over the board as drawn; it does not present.
void draw_status(const GameState& game, const BoardScene& scene);
