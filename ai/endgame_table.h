// The endgame tables: for each rule set, the exact value of every position with at most
// ENDGAME_MAX_SEEDS seeds on the board, one byte a position: the seeds that the side to move wins
// from there to the end of the game, with best play on both sides. A position is read from the
// mover's side (its own row first), so one entry serves either side; the stores do not count, as
// the seeds already won no longer change what is best.
//
// Where best play can go round for ever (Awari, whose sowing can return to a position), the value
// is the mover's own row's seeds, the count that the third repetition of a position gives each
// side, held within what either side can force by ending the game: never less than the mover can
// make sure of, never more than the opponent leaves it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/game_state.h"

// The most seeds a table position holds: positions with up to 12 seeds on twelve pits number
// C(24, 12) = 2 704 156, one byte each; 13 seeds would take 5.2 MB.
constexpr int ENDGAME_MAX_SEEDS = 12;
// The file: a 32-byte header (the name below, the rule set, the seed limit, the position count,
// a checksum of the values, eight bytes zero), then one value a position.
constexpr size_t ENDGAME_HEADER_SIZE = 32;
constexpr char ENDGAME_FILE_TAG[8] = {'B', 'N', 'T', 'E', 'N', 'D', '0', '1'};
// The data files, one a rule set, beside the pictures.
constexpr const char* AWARI_ENDGAME_TABLE = "endgame_awari.bin";
constexpr const char* BANTORO_ENDGAME_TABLE = "endgame_bantoro.bin";

// The file name of a rule set's table.
const char* endgame_table_name(Rules game_rules);
// How many positions hold at most `max_seeds` seeds (0..ENDGAME_MAX_SEEDS).
uint32_t endgame_position_count(int max_seeds);
// The place of a position in a table: `pits` are read from the mover's side, its row (sowing
// order) in 0..5 and the opponent's in 6..11, together at most ENDGAME_MAX_SEEDS seeds. The
// positions of fewer seeds come first, so a table of fewer seeds is the start of a larger one.
uint32_t endgame_index(const int pits[BOARD_PITS]);
// The position at `index`, the inverse of endgame_index.
void endgame_position(uint32_t index, int pits[BOARD_PITS]);
// The pits of `game` as its side to move reads them, for endgame_index.
void read_pits_of_mover(const GameState& game, int pits[BOARD_PITS]);

// The checksum a table file keeps of its values: 32-bit FNV-1a.
uint32_t endgame_checksum(const uint8_t* values, size_t count);
// A whole table file for the values of every position of up to `max_seeds` seeds.
std::vector<uint8_t> encode_endgame_table(Rules game_rules, int max_seeds,
                                          const std::vector<uint8_t>& values);

// A table file read into memory and checked; values null when there is none.
struct EndgameTableView {
  const uint8_t* values;
  uint32_t count;
  int32_t max_seeds;
};

// Checks a whole table file as read (its header, its length, its checksum and every value in
// range) for rule set `game_rules`; true, and `view` pointing into `bytes`, when it is whole.
bool read_endgame_table(const uint8_t* bytes, size_t size, Rules game_rules,
                        EndgameTableView* view);
// The value of the position for its side to move, when the table holds it: false for a position
// with more seeds than the table's or without a table.
bool look_up_endgame_value(const EndgameTableView& view, const int pits[BOARD_PITS], int* value);
