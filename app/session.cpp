/*
 * Releases what the session holds; being uncopyable, it does so once.
 */
#include "app/session.h"

Session::~Session() {
  free_board_pictures(&board_pictures);
  free_full_screen_picture(&menu.background);
  free_help_pager(&help);
  stop_sound(&sound);
}
