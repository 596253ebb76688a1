#include "app/session.h"

#include "app/review.h"

Session::~Session() {
  free_board_pictures(&board_pictures);
  free_full_screen_picture(&menu.background);
  free_help_pager(&help);
}

MenuContext menu_context(Session& session) {
  MenuContext context{&session.menu,
                      &session.help,
                      &session.input,
                      &session.game_state,
                      &session.active_settings,
                      &session.storage,
                      &session.next_screenshot,
                      ""};
  if (!data_file_path(session.storage, HELP_TEXT, context.help_path, sizeof context.help_path)) {
    context.help_path[0] = '\0';
  }
  context.controls = session.controls;
  context.open_page = open_menu_page;
  context.page_owner = &session;
  return context;
}
