/*
 * Converts move lists to letters and back, and tests whether moves or a position fit the rules.
 * Parsing checks only the letters; whether the moves are legal shows when the replay runs them
 * through play_move from a new game. The position check plays nothing and looks only at values and
 * the seed total.
 */
#include "game/record_notation.h"

#include "game/sowing.h"

char move_letter(int pit) {
  if (pit < 0 || pit > LAST_PIT) return '?';
  return pit < NORTH_FIRST_PIT ? static_cast<char>('a' + pit)
                               : static_cast<char>('A' + (pit - NORTH_FIRST_PIT));
}

int letter_pit(char letter) {
  if (letter >= 'a' && letter <= 'f') return letter - 'a';
  if (letter >= 'A' && letter <= 'F') return NORTH_FIRST_PIT + (letter - 'A');
  return -1;
}

bool write_moves(const uint8_t* moves, int32_t count, char* out, size_t size) {
  if (size == 0) return false;
  out[0] = '\0';
  // The end needs a byte too: 12 moves take a size of at least 13.
  if (count < 0 || static_cast<size_t>(count) >= size) return false;
  for (int32_t i = 0; i < count; ++i) {
    if (moves[i] > LAST_PIT) {
      out[0] = '\0';
      return false;
    }
    out[i] = move_letter(moves[i]);
  }
  out[count] = '\0';
  return true;
}

bool parse_moves(const char* text, size_t length, uint8_t* moves, int32_t max, int32_t* count) {
  *count = 0;
  for (size_t i = 0; i < length; ++i) {
    const int pit = letter_pit(text[i]);
    // On failure the moves read so far stay in `moves`, counted by `*count`.
    if (pit < 0 || *count >= max) return false;
    moves[(*count)++] = static_cast<uint8_t>(pit);
  }
  return true;
}

bool replay_moves(GameState* game, Rules rules, int32_t init_stones, const uint8_t* moves,
                  int32_t count) {
  new_game(game, rules, init_stones);
  for (int32_t i = 0; i < count; ++i) {
    // play_move does not test for this itself. The final move may end the game, since nothing is
    // checked after it.
    if (is_game_over(*game)) return false;
    const int pit = moves[i];
    // The cursor stands where the player (or the computer) put it to play the move.
    if (pit <= LAST_PIT && !is_opponent_pit(game->side_to_move, pit)) {
      game->cursor[side_index(game->side_to_move)] = pit_to_column(*game, pit);
    }
    if (!play_move(game, pit, nullptr, nullptr)) return false;
  }
  return true;
}

bool is_possible_position(const GameState& game, int32_t init_stones) {
  const int32_t total = BOARD_PITS * init_stones;
  int32_t sum = 0;
  for (int32_t seeds : game.pits) {
    // Bounding each value before adding it keeps a wild one from overflowing `sum`.
    if (seeds < 0 || seeds > total) return false;
    sum += seeds;
  }
  for (int32_t store : game.stores) {
    if (store < 0 || store > total) return false;
    sum += store;
  }
  if (sum != total) return false;
  if (!is_side(game.side_to_move) || !is_side(game.computer_side)) return false;
  for (int32_t column : game.cursor) {
    if (column < 0 || column >= ROW_PITS) return false;
  }
  if (game.has_last_move != 0 && game.has_last_move != 1) return false;
  if (game.last_move_pit < 0 || game.last_move_pit > LAST_PIT) return false;
  // A Bantoro move ending in a store records STORE_PLACE plus the side's index, hence the upper
  // bound.
  return game.last_seed_place >= 0 && game.last_seed_place <= STORE_PLACE + 1;
}
