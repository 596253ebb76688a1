// The game screen: the board picture, the frame, the twelve pits as stone pictures, both cursor
// arrows, their counts and the last move's marks; the texts around it are the status panel's
// (display/status_panel.h), the end of a game the end panel's (display/end_panel.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/board_geometry.h"
#include "display/board_scene.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "game/game_state.h"

// The most seeds a pit's pictures tell apart: nine tens and nine more. A game holds 96 at most.
constexpr int MAX_PIT_SHOWN = 99;
// The pit of `count` seeds with the cell's corner at (x, y): the empty pit, the mark of its tens
// (one gold arc on the rim for every ten) and the stones of the rest over it, so 2, 12 and 22
// look apart at a glance. A count past MAX_PIT_SHOWN looks like MAX_PIT_SHOWN.
void draw_pit(const BoardPictures& pictures, int x, int y, int count);
// Arrow `kind` (ARROW_DOWN or ARROW_UP), 12 pixels wide, centred on x.
void draw_cursor_arrow(const BoardPictures& pictures, int x, int y, int kind);
// The board with pictures loaded by load_board_pictures.
void draw_board(const BoardPictures& pictures, const GameState& game);
// The one redraw of the game screen, loading its pictures from the storage at the first: the
// board, the light on the row of the side to move, the hint's mark, the analysis, the status
// panel and, once
// the end is shown, the end panel over the pits. It does not present. False when a picture of the
// board could not be loaded (the reason is on standard error), after which the game cannot go on.
bool draw_board_and_status(BoardPictures* pictures, const Storage& storage, const GameState& game,
                           const BoardScene& scene);
