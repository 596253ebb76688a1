#include "app/turns.h"

#include "ai/computer_player.h"
#include "app/feedback.h"
#include "app/game_end.h"
#include "app/game_keeping.h"
#include "app/logs.h"
#include "app/player_records.h"
#include "app/quit.h"
#include "app/screen_loop.h"
#include "app/session.h"
#include "display/board_geometry.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/notices.h"
#include "display/pictures.h"
#include "game/sowing.h"
#include "input/input.h"
#include "platform/platform.h"
#include "sound/move_sounds.h"
#include "sound/sound_player.h"

namespace {

// A board drawn without its pictures cannot be played on. The reason is already on standard
// error; it is told on the terminal too, and since on the console nobody reads either, it stays
// on the screen for a few seconds first.
void draw_board_or_quit(Session& session, const GameState& game) {
  if (draw_board_and_status(&session.board_pictures, session.storage, game, board_scene(session))) {
    return;
  }
  // The window closed (or SIGTERM) while the pictures loaded: the game ends as it does then.
  const WindowClosedAction& closed = session.input.window_closed;
  if (session.board_pictures.is_end_asked) {
    if (closed.action != nullptr) closed.action(closed.context);
    quit(0);
  }
  tell_terminal(session.board_pictures.failure_reason);
  show_fatal_error(session.board_pictures.failure_reason);
  quit(1);
}

// A pause at the normal pace, scaled to `pace`.
uint32_t scale_to_pace(uint32_t normal_us, int32_t pace) {
  switch (pace) {
    case PACE_SLOW:
      return 2 * normal_us;
    case PACE_FAST:
      return normal_us / 3;
    case PACE_INSTANT:
      return 0;
    default:
      return normal_us;
  }
}

// Plays the cues of a step; `frame_us` is the step's frame, and a later cue comes half of it on.
void play_cues(Session& session, const StepCues& cues, uint32_t frame_us) {
  for (int32_t i = 0; i < cues.count; ++i) {
    play_sound(&session.sound, cues.cues[i].sound, cues.cues[i].later ? frame_us / 2 : 0);
  }
}

// Plays `pit` with its animation and its sounds; false when the rules refuse it.
bool play_with_sounds(Session& session, int pit, bool human) {
  GameState& game = session.game_state;
  begin_move_sounds(&session.move_sounds, game, pit);
  // A save between two frames of the sowing would keep a board half sown.
  session.keeping.is_move_in_progress = true;
  const bool played = human ? play_human_move(&game, pit, animation_step, &session)
                            : play_move(&game, pit, animation_step, &session);
  session.keeping.is_move_in_progress = false;
  if (played) {
    play_cues(session, end_of_move_sounds(&session.move_sounds, game),
              animation_step_us(session.active_settings.pace));
  }
  return played;
}

}  // namespace

uint32_t animation_step_us(int32_t pace) { return scale_to_pace(ANIMATION_STEP_US, pace); }

uint32_t computer_pause_us(int32_t pace) { return scale_to_pace(COMPUTER_PAUSE_US, pace); }

void animation_step(const GameState& game, void* context) {
  Session& session = *static_cast<Session*>(context);
  // At the instant pace a move shows only where it ends.
  const uint32_t pause = animation_step_us(session.active_settings.pace);
  const StepCues cues = step_sounds(&session.move_sounds, game);
  if (pause == 0) {
    // No frames, so no seed is heard falling; a capture still is.
    for (int32_t i = 0; i < cues.count; ++i) {
      if (cues.cues[i].sound == Sound::CAPTURE) play_sound(&session.sound, Sound::CAPTURE, 0);
    }
    return;
  }
  draw_board_or_quit(session, game);
  drop_input_of_the_move(session);
  present_screen();
  // Heard as the frame shows it.
  play_cues(session, cues, pause);
  platform_sleep_us(pause);
}

void draw_game_screen(Session& session) { draw_board_or_quit(session, session.game_state); }

void show_game_screen(Session& session) {
  draw_game_screen(session);
  present_screen();
}

bool is_computer_to_move(const Session& session) {
  return is_computer_turn(session.game_state, session.active_settings.game_mode);
}

