// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "ai/computer_player.h"

#include <cstdlib>

SearchPosition search_stack[SEARCH_STACK_SIZE];
int32_t search_top = 0;

void init_search() { std::abort(); }
void push_position() { std::abort(); }
void pop_position() { std::abort(); }
const MoveRef* generate_moves(int, int*) { std::abort(); }
int make_move_awari(int, MoveRef) { std::abort(); }
int make_move_bantoro(int, MoveRef) { std::abort(); }
void take_back_move(int, MoveRef) { std::abort(); }
int evaluate_position(int) { std::abort(); }
SearchOps search_ops_for_rules(int) { std::abort(); }
MoveRef run_search(int, int) { std::abort(); }
int computer_choose_move() { std::abort(); }
int computer_move() { std::abort(); }
