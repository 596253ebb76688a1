#include "app/player_aids.h"

#include "ai/computer_player.h"
#include "app/session.h"
#include "app/turns.h"

int request_undo() {
  if (is_computer_to_move()) return 0;
  if (!undo_moves(&session.history, &session.game_state, session.active_settings.game_mode))
    return 0;
  session.redraw_requested = 1;
  return 1;
}

int request_redo() {
  if (is_computer_to_move()) return 0;
  if (!redo_moves(&session.history, &session.game_state, session.active_settings.game_mode))
    return 0;
  session.redraw_requested = 1;
  return 1;
}

int request_hint() {
  GameState& game = session.game_state;
  if (is_computer_to_move() || is_game_over(game)) return 0;
  const Settings& settings = session.active_settings;
  int column = computer_choose_move(game, settings.game_rules, settings.level);
  // The search does not know the feeding rule: the hint walks on, as the computer's own move
  // does, to the first column the rules accept.
  for (int attempt = 0; attempt < ROW_PITS; ++attempt) {
    if (is_pit_playable(game, column_to_pit(game, column))) break;
    column = (column + 1) % ROW_PITS;
  }
  game.cursor[game.side_to_move] = column;
  session.redraw_requested = 1;
  return 1;
}
