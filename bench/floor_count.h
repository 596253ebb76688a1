// The floor of a search: the same pruned search run a second time with every list it orders led
// by the reply that a first run found best at that position: the nodes a near-perfect order needs
// under the tie rule, with the same root and the same table. The benchmark prints it beside each
// board's nodes, and the floor report (floor_report.cpp) prints it alone, without the timing.
#pragma once

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "bench/node_count.h"

namespace floor_count {

// The state of the floor's two searches: the counted search, and the best reply of each
// position met, by the position, the side to move and the plies below.
struct FloorSearch {
  SearchOps inner;
  SearchStack* stack;
  long moves_made;
  std::unordered_map<std::string, int> best_replies;
  int floor_depth;
  // When set, the second run's moves counted by the plies made before each (floor_depth
  // places): where in the tree the floor's nodes lie.
  long* moves_by_ply = nullptr;
};

using FloorForwarding = node_count::Forwarding<FloorSearch>;

// The forwarding move, counted by its ply as well when the state asks for it.
inline int make_counted_by_ply(void* state, int side, MoveRef move) {
  FloorSearch* floor = FloorForwarding::of(state);
  if (floor->moves_by_ply != nullptr) ++floor->moves_by_ply[floor->stack->top];
  return FloorForwarding::make(state, side, move);
}

inline std::string position_key(const FloorSearch& floor, int side) {
  const SearchStack& stack = *floor.stack;
  std::string key(reinterpret_cast<const char*>(&stack.positions[stack.top]),
                  sizeof(SearchPosition));
  key += static_cast<char>(side);
  key += static_cast<char>(floor.floor_depth - stack.top);  // the plies below the position
  return key;
}

inline void note_best_reply(void* state, int side, MoveRef move) {
  FloorSearch* floor = FloorForwarding::of(state);
  floor->best_replies[position_key(*floor, side)] = *move;
}

// The game's own ranking, with the reply found best first lifted above everything.
inline int rank_best_reply_first(void* state, int side, MoveRef move) {
  const FloorSearch* floor = FloorForwarding::of(state);
  const auto found = floor->best_replies.find(position_key(*floor, side));
  const int rank = floor->inner.rank_move(floor->stack, side, move);
  return found != floor->best_replies.end() && found->second == *move ? rank + (1 << 27) + 1 : rank;
}

// 1. A first search records the reply that came out best or cut at every ordered position.
// 2. The same search again, each ordered list led by that reply: its moves are the floor that
//    a near-perfect order reaches with the same root and the same table.
inline long count_floor_nodes(const SearchOps& ops, ComputerPlayer* computer, int side, int level,
                              long* moves_by_ply = nullptr) {
  FloorSearch floor{ops, &computer->stack, 0, {}, level};
  SearchOps recording = FloorForwarding::table(ops);
  recording.note_best_move = note_best_reply;
  std::srand(1);
  search_best_move_pruned(&recording, &floor, &computer->memory, side, level);
  SearchOps ordered = FloorForwarding::table(ops);
  ordered.rank_move = rank_best_reply_first;
  ordered.make_move = make_counted_by_ply;
  floor.moves_made = 0;
  floor.moves_by_ply = moves_by_ply;
  std::srand(1);
  search_best_move_pruned(&ordered, &floor, &computer->memory, side, level);
  return floor.moves_made;
}

}  // namespace floor_count
