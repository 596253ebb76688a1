// The computer player: the live game copied into a stack of compact positions, the six search
// operations over it (one move simulator per rule set), and the computer's move on the board.
#pragma once

#include <cstdint>

#include "ai/search.h"

struct SearchPosition {
  uint8_t rows[2][6];  // rows[side][k]: row index 0 next to the owner's store, 5 farthest
  uint8_t stores[2];
};

constexpr int SEARCH_STACK_SIZE = 21;

extern SearchPosition search_stack[SEARCH_STACK_SIZE];
extern int32_t search_top;

void init_search();
void push_position();
void pop_position();
const MoveRef* generate_moves(int side, int* count);
int make_move_awari(int side, MoveRef move);
int make_move_bantoro(int side, MoveRef move);
void take_back_move(int side, MoveRef move);
int evaluate_position(int side);
// The operation table of the active rule set.
SearchOps search_ops_for_rules(int game_rules);
MoveRef run_search(int side, int level);
// The column (0..5) the search chooses for the side to move at the configured level.
int computer_choose_move();
// Pauses, searches and plays one move on the live game; 0 when the game is over.
int computer_move();

// The computer's pause before each of its moves.
constexpr uint32_t COMPUTER_PAUSE_US = 1500000;
// For tests: the search stack and move lists cleared and unlinked, as at program start.
void reset_computer_player_state();
