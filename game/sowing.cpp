#include "game/sowing.h"

#include "game/repetition.h"

namespace {

struct Sowing {
  GameState* game;
  MoveStepCallback on_step;
  void* context;

  void report_step() const {
    if (on_step != nullptr) on_step(*game, context);
  }
};

// Awari: every lap passes over the origin, and the last seed captures backwards through the
// opponent's row while the pits it reaches hold 2 or 3. Returns the place of the last seed.
int sow_awari(const Sowing& move, Side side, int origin, int32_t seeds) {
  GameState& game = *move.game;
  int32_t* pits = game.pits;
  int pit = origin;
  while (seeds > 0) {
    pit = (pit + 1) % BOARD_PITS;
    if (pit == origin) pit = (origin + 1) % BOARD_PITS;
    ++pits[pit];
    --seeds;
    move.report_step();
  }
  const int last_seed_pit = pit;
  // The walk goes backwards and stops at the opponent's first pit: it never wraps round into
  // the mover's own row.
  const int opponent_first_pit = side == Side::SOUTH ? NORTH_FIRST_PIT : 0;
  if (is_opponent_pit(side, pit)) {
    while (pit >= opponent_first_pit && (pits[pit] == 2 || pits[pit] == 3)) {
      game.stores[side_index(side)] += pits[pit];
      pits[pit] = 0;
      move.report_step();
      --pit;
    }
  }
  game.side_to_move = opponent(side);
  return last_seed_pit;
}

// Bantoro: the mover's store sits between its own row and the opponent's and takes a seed on
// every pass; a last seed there earns another turn, a last seed into an empty pit of the mover's
// own row takes itself and the pit opposite. Returns the place of the last seed.
int sow_bantoro(const Sowing& move, Side side, int origin, int32_t seeds) {
  GameState& game = *move.game;
  int32_t* pits = game.pits;
  const int opponent_first_pit = side == Side::SOUTH ? NORTH_FIRST_PIT : 0;
  int pit = (origin + 1) % BOARD_PITS;
  while (seeds > 0) {
    if (pit == opponent_first_pit) {
      ++game.stores[side_index(side)];
      --seeds;
      // Ending in the store reports no step: the board after the move shows it.
      if (seeds == 0) return STORE_PLACE + side_index(side);
    }
    ++pits[pit];
    --seeds;
    move.report_step();
    if (seeds > 0) pit = (pit + 1) % BOARD_PITS;
  }
  const int opposite = LAST_PIT - pit;
  if (!is_opponent_pit(side, pit) && pits[pit] == 1 && pits[opposite] > 0) {
    pits[pit] = 0;
    ++game.stores[side_index(side)];
    move.report_step();
    game.stores[side_index(side)] += pits[opposite];
    pits[opposite] = 0;
    move.report_step();
  }
  game.side_to_move = opponent(side);
  return pit;
}

// The seeds in both stores, which only a capture adds to other than by sowing into a store.
int32_t stored_seeds(const GameState& game) {
  int32_t seeds = 0;
  for (const int32_t store : game.stores) seeds += store;
  return seeds;
}

}  // namespace

bool play_move(GameState* game, int pit, MoveStepCallback on_step, void* context) {
  const Side side = game->side_to_move;
  const int origin = pit;
  // A move names its pit, so it may name one of the other row or none at all.
  if (origin < 0 || origin >= BOARD_PITS || is_opponent_pit(side, origin) ||
      !is_pit_playable(*game, origin)) {
    return false;
  }
  const int32_t seeds = game->pits[origin];
  const int32_t stores_before = stored_seeds(*game);
  game->pits[origin] = 0;
  // The marks of the move before go at once, so the animation shows only this move's.
  game->has_last_move = 0;
  const Sowing move{game, on_step, context};
  const int last_seed_place = game->rules == Rules::AWARI ? sow_awari(move, side, origin, seeds)
                                                          : sow_bantoro(move, side, origin, seeds);
  game->has_last_move = 1;
  game->last_move_pit = origin;
  game->last_seed_place = last_seed_place;
  note_move_for_repetition(game, origin, seeds, stored_seeds(*game) != stores_before);
  return true;
}

bool play_human_move(GameState* game, int pit, MoveStepCallback on_step, void* context) {
  if (is_game_over(*game)) return false;
  return play_move(game, pit, on_step, context);
}
