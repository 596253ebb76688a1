// The two rule sets' tables of operations.
#include "ai/search_ops.h"

namespace {

// The operations on the SearchStack that the table's state points at.
SearchStack* stack_of(void* state) { return static_cast<SearchStack*>(state); }

void push_on(void* state) { push_position(stack_of(state)); }
void pop_on(void* state) { pop_position(stack_of(state)); }
const MoveRef* generate_on(void* state, int side, int* count) {
  return generate_moves(*stack_of(state), side, count);
}
template <int (*MAKE_MOVE)(SearchStack*, int, MoveRef)>
int make_on(void* state, int side, MoveRef move) {
  return MAKE_MOVE(stack_of(state), side, move);
}
void take_back_on(void* state, int side, MoveRef move) {
  take_back_move(stack_of(state), side, move);
}
int evaluate_on(void* state, int side) { return evaluate_position(stack_of(state), side); }
template <int (*RANK_MOVE)(const SearchStack&, int, MoveRef)>
int rank_on(void* state, int side, MoveRef move) {
  return RANK_MOVE(*stack_of(state), side, move);
}
void read_key_on(void* state, uint32_t key[4]) { read_position_key(*stack_of(state), key); }

// One table per rule set, differing only in the move simulator.
constexpr int RULE_SETS = 2;
const SearchOps RULE_SET_OPS[RULE_SETS] = {
    {push_on, pop_on, generate_on, make_on<make_move_awari>, take_back_on, evaluate_on,
     rank_on<rank_move_awari>, read_key_on, nullptr, AWARI_RANK_MIN_PLIES, AWARI_KILLER_RANK_BITS},
    {push_on, pop_on, generate_on, make_on<make_move_bantoro>, take_back_on, evaluate_on,
     rank_on<rank_move_bantoro>, read_key_on, nullptr, BANTORO_RANK_MIN_PLIES,
     BANTORO_KILLER_RANK_BITS},
};

}  // namespace

// Any rule value other than Awari's plays Bantoro, as the sowing does.
SearchOps search_ops_for_rules(Rules rules) { return RULE_SET_OPS[rules_index(rules)]; }
