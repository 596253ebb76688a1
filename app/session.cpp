#include "app/session.h"

Session::~Session() {
  free_board_pictures(&board_pictures);
  free_full_screen_picture(&menu.background);
  free_help_pager(&help);
}

MenuContext menu_context(Session& session) {
  return MenuContext{&session.menu, &session.help, &session.input, &session.game_state,
                     &session.active_settings};
}
