// The end of a game as a framed box over the pits, so that nobody misses it: the pits' counts
// around it stay readable, the result is the first thing in the middle of the screen.
#include "display/end_panel.h"

#include <cstdio>

#include "display/draw.h"

namespace {

const char* side_name(Side side) { return side == Side::NORTH ? "North" : "South"; }

const char* seeds_word(int count) { return count == 1 ? "seed" : "seeds"; }

}  // namespace

void format_game_result(const GameState& game, GameMode game_mode, char* text, size_t size) {
  const Winner winner = game_winner(game);
  // Whom the lines below name, read only once a draw is ruled out.
  const Side side = winning_side(winner);
  const bool against_computer = game_mode == GameMode::HUMAN_VS_COMPUTER;
  // A resignation loses whatever the count, and the count below says what the board held.
  if (game.has_resigned) {
    if (against_computer) {
      std::snprintf(text, size, "You resigned: the computer wins");
    } else {
      std::snprintf(text, size, "%s resigns: %s wins", side_name(opponent(side)), side_name(side));
    }
    return;
  }
  if (winner == Winner::DRAW) {
    std::snprintf(text, size, "A draw");
    return;
  }
  const int margin = game.stores[side_index(side)] - game.stores[side_index(opponent(side))];
  const char* who = side_name(side);
  if (against_computer) who = side == game.computer_side ? "The computer" : "You";
  std::snprintf(text, size, "%s %s by %d %s", who,
                against_computer && side != game.computer_side ? "win" : "wins", margin,
                seeds_word(margin));
}

void format_final_count(const GameState& game, GameMode game_mode, char* text, size_t size) {
  if (game_mode == GameMode::HUMAN_VS_COMPUTER) {
    const Side computer = game.computer_side;
    std::snprintf(text, size, "Final count: you %d, the computer %d",
                  game.stores[side_index(opponent(computer))], game.stores[side_index(computer)]);
    return;
  }
  std::snprintf(text, size, "Final count: South %d, North %d", game.stores[side_index(Side::SOUTH)],
                game.stores[side_index(Side::NORTH)]);
}

// A running countdown takes precedence over the controls, which matter only when the next game
// waits for the player.
void format_next_game_line(int32_t next_game_seconds, Controls controls, char* text, size_t size) {
  if (next_game_seconds != NO_COUNTDOWN) {
    std::snprintf(text, size, "Next game in %d %s", static_cast<int>(next_game_seconds),
                  next_game_seconds == 1 ? "second" : "seconds");
  } else if (controls == Controls::CONSOLE) {
    std::snprintf(text, size, "X, B or tap: next game");
  } else {
    std::snprintf(text, size, "x, Return or a click: next game");
  }
}

void format_menu_line(Controls controls, char* text, size_t size) {
  std::snprintf(text, size, "%s: menu", controls == Controls::CONSOLE ? "START" : "Escape");
}

// The order of the lines is also that of the colours in draw_end_panel. Each line is cut at
// END_PANEL_COLUMNS characters, the last byte being kept for the terminator.
void format_end_panel(const GameState& game, const BoardScene& scene, Controls controls,
                      EndPanelText* panel) {
  format_game_result(game, scene.game_mode, panel->lines[0], sizeof panel->lines[0]);
  format_final_count(game, scene.game_mode, panel->lines[1], sizeof panel->lines[1]);
  format_next_game_line(scene.next_game_seconds, controls, panel->lines[2], sizeof panel->lines[2]);
  format_menu_line(controls, panel->lines[3], sizeof panel->lines[3]);
}

void draw_end_panel(const GameState& game, const BoardScene& scene) {
  EndPanelText panel;
  format_end_panel(game, scene, scene.controls, &panel);
  const Colour yellow = map_colour(255, 255, 0);
  // The fill comes first because draw_text stores lit pixels only: without it, the previous
  // second's digits would show through the new ones.
  fill_rect(END_PANEL_X, END_PANEL_Y, END_PANEL_WIDTH, END_PANEL_HEIGHT, map_colour(0, 0, 0));
  // Two frames a pixel apart: the box stands out from the wood and the stones behind it.
  draw_rect(END_PANEL_X, END_PANEL_Y, END_PANEL_WIDTH - 1, END_PANEL_HEIGHT - 1, yellow);
  // draw_rect includes both ends, hence the odd sizes: the outer frame spans columns 34 to 285,
  // this one 36 to 283.
  draw_rect(END_PANEL_X + 2, END_PANEL_Y + 2, END_PANEL_WIDTH - 5, END_PANEL_HEIGHT - 5, yellow);
  const Colour colours[END_PANEL_LINES] = {yellow, map_colour(255, 255, 255),
                                           map_colour(0, 240, 240), map_colour(176, 176, 176)};
  for (int line = 0; line < END_PANEL_LINES; ++line) {
    // Forty glyphs from column 42 end at column 281, just inside the inner frame; the last line
    // covers rows 118 to 127, above its bottom edge at 131.
    draw_text(END_PANEL_TEXT_X, END_PANEL_TEXT_Y + line * END_PANEL_LINE_STEP, panel.lines[line],
              colours[line]);
  }
}