bool computer_move(Session& session) {
  GameState& game = session.game_state;
  const Settings& settings = session.active_settings;
  if (is_game_over(game)) return false;
  const uint32_t pause = computer_pause_us(settings.pace);
  if (pause != 0) platform_sleep_us(pause);
  const int pit = computer_choose_move(&session.computer, game, settings.level);
  if (pit < 0) return false;
  const GameState before = game;
  game.cursor[side_index(game.side_to_move)] = pit_to_column(game, pit);
  if (!play_with_sounds(session, pit, false)) return false;
  record_move(&session.history, before, pit);
  return true;
}

bool take_computer_turn(Session& session) {
  if (!is_computer_to_move(session) || !computer_move(session)) return false;
  show_game_screen(session);
  GameState& game = session.game_state;
  const GameMode mode = session.active_settings.game_mode;
  if (mode == GameMode::COMPUTER_VS_COMPUTER) game.computer_side = opponent(game.computer_side);
  // On the card the moment its last frame is shown: the player may think for as long as they
  // like, and a kill meanwhile must not take the reply back.
  keep_game_and_say(session);
  // Against a human, a move that earned the computer another turn is followed at once: the
  // player has nothing to do until it is their turn.
  return mode == GameMode::HUMAN_VS_COMPUTER && is_computer_to_move(session) && !is_game_over(game);
}

void cursor_left(Session& session) {
  GameState& game = session.game_state;
  int32_t& column = game.cursor[side_index(game.side_to_move)];
  column = column - 1 < 0 ? ROW_PITS - 1 : column - 1;
  session.redraw_requested = true;
}

void cursor_right(Session& session) {
  GameState& game = session.game_state;
  int32_t& column = game.cursor[side_index(game.side_to_move)];
  column = column + 1 > ROW_PITS - 1 ? 0 : column + 1;
  session.redraw_requested = true;
}

void request_human_move(Session& session) {
  GameState& game = session.game_state;
  // Nothing for a finished game, and never a move for the computer's side.
  if (game.end_state != EndState::PLAYING || is_computer_to_move(session)) return;
  const GameState before = game;
  const int pit = column_to_pit(game, game.cursor[side_index(game.side_to_move)]);
  if (play_with_sounds(session, pit, true)) {
    record_move(&session.history, before, pit);
  } else {
    // Nothing was played and nothing is kept in the history: the player is only told why.
    say_refused_move(session, pit);
    play_sound(&session.sound, Sound::REFUSAL, 0);
  }
  session.redraw_requested = true;
}

bool touch_select_pit(Session& session, uint16_t x, uint16_t y) {
  const int board_right = BOARD_LEFT + ROW_PITS * PIT_SIZE - 1;  // 309
  const int board_bottom = NORTH_ROW_TOP + 2 * PIT_SIZE - 1;     // 155
  if (x < BOARD_LEFT || x > board_right || y < NORTH_ROW_TOP || y > board_bottom) return false;
  const int column = (x - BOARD_LEFT) / PIT_SIZE;
  const int row = (y - NORTH_ROW_TOP) / PIT_SIZE;  // 0 North's row, 1 South's
  GameState& game = session.game_state;
  const Side side = game.side_to_move;
  if ((side == Side::NORTH && row == 0) || (side == Side::SOUTH && row == 1)) {
    game.cursor[side_index(side)] = column;
    session.redraw_requested = true;
    return true;
  }
  return false;
}

void game_over_sequence(Session& session) {
  GameState& game = session.game_state;
  // Once shown, the end stays in the frame buffer (every redraw of the game screen draws it), so
  // a waiting pass draws nothing again: a finished CPU vs CPU game would otherwise redraw the
  // whole screen at every pass.
  if (game.end_state == EndState::SHOWN) return;
  // The final count runs once per game, for a finished game and for a resignation alike.
  sweep_remaining_seeds(&game);
  // Counted and shown at once, so the very first frame of the end already says who won.
  game.end_state = EndState::SHOWN;
  session.game_shown_at_ms = platform_ticks_ms();
  session.feedback.next_game_seconds = next_game_seconds(session);
  keep_finished_game(session);
  draw_game_screen(session);
  present_screen();
  play_sound(&session.sound, game_end_sound(game, session.active_settings.game_mode), 0);
  session.redraw_requested = true;
}
