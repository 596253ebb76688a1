/*
 * Gives the tests two things to hold a search against. A wrapped operation table counts calls on
 * their way to the real one, and a model sows on copied boards, so it needs no stack and takes
 * nothing back. Random boards feed both, the model directly and the game through load_board. The
 * model's root and rand_calls_since share the global rand() sequence, so a test seeds it before
 * each run it compares.
 */
#include "ai/ai_test_support.h"

#include <cstdio>
#include <cstdlib>

#include "ai/computer_player.h"
#include "game/game_state.h"

int rand_calls_since(unsigned seed) {
  const int first = std::rand();
  const int second = std::rand();
  // Restarting the seed's sequence and sliding a window of two values along it finds the pair just
  // drawn. With no calls made, the pair is the first two values and the answer is 0. A pair not
  // met within 100000 steps gives -1.
  std::srand(seed);
  int previous = std::rand();
  for (int calls = 0; calls < 100000; ++calls) {
    const int current = std::rand();
    if (previous == first && current == second) return calls;
    previous = current;
  }
  return -1;
}

namespace {

CountingSearch* counting_of(void* state) { return static_cast<CountingSearch*>(state); }

void counted_push(void* state) {
  CountingSearch* c = counting_of(state);
  ++c->counts.pushes;
  c->inner.push_position(c->stack);
}
void counted_pop(void* state) {
  CountingSearch* c = counting_of(state);
  ++c->counts.pops;
  c->inner.pop_position(c->stack);
}
const MoveRef* counted_generate(void* state, int side, int* count) {
  CountingSearch* c = counting_of(state);
  ++c->counts.generations;
  return c->inner.generate_moves(c->stack, side, count);
}
int counted_make(void* state, int side, MoveRef move) {
  CountingSearch* c = counting_of(state);
  ++c->counts.moves_made;
  // Read before the move is forwarded, so this is the level the move is made on.
  if (c->stack->top > c->counts.deepest_top) c->counts.deepest_top = c->stack->top;
  return c->inner.make_move(c->stack, side, move);
}
void counted_take_back(void* state, int side, MoveRef move) {
  CountingSearch* c = counting_of(state);
  ++c->counts.take_backs;
  c->inner.take_back_move(c->stack, side, move);
}
int counted_evaluate(void* state, int side) {
  CountingSearch* c = counting_of(state);
  ++c->counts.evaluations;
  return c->inner.evaluate_position(c->stack, side);
}
int counted_rank(void* state, int side, MoveRef move) {
  CountingSearch* c = counting_of(state);
  ++c->counts.rankings;
  return c->inner.rank_move(c->stack, side, move);
}
void counted_read_key(void* state, uint32_t key[4]) {
  CountingSearch* c = counting_of(state);
  c->inner.read_position_key(c->stack, key);
}

}  // namespace

// Ranks through the inner table's ranking, or probes as the search does without one.
CountingSearch counting_search(const SearchOps& inner, SearchStack* stack) {
  // An operation the inner table lacks stays null here too, so a search that tests for it takes
  // the same path with or without counting.
  const SearchOps ops = {counted_push,
                         counted_pop,
                         counted_generate,
                         counted_make,
                         counted_take_back,
                         counted_evaluate,
                         inner.rank_move != nullptr ? counted_rank : nullptr,
                         inner.read_position_key != nullptr ? counted_read_key : nullptr,
                         nullptr,
                         inner.rank_min_plies,
                         inner.killer_rank_bits};
  return CountingSearch{ops, inner, stack, OpCounts{}};
}

MoveRef full_search(const SearchOps* ops, void* state, SearchMemory*, int side, int depth) {
  return search_best_move_plain(ops, state, side, depth);
}

MoveRef pruned_search(const SearchOps* ops, void* state, SearchMemory* memory, int side,
                      int depth) {
  return search_best_move_pruned(ops, state, memory, side, depth);
}

ModelBoard random_board(std::mt19937& gen, const BoardShape& shape) {
  ModelBoard board{};
  // Plain remainders of gen() rather than a standard distribution, whose results differ between
  // libraries, so a seed gives the same boards everywhere. n must be above zero.
  auto below = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  const int empty_row = below(100) < shape.empty_row_percent ? below(2) : -1;
  // Pick the pits that may hold seeds, at least one in every row that is not left empty.
  bool open[12] = {};
  for (int row = 0; row < 2; ++row) {
    if (row == empty_row) continue;
    const int wanted = 1 + below(shape.max_pits_per_row);
    // Draws may hit the same pit, so `wanted` is an upper limit: draws of 2, 2 and 5 open two
    // pits.
    for (int i = 0; i < wanted; ++i) open[row * 6 + below(6)] = true;
  }
  int open_pits[12];
  int open_count = 0;
  for (int p = 0; p < 12; ++p) {
    if (open[p]) open_pits[open_count++] = p;
  }
  // Every open pit gets one seed, the rest fall at random among them.
  int seeds = 1 + below(shape.max_seeds);
  // Each open pit needs its seed, so a low draw is raised, even past max_seeds when more pits than
  // that are open.
  if (seeds < open_count) seeds = open_count;
  for (int i = 0; i < open_count; ++i) board.pits[open_pits[i]] = 1;
  for (int i = open_count; i < seeds; ++i) ++board.pits[open_pits[below(open_count)]];
  return board;
}

std::string describe_board(const ModelBoard& board) {
  char text[128];
  int used = std::snprintf(text, sizeof text, "pits");
  for (int p = 0; p < 12; ++p) {
    used += std::snprintf(text + used, sizeof text - used, " %d", board.pits[p]);
  }
  return text;
}

