// Shared by the computer player's tests: counting how many rand() calls a search made, a table
// that counts the operations it wraps, random boards, and an independent model of the player.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "game/game_state.h"

// How many rand() calls were made since srand(seed): the generator's next two values are looked
// up in the sequence that seed starts. The generator is left wherever the lookup stopped.
int rand_calls_since(unsigned seed);

// A table that forwards to `inner`, working on `stack`, and counts what passes through. Search
// with &counting.ops and &counting as the state; read counting.counts.
struct OpCounts {
  long pushes;
  long pops;
  long generations;
  long moves_made;  // the node count
  long take_backs;
  long evaluations;
  long rankings;    // moves ranked without being made
  int deepest_top;  // the highest stack top seen by make_move
};
struct CountingSearch {
  SearchOps ops;  // the counting table
  SearchOps inner;
  SearchStack* stack;
  OpCounts counts;
};
CountingSearch counting_search(const SearchOps& inner, SearchStack* stack);

// The full search and the pruned one behind one signature, so that a test runs both alike; the
// full search needs no memory.
using Search = MoveRef (*)(const SearchOps* ops, void* state, SearchMemory* memory, int side,
                           int depth);
MoveRef full_search(const SearchOps* ops, void* state, SearchMemory* memory, int side, int depth);
MoveRef pruned_search(const SearchOps* ops, void* state, SearchMemory* memory, int side, int depth);

// A board in the live game's layout: pits 0..5 South's row left to right, 6..11 North's row.
struct ModelBoard {
  int pits[12];
  int stores[2];
};

// How a random board is drawn.
struct BoardShape {
  int max_seeds;          // seeds on the board, 1 up to this (at most 96)
  int max_pits_per_row;   // how many pits of a row may hold seeds
  int empty_row_percent;  // chance that one row is left without seeds
};
ModelBoard random_board(std::mt19937& gen, const BoardShape& shape);
std::string describe_board(const ModelBoard& board);

// Puts the board into the live game (stores emptied) with `side` to move; with a stack, copies
// it into the stack's root too.
void load_board(const ModelBoard& board, int side, GameState* game);
void load_board(const ModelBoard& board, int side, GameState* game, SearchStack* stack);

// The model's decision for the side to move at a depth, written from the live rules' view of
// the board and searched by plain recursion on copies.
struct ModelChoice {
  int column;      // the search's choice, -1 when the side has no seeds
  int played;      // the column the live rules accept, trying onwards from the choice; -1: none
  int rand_calls;  // rand() calls made at the root ties
  long nodes;      // moves made in the whole tree
};
// Draws from rand() exactly as the game's root does.
ModelChoice model_choose(const ModelBoard& board, int side, int depth, bool bantoro);
// The live move of a pit on a model board; returns the side to move next.
int model_sow(ModelBoard* board, int side, int pit, bool bantoro);
bool model_is_playable(const ModelBoard& board, int side, int pit);
