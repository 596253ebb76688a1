// The retrograde analysis, one seed count at a time from the empty board up. A move that takes
// seeds off the board (a capture, a seed into a store) leads to a position of fewer seeds, whose
// value is known by then; a move that takes none leads to one of the same count, and these moves
// may go round in circles. Within one count, two bounds close in on each value: what the mover
// can make sure of (from 0 up) and what the opponent cannot keep it from (from all the seeds
// down), each worked out from the other's bound at the positions one move on, until neither
// moves. Then every value that a finite line settles is exact; what is left between two bounds
// is play that goes round for ever, where the value is the mover's own row, within the bounds.
#include "ai/endgame_build.h"

#include <algorithm>

#include "ai/endgame_table.h"
#include "game/game_state.h"
#include "game/sowing.h"

namespace {

// The position's moves, as the retrograde analysis needs them.
struct PositionMoves {
  int best_exit;   // the best of the moves to fewer seeds, or -1 without one
  int first_edge;  // its moves to positions of the same count, in `edges`
  int edge_count;
};

GameState position_of(Rules rules, const int pits[BOARD_PITS]) {
  GameState game{};
  game.rules = rules;
  for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = pits[p];
  game.side_to_move = Side::SOUTH;
  game.end_state = EndState::PLAYING;
  return game;
}

}  // namespace

std::vector<uint8_t> build_endgame_values(Rules game_rules, int max_seeds) {
  if (max_seeds < 0) max_seeds = 0;
  if (max_seeds > ENDGAME_MAX_SEEDS) max_seeds = ENDGAME_MAX_SEEDS;
  std::vector<uint8_t> values(endgame_position_count(max_seeds), 0);
  std::vector<PositionMoves> moves;
  std::vector<uint32_t> edges;
  std::vector<uint8_t> lower, upper;
  for (int seeds = 0; seeds <= max_seeds; ++seeds) {
    // 1. The moves of every position of this count, as seen from its mover (South).
    const uint32_t first = seeds == 0 ? 0 : endgame_position_count(seeds - 1);
    const uint32_t end = endgame_position_count(seeds);
    const uint32_t count = end - first;
    moves.assign(count, PositionMoves{-1, 0, 0});
    edges.clear();
    lower.assign(count, 0);
    upper.assign(count, static_cast<uint8_t>(seeds));
    for (uint32_t i = 0; i < count; ++i) {
      int pits[BOARD_PITS];
      endgame_position(first + i, pits);
      const GameState game = position_of(game_rules, pits);
      PositionMoves& here = moves[i];
      here.first_edge = static_cast<int>(edges.size());
      if (is_game_over(game)) {
        // The final count decides: the seeds left go to the side it gives them to.
        GameState swept = game;
        sweep_remaining_seeds(&swept);
        here.best_exit = swept.stores[side_index(Side::SOUTH)];
        continue;
      }
      for (int pit = 0; pit < ROW_PITS; ++pit) {
        GameState child = game;
        if (!play_move(&child, pit, nullptr, nullptr)) continue;
        const int won = child.stores[side_index(Side::SOUTH)];
        const int left = seeds_on_board(child);
        int child_pits[BOARD_PITS];
        read_pits_of_mover(child, child_pits);
        const uint32_t child_index = endgame_index(child_pits);
        if (left == seeds) {
          // Nothing left the board, so the turn passed too (an extra turn needs a seed sown
          // into the store).
          edges.push_back(child_index - first);
          ++here.edge_count;
          continue;
        }
        const int child_value = values[child_index];
        const int value =
            won + (child.side_to_move == Side::SOUTH ? child_value : left - child_value);
        here.best_exit = std::max(here.best_exit, value);
      }
    }
    // 2. The two bounds, each from the other's at the positions a move on, until both are still.
    for (bool changed = true; changed;) {
      changed = false;
      for (uint32_t i = 0; i < count; ++i) {
        const PositionMoves& here = moves[i];
        int low = here.best_exit;
        int high = here.best_exit;
        for (int e = 0; e < here.edge_count; ++e) {
          const uint32_t child = edges[here.first_edge + e];
          low = std::max(low, seeds - upper[child]);
          high = std::max(high, seeds - lower[child]);
        }
        if (low != lower[i] || high != upper[i]) {
          lower[i] = static_cast<uint8_t>(low);
          upper[i] = static_cast<uint8_t>(high);
          changed = true;
        }
      }
    }
    // 3. The values: exact where the bounds met, else the mover's own row within them.
    for (uint32_t i = 0; i < count; ++i) {
      int pits[BOARD_PITS];
      endgame_position(first + i, pits);
      int own_row = 0;
      for (int p = 0; p < ROW_PITS; ++p) own_row += pits[p];
      values[first + i] =
          static_cast<uint8_t>(std::min<int>(std::max<int>(own_row, lower[i]), upper[i]));
    }
  }
  return values;
}
