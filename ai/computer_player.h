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

// The positions of one search, the root at the bottom and the one being searched at `top`.
struct SearchStack {
  SearchPosition positions[SEARCH_STACK_SIZE];
  int32_t top;
};

// Everything a search of the game works on, owned by the caller (the app keeps one in its
// session) and handed down: the stack of positions and the pruned search's memory. A zeroed
// record is ready; nothing in it carries from one move to the next.
struct ComputerPlayer {
  SearchStack stack;
  SearchMemory memory;
};

// Copies the position into the root of the stack, both stores empty.
void init_search_stack(SearchStack* stack, const GameState& game);
void push_position(SearchStack* stack);
void pop_position(SearchStack* stack);
const MoveRef* generate_moves(const SearchStack& stack, int side, int* count);
int make_move_awari(SearchStack* stack, int side, MoveRef move);
int make_move_bantoro(SearchStack* stack, int side, MoveRef move);
// push_position followed by the move, done as one; the same records and the same result.
int push_and_make_move_awari(SearchStack* stack, int side, MoveRef move);
int push_and_make_move_bantoro(SearchStack* stack, int side, MoveRef move);
void take_back_move(SearchStack* stack, int side, MoveRef move);
// The seeds the move would win at once, doubled, plus one when it would keep the turn; the
// position is only read.
int rank_move_awari(const SearchStack& stack, int side, MoveRef move);
int rank_move_bantoro(const SearchStack& stack, int side, MoveRef move);
int evaluate_position(SearchStack* stack, int side);
// What evaluate_position(side) would give after the move, with nothing pushed or written.
int score_move_awari(const SearchStack& stack, int side, MoveRef move);
int score_move_bantoro(const SearchStack& stack, int side, MoveRef move);
// The record on top of the stack, its two unused bytes zero, as the search table's key.
void read_position_key(const SearchStack& stack, uint32_t key[4]);
// The operation table of rule set `game_rules` (any value but Awari's plays Bantoro), whose
// state is a SearchStack.
SearchOps search_ops_for_rules(int game_rules);
// The move the search chooses for `side` at `level` plies under rule set `game_rules`, from the
// position at the root of the computer's stack.
MoveRef run_search(ComputerPlayer* computer, int side, int level, int game_rules);
// The pit (0..11, as game/ numbers them) that the side to move of `game` should play: the
// search's choice, or when the rules refuse it the next column onwards that they accept, so
// always one that is_pit_playable accepts; -1 when the side may play none.
int computer_choose_move(ComputerPlayer* computer, const GameState& game, int32_t game_rules,
                         int32_t level);
