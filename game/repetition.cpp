#include "game/repetition.h"

#include <cstring>

namespace {

// Takes back a move that captured nothing: `seeds` went from `origin` one a pit round the board,
// every lap passing over the origin, so each other pit took the whole laps and the first ones
// after the origin one more.
void take_back_quiet_move(int32_t* pits, int origin, int32_t seeds) {
  const int32_t laps = seeds / (BOARD_PITS - 1);
  int32_t rest = seeds % (BOARD_PITS - 1);
  for (int step = 1; step < BOARD_PITS; ++step) {
    const int pit = (origin + step) % BOARD_PITS;
    pits[pit] -= laps + (rest > 0 ? 1 : 0);
    if (rest > 0) --rest;
  }
  pits[origin] = seeds;
}

}  // namespace

int count_earlier_showings(const GameState& game) {
  int32_t pits[BOARD_PITS];
  std::memcpy(pits, game.pits, sizeof pits);
  int showings = 0;
  // Walking back one move at a time; the side to move alternates in Awari, so only every second
  // position can be the same one.
  for (int back = 1; back <= game.quiet_move_count; ++back) {
    const int move = game.quiet_move_count - back;
    take_back_quiet_move(pits, game.quiet_move_pits[move], game.quiet_move_seeds[move]);
    if (back % 2 == 0 && std::memcmp(pits, game.pits, sizeof pits) == 0) ++showings;
  }
  return showings;
}

void note_move_for_repetition(GameState* game, int pit, int32_t seeds, bool captured) {
  if (game->rules != Rules::AWARI || captured) {
    if (game->quiet_move_count != 0) clear_repetition_record(game);
    return;
  }
  // The oldest move goes when the record is full: a cycle shows again within the rest.
  if (game->quiet_move_count == REPETITION_MOVES) {
    std::memmove(game->quiet_move_pits, game->quiet_move_pits + 1, REPETITION_MOVES - 1);
    std::memmove(game->quiet_move_seeds, game->quiet_move_seeds + 1, REPETITION_MOVES - 1);
    --game->quiet_move_count;
  }
  game->quiet_move_pits[game->quiet_move_count] = static_cast<uint8_t>(pit);
  game->quiet_move_seeds[game->quiet_move_count] = static_cast<uint8_t>(seeds);
  ++game->quiet_move_count;
  if (count_earlier_showings(*game) >= 2) {
    game->end_state = EndState::REPEATED;
    game->ended_by_repetition = 1;
  }
}
