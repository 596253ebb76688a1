// The panel over the pits once the end of a game is shown: who won and by how much, the final
// count, and what to press for the next game (or, between two computers, the seconds until it
// starts by itself) and for the menu, named for the machine the game was built for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/board_scene.h"
#include "display/control_names.h"
#include "game/game_state.h"

constexpr int END_PANEL_LINES = 4;
// Room for the widest line inside the panel's frame.
constexpr int END_PANEL_COLUMNS = 40;
// The panel's frame, centred over the line between the two rows.
constexpr int END_PANEL_X = 34;
constexpr int END_PANEL_Y = 78;
constexpr int END_PANEL_WIDTH = 252;
constexpr int END_PANEL_HEIGHT = 56;
// Where its first line starts, and the distance from one line to the next.
constexpr int END_PANEL_TEXT_X = END_PANEL_X + 8;
constexpr int END_PANEL_TEXT_Y = END_PANEL_Y + 7;
constexpr int END_PANEL_LINE_STEP = 11;

struct EndPanelText {
  char lines[END_PANEL_LINES][END_PANEL_COLUMNS + 1];
};

// Who won a counted game and by how much: "South wins by 4 seeds", "A draw", or for a
// resignation, which loses whatever the count, "South resigns: North wins". Against the computer
// the player is "you": "You win by 4 seeds", "The computer wins by 1 seed", "You resigned: the
// computer wins".
void format_game_result(const GameState& game, GameMode game_mode, char* text, size_t size);
// "Final count: South 26, North 22"; against the computer "Final count: you 26, the computer 22".
void format_final_count(const GameState& game, GameMode game_mode, char* text, size_t size);
// What starts the next game: "x, Return or a click: next game" on the desktop, "X, B or tap:
// next game" on the console; between two computers "Next game in 3 seconds".
void format_next_game_line(int32_t next_game_seconds, Controls controls, char* text, size_t size);
// What opens the menu: "Escape: menu" on the desktop, "START: menu" on the console.
void format_menu_line(Controls controls, char* text, size_t size);
// The panel's four lines, in order; draw_end_panel names the scene's controls.
void format_end_panel(const GameState& game, const BoardScene& scene, Controls controls,
                      EndPanelText* panel);
// The framed panel over the board, as the end is shown; it does not present. Drawing it again
// over the same board is all a new count of the seconds needs.
void draw_end_panel(const GameState& game, const BoardScene& scene);
