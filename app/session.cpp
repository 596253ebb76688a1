#include "app/session.h"

Session session = {GameState{}, DEFAULT_SETTINGS, 1, 0, MoveHistory{}, 0, ComputerPlayer{}};

void reset_session() {
  session = Session{GameState{}, DEFAULT_SETTINGS, 1, 0, MoveHistory{}, 0, ComputerPlayer{}};
}
