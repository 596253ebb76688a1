#include "game/sowing.h"

#include "display/board_view.h"
#include "display/draw.h"
#include "game/game_state.h"
#include "menu/settings.h"
#include "platform/platform.h"

namespace {

bool is_opponent_pit(int side, int pit) { return side == SOUTH ? pit >= 6 : pit < 6; }

// Awari: every lap passes over the origin, and the last seed captures backwards through the
// opponent's row while the pits it reaches hold 2 or 3.
void sow_awari(int side, int origin, int32_t seeds) {
  int32_t* pits = game_state.pits;
  int pit = origin;
  while (seeds > 0) {
    pit = (pit + 1) % 12;
    if (pit == origin) pit = (origin + 1) % 12;
    ++pits[pit];
    --seeds;
    animation_step();
  }
  // The walk goes backwards and stops at the opponent's first pit: it never wraps round into
  // the mover's own row.
  const int opponent_first_pit = side == SOUTH ? 6 : 0;
  if (is_opponent_pit(side, pit)) {
    while (pit >= opponent_first_pit && (pits[pit] == 2 || pits[pit] == 3)) {
      game_state.stores[side] += pits[pit];
      pits[pit] = 0;
      animation_step();
      --pit;
    }
  }
  game_state.side_to_move = 1 - side;
}

// Bantoro: the mover's store sits between its own row and the opponent's and takes a seed on
// every pass; a last seed there earns another turn, a last seed into an empty pit of the mover's
// own row takes itself and the pit opposite.
void sow_bantoro(int side, int origin, int32_t seeds) {
  int32_t* pits = game_state.pits;
  const int opponent_first_pit = side == SOUTH ? 6 : 0;
  int pit = (origin + 1) % 12;
  while (seeds > 0) {
    if (pit == opponent_first_pit) {
      ++game_state.stores[side];
      --seeds;
      // Ending in the store shows no frame here: the main loop's redraw after the move shows it.
      if (seeds == 0) return;
    }
    ++pits[pit];
    --seeds;
    animation_step();
    if (seeds > 0) pit = (pit + 1) % 12;
  }
  const int opposite = 11 - pit;
  if (!is_opponent_pit(side, pit) && pits[pit] == 1 && pits[opposite] > 0) {
    pits[pit] = 0;
    ++game_state.stores[side];
    animation_step();
    game_state.stores[side] += pits[opposite];
    pits[opposite] = 0;
    animation_step();
  }
  game_state.side_to_move = 1 - side;
}

}  // namespace

int play_move() {
  const int side = game_state.side_to_move;
  const int origin = column_to_pit(game_state.cursor[side]);
  if (!is_pit_playable(origin)) return 0;
  const int32_t seeds = game_state.pits[origin];
  game_state.pits[origin] = 0;
  if (active_settings.game_rules == RULES_AWARI)
    sow_awari(side, origin, seeds);
  else
    sow_bantoro(side, origin, seeds);
  return 1;
}

int play_human_move() {
  if (is_game_over()) return 0;
  return play_move();
}

void animation_step() {
  draw_board_and_status();
  present_screen();
  platform_sleep_us(ANIMATION_STEP_US);
}
