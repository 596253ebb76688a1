// PLACEHOLDER: this module is being written; every function aborts until it is.
#include "ai/search.h"

#include <cstdlib>

MoveRef search_best_move(const SearchOps*, int, int) { std::abort(); }
int search_node(int, MoveRef, int) { std::abort(); }
MoveRef search_best_move_pruned(const SearchOps*, int, int) { std::abort(); }
