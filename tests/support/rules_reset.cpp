/*
 * Resets the computer player's state first, then the search's.
 */
#include "support/rules_reset.h"

#include "ai/computer_player.h"
#include "ai/search.h"

void reset_rules_state() {
  reset_computer_player_state();
  reset_search_state();
}
