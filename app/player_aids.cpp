#include "app/player_aids.h"

#include "ai/computer_player.h"
#include "app/feedback.h"
#include "app/session.h"
#include "app/turns.h"

bool request_undo(Session& session) {
  if (is_computer_to_move(session)) return false;
  if (!undo_moves(&session.history, &session.game_state, session.active_settings.game_mode))
    return false;
  session.redraw_requested = true;
  return true;
}

bool request_redo(Session& session) {
  if (is_computer_to_move(session)) return false;
  if (!redo_moves(&session.history, &session.game_state, session.active_settings.game_mode))
    return false;
  session.redraw_requested = true;
  return true;
}

bool request_hint(Session& session) {
  GameState& game = session.game_state;
  if (is_computer_to_move(session) || is_game_over(game)) return false;
  const Settings& settings = session.active_settings;
  // Found without a draw of chance: asking for a hint leaves the computer's later moves as they
  // would have been.
  const int pit = computer_suggest_move(&session.computer, game, settings.level);
  if (pit < 0) return false;
  const int column = pit_to_column(game, pit);
  game.cursor[side_index(game.side_to_move)] = column;
  // The cursor may already stand there: the mark shows the hint all the same.
  mark_hint(session, column);
  return true;
}

bool request_analysis(Session& session) {
  const GameState& game = session.game_state;
  if (is_computer_to_move(session) || is_game_over(game)) return false;
  const Settings& settings = session.active_settings;
  MoveRatings& analysis = session.feedback.analysis;
  // Levels 1 to 10 rate by their depth-limited search, Master by its own under its node budget.
  computer_rate_moves(&session.computer, game, settings.level, analysis.values, analysis.rated);
  analysis.shown = true;
  session.redraw_requested = true;
  return true;
}
