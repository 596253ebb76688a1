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
  const int pit =
      computer_choose_move(&session.computer, game, settings.game_rules, settings.level);
  if (pit < 0) return 0;
  game.cursor[game.side_to_move] = pit_to_column(game, pit);
  session.redraw_requested = 1;
  return 1;
}