// Leaves the game's rules as they are; the caller sets them.
void load_board(const ModelBoard& board, int side, GameState* game) {
  for (int p = 0; p < 12; ++p) game->pits[p] = board.pits[p];
  game->stores[0] = 0;
  game->stores[1] = 0;
  game->side_to_move = side_at(side);
  game->end_state = EndState::PLAYING;
}

void load_board(const ModelBoard& board, int side, GameState* game, SearchStack* stack) {
  load_board(board, side, game);
  init_search_stack(stack, *game);
}

namespace {

bool in_row(int side, int pit) { return pit / 6 == side; }

int row_sum(const ModelBoard& board, int side) {
  int sum = 0;
  for (int p = 6 * side; p < 6 * side + 6; ++p) sum += board.pits[p];
  return sum;
}

// The side's pits in the order the game lists its moves: from the pit beside its store outwards.
int nth_move_pit(int side, int n) { return side == 0 ? 5 - n : 11 - n; }

// Works on its own copy, so the end-of-line credit never reaches the caller's board. With stores 2
// and 5, South's row empty and 7 seeds in North's, South scores 2 - 12 = -10.
int model_score(ModelBoard board, int side) {
  const int south = row_sum(board, 0);
  const int north = row_sum(board, 1);
  if (south == 0 || north == 0) {
    board.stores[0] += south;
    board.stores[1] += north;
  }
  return board.stores[side] - board.stores[1 - side];
}

// The value for `side` of sowing `pit`, with `plies` more moves looked at afterwards.
int model_value(ModelBoard board, int side, int pit, int plies, bool bantoro, long* nodes) {
  ++*nodes;
  const int next = model_sow(&board, side, pit, bantoro);
  // Past this line the next side has a seed to play, so the loop below finds at least one reply.
  if (plies == 0 || row_sum(board, next) == 0) return model_score(board, side);
  bool found = false;
  int best = 0;
  for (int n = 0; n < 6; ++n) {
    const int reply = nth_move_pit(next, n);
    if (board.pits[reply] == 0) continue;
    const int v = model_value(board, next, reply, plies - 1, bantoro, nodes);
    if (!found || v > best) best = v;
    found = true;
  }
  // `best` is from the next mover's view: it keeps its sign when a Bantoro move kept the turn, and
  // otherwise an opponent's 3 counts as -3.
  return next == side ? best : -best;
}

}  // namespace

// The pit must hold a seed: the Bantoro loop ends only when the count reaches exactly zero.
int model_sow(ModelBoard* board, int side, int pit, bool bantoro) {
  int* pits = board->pits;
  int seeds = pits[pit];
  pits[pit] = 0;
  int p = pit;
  if (bantoro) {
    const int store_before = side == 0 ? 6 : 0;  // the mover's store lies just before this pit
    for (;;) {
      p = (p + 1) % 12;
      if (p == store_before) {
        ++board->stores[side];
        if (--seeds == 0) return side;
      }
      // The origin is not skipped: 13 seeds from pit 0 fill pits 1 to 5, the store, pits 6 to 11
      // and then pit 0 again, where the last one can capture.
      ++pits[p];
      if (--seeds == 0) break;
    }
    const int facing = 11 - p;
    // A count of 1 means the pit was empty before the last seed fell.
    if (in_row(side, p) && pits[p] == 1 && pits[facing] > 0) {
      board->stores[side] += 1 + pits[facing];
      pits[p] = 0;
      pits[facing] = 0;
    }
    return 1 - side;
  }
  while (seeds > 0) {
    p = (p + 1) % 12;
    // Passing the origin uses up no seed: of 12 seeds from pit 2, the last gives pit 3 its second.
    if (p == pit) continue;
    ++pits[p];
    --seeds;
  }
  while (in_row(1 - side, p) && (pits[p] == 2 || pits[p] == 3)) {
    board->stores[side] += pits[p];
    pits[p] = 0;
    // Needed at pit 0 above all: -1 / 6 is 0 in C++, so in_row would still accept pit -1 as
    // South's.
    if (p % 6 == 0) break;  // the walk never leaves the opponent's row
    --p;
  }
  return 1 - side;
}

bool model_is_playable(const ModelBoard& board, int side, int pit) {
  const int seeds = board.pits[pit];
  if (seeds == 0) return false;
  if (row_sum(board, 1 - side) != 0) return true;
  // With the opponent's row empty, a move must reach it: one seed in pit 5 ends in pit 6 and is
  // accepted, one in pit 0 is refused.
  return in_row(1 - side, (pit + seeds) % 12);
}

ModelChoice model_choose(const ModelBoard& board, int side, int depth, bool bantoro) {
  ModelChoice choice{-1, -1, 0, 0};
  bool found = false;
  int best = 0;
  int best_pit = -1;
  for (int n = 0; n < 6; ++n) {
    const int pit = nth_move_pit(side, n);
    if (board.pits[pit] == 0) continue;
    // The root move is itself the first ply, so depth must be at least 1.
    const int v = model_value(board, side, pit, depth - 1, bantoro, &choice.nodes);
    if (!found || v > best) {
      best = v;
      best_pit = pit;
    } else if (v == best) {
      // A tie is with the best so far, not the final best: values 3, 3, 5, 5 draw twice. The order
      // of the pits therefore matters as much as their values.
      ++choice.rand_calls;
      if (std::rand() % 2 == 1) best_pit = pit;
    }
    found = true;
  }
  if (best_pit < 0) return choice;
  choice.column = side == 0 ? best_pit : 11 - best_pit;
  // The search ignores the feeding rule, so its choice may be refused. From column 4 the tries run
  // 4, 5, 0, 1, 2, 3.
  for (int tries = 0; tries < 6; ++tries) {
    const int column = (choice.column + tries) % 6;
    if (model_is_playable(board, side, side == 0 ? column : 11 - column)) {
      choice.played = column;
      break;
    }
  }
  return choice;
}
