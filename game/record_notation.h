// The compact notation of a game's moves, the way Awari players write games down: one letter a
// move, "a" to "f" for South's pits and "A" to "F" for North's, each row read left to right from
// its own player's side ("a" is South's left-hand pit, pit 0; "A" is North's left-hand pit, pit
// 6). A move list read back is played again through the rules, so a list that the rules refuse
// is known for what it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"

// The most moves a game keeps on record; a game that runs longer (two computers sowing round a
// near-empty board) keeps its position but not its moves.
constexpr int MAX_GAME_MOVES = 1000;

// The letter of `pit` (0..11).
char move_letter(int pit);
// The pit of `letter`, or -1 when it names none.
int letter_pit(char letter);
// Writes the letters of `count` moves and an end into `out`; false, and `out` left empty, when
// they do not fit or a move is no pit.
bool write_moves(const uint8_t* moves, int32_t count, char* out, size_t size);
// Reads the letters of `length` bytes (no end needed) into `moves`; false at anything but a
// move's letter or past `max` moves.
bool parse_moves(const char* text, size_t length, uint8_t* moves, int32_t max, int32_t* count);
// A new game by `rules` of `init_stones` seeds a pit, then each move played in turn; false when a
// move is refused or the game ends before the last one (a move list no game can have).
bool replay_moves(GameState* game, Rules rules, int32_t init_stones, const uint8_t* moves,
                  int32_t count);
// Whether the position is one a game of `init_stones` seeds a pit can reach: values in range and
// the seeds on the board and in the stores adding up to twelve pits' worth.
bool is_possible_position(const GameState& game, int32_t init_stones);
