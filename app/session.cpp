#include "app/session.h"

Session session = {GameState{}, DEFAULT_SETTINGS, 1, 0, MoveHistory{}, 0, run_folder_storage(), 0};

void reset_session() {
  session = Session{GameState{}, DEFAULT_SETTINGS, 1, 0, MoveHistory{}, 0, run_folder_storage(), 0};
}
