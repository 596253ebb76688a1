// What the programs that play random games to find positions share: the moves of the side to move.
#pragma once

#include <vector>

#include "game/game_state.h"
#include "game/sowing.h"

// The pits of its own row that the side to move may play.
inline std::vector<int> playable_pits(const GameState& game) {
  std::vector<int> pits;
  for (int pit = 0; pit < BOARD_PITS; ++pit) {
    if (!is_opponent_pit(game.side_to_move, pit) && is_pit_playable(game, pit)) {
      pits.push_back(pit);
    }
  }
  return pits;
}
