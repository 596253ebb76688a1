// The computer player: a position copied into a stack of compact positions, the six search
// operations over it (one move simulator per rule set), and the column the computer chooses.
// Nothing here plays, draws or sleeps: the caller plays the chosen move.
#pragma once

#include <cstdint>

#include "ai/search.h"
#include "game/game_state.h"

// Word-aligned, so that the moves read and write the pits as whole words even on the console's
// ARM cores, which cannot load a word from an address that is not a multiple of four: there an
// unaligned record costs a call to memcpy for every word.
struct alignas(4) SearchPosition {
  uint8_t rows[2][6];  // rows[side][k]: row index 0 next to the owner's store, 5 farthest
  uint8_t stores[2];
};

constexpr int SEARCH_STACK_SIZE = 21;

extern SearchPosition search_stack[SEARCH_STACK_SIZE];
extern int32_t search_top;

// Copies the position into the root of the search stack, both stores empty.
void init_search(const GameState& game);
void push_position();
void pop_position();
const MoveRef* generate_moves(int side, int* count);
int make_move_awari(int side, MoveRef move);
int make_move_bantoro(int side, MoveRef move);
// push_position followed by the move, done as one; the same records and the same result.
int push_and_make_move_awari(int side, MoveRef move);
int push_and_make_move_bantoro(int side, MoveRef move);
void take_back_move(int side, MoveRef move);
// The seeds the move would win at once, doubled, plus one when it would keep the turn; the
// position is only read.
int rank_move_awari(int side, MoveRef move);
int rank_move_bantoro(int side, MoveRef move);
int evaluate_position(int side);
// What evaluate_position(side) would give after the move, with nothing pushed or written.
int score_move_awari(int side, MoveRef move);
int score_move_bantoro(int side, MoveRef move);
// The record on top of the stack, its two unused bytes zero, as the search table's key.
void read_position_key(uint32_t key[4]);
// The operation table of rule set `game_rules` (any value but Awari's plays Bantoro).
SearchOps search_ops_for_rules(int game_rules);
// The move the search chooses for `side` at `level` plies under rule set `game_rules`.
MoveRef run_search(int side, int level, int game_rules);
// The pit (0..11, as game/ numbers them) that the side to move of `game` should play: the
// search's choice, or when the rules refuse it the next column onwards that they accept, so
// always one that is_pit_playable accepts; -1 when the side may play none.
int computer_choose_move(const GameState& game, int32_t game_rules, int32_t level);

// For tests: the search stack and move lists cleared and unlinked, as at program start.
void reset_computer_player_state();
