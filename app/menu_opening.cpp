/*
 * Each run function here builds its screen as a local, lets run_screen drive it with the session's
 * input, and reads any answer from the screen object once that loop returns. The options menu
 * reaches the session through a MenuContext made mostly of pointers into it, so the session must
 * outlive the menu.
 */
#include "app/menu_opening.h"

#include "app/endgame_files.h"
#include "app/review.h"
#include "app/screen_loop.h"
#include "app/session.h"

namespace {

// The settings' volume steps are the sound player's.
static_assert(SOUND_VOLUME_OFF == SOUND_LEVEL_OFF && SOUND_VOLUME_MAX == SOUND_LEVEL_MAX,
              "the volume setting and the sound player count their steps alike");

// The menu's tick, heard at the volume the menu shows, so that a step of "Sound" is heard as it
// will sound.
void tick_at_volume(void* context, int32_t sound) {
  SoundPlayer* player = static_cast<SoundPlayer*>(context);
  // This level outlasts the tick; open_options_menu sets the game's own volume again after the
  // menu closes.
  set_sound_level(player, sound);
  play_sound(player, Sound::MENU_TICK, 0);
}

}  // namespace

MenuContext menu_context(Session& session) {
  MenuContext context{&session.menu,
                      &session.help,
                      &session.game_state,
                      &session.active_settings,
                      &session.storage,
                      &session.next_screenshot,
                      ""};
  // On failure the buffer is emptied, so nothing half-written in it passes for a path.
  if (!data_file_path(session.storage, HELP_TEXT, context.help_path, sizeof context.help_path)) {
    context.help_path[0] = '\0';
  }
  context.controls = session.controls;
  for (Rules rules : {Rules::AWARI, Rules::BANTORO}) {
    context.has_master_tables[rules_index(rules)] =
        has_endgame_table(session.computer, session.storage, rules);
  }
  context.tick = tick_at_volume;
  // Must point to a SoundPlayer, because tick_at_volume casts the untyped pointer straight back to
  // one.
  context.tick_context = &session.sound;
  context.open_page = open_menu_page;
  context.page_owner = &session;
  return context;
}

MenuResult run_options_menu(Session& session) {
  MenuScreen menu(menu_context(session));
  run_screen(&session.input, menu);
  return menu.result();
}

void run_help(Session& session, const char* text_path) {
  HelpScreen help(&session.help, &session.storage, text_path);
  help.open();
  run_screen(&session.input, help);
}

bool run_exit_question(Session& session) {
  ExitQuestion question;
  question.open(session.controls);
  run_screen(&session.input, question);
  return question.is_confirmed();
}
