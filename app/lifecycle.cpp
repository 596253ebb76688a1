#include "app/lifecycle.h"

#include <cstdio>
#include <cstdlib>

#include "app/endgame_files.h"
#include "app/game_keeping.h"
#include "app/logs.h"
#include "app/main_loop.h"
#include "app/player_records.h"
#include "app/quit.h"
#include "app/screen_loop.h"
#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "platform/platform.h"
#include "records/saved_game.h"
#include "screens/splash.h"
#include "settings/settings.h"

namespace {

// The window's close and SIGTERM (which the platform turns into it) end the game as "Exit" does,
// the game kept first.
void end_on_closed_window(void* session) {
  keep_game(*static_cast<Session*>(session));
  quit(0);
}

}  // namespace

void install_window_closed_action(Session* session) {
  session->input.window_closed = WindowClosedAction{end_on_closed_window, session};
}

namespace {

struct SplashPicture {
  FullScreenPicture* picture;
  const Storage* storage;
};

void draw_splash(void* context) {
  const SplashPicture& splash = *static_cast<SplashPicture*>(context);
  show_splash_picture(splash.picture, *splash.storage);
}

}  // namespace

void show_splash(InputPoller* input, const Storage& storage) {
  // Shown once per run: its memory goes back to the game once it is over.
  FullScreenPicture picture;
  SplashPicture splash{&picture, &storage};
  // Drawn and presented once: the screen is a single surface, so a second frame would show
  // nothing new.
  SplashScreen screen(draw_splash, &splash);
  run_screen(input, screen);
  free_full_screen_picture(&picture);
}

bool init_video(InputPoller* input, const Storage& storage) {
  char icon_path[STORAGE_PATH_SIZE];
  const bool has_icon = data_file_path(storage, WINDOW_ICON_PICTURE, icon_path, sizeof icon_path);
  if (!open_screen(has_icon ? icon_path : nullptr)) return false;
  show_splash(input, storage);
  return true;
}

// The session lives on the main thread's stack for the whole run, as a local of run(): 0.68 MB
// on the desktop (the computer player's search stacks 0.42 MB, the undo history 0.19 MB), less
// on the 32-bit console. Both stacks are 8 MB (the kernels' default limit), so the session
// keeps to 1 MB of them, and a change that makes it larger must say where it goes instead.
constexpr size_t SESSION_STACK_BUDGET = 1024 * 1024;
static_assert(sizeof(Session) <= SESSION_STACK_BUDGET,
              "the session outgrew its part of the main thread's stack");

void run(const Storage& storage) {
  Session session;
  session.storage = storage;
  give_endgame_tables(&session.computer, &session.storage);
  install_window_closed_action(&session);
  if (!init_video(&session.input, session.storage)) {
    // Nothing can be shown without a screen: say why and leave.
    char reason[512];
    std::snprintf(reason, sizeof reason, "unable to start the video: %s\n", platform_error());
    tell_fatal_reason(reason);
    quit(1);
  }
  // A screenshot cut short by a kill or a power cut left its temporary file, which holds no
  // number; init_settings clears the settings save's in the same way.
  remove_interrupted_screenshots(session.storage);
  init_settings(session.storage, &session.active_settings);
  // Without a device the game plays on silently; standard error says so.
  start_sound(&session.sound, session.active_settings.sound);
  start_new_game(session.active_settings, &session.game_state);
  session.keeping.resume_result = resume_saved_game(session);
  session.tally.load_result = load_tally(session);
  // What the start-up left needs no writing until something changes: a new game with the
  // settings of bantoro.cfg is what a missing file gives too.
  format_saved_game(session.active_settings, session.game_state, session.history,
                    session.keeping.last_text, sizeof session.keeping.last_text);
  main_loop(session);
}
