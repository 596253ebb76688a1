// Master's search: iterative deepening of an alpha-beta search on the compact positions, with
// the endgame tables at every node and a table of proved bounds that one depth hands the next.
#include "ai/master_search.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ai/move_simulators.h"
#include "ai/search_ops.h"
#include "ai/search_pruned.h"

namespace {

constexpr int WORST = -32000;
constexpr int BEST = 32000;

// Past this the history only ties: what a move wins at once counts first.
constexpr int HISTORY_MAX = (1 << 20) - 1;
// The fewest plies left at which a position keeps its bounds, and at which its moves are ranked
// by what they win at once: nearer the leaves either costs more than it saves.
constexpr int TABLE_MIN_PLIES = 2;
constexpr int RANK_MIN_PLIES = 2;

// One root call: where it plays, what it reads, what it has spent.
struct MasterRun {
  SearchOps ops;  // the rule set's own, for what a move wins at once
  SearchStack* stack;
  MasterMemory* memory;
  const EndgameTableView* table;
  Rules game_rules;
  long nodes;
  long budget;
  bool out_of_nodes;
  bool horizon;  // a line was cut at the depth limit, so a value is the search's estimate
};

int row_seeds(const SearchPosition& position, int side) {
  int seeds = 0;
  for (int k = 0; k < ROW_PITS; ++k) seeds += position.rows[side][k];
  return seeds;
}

// Row index k is the pit k steps before the store; its seeds, sown as plain steps, reach the
// other row when they pass 5 - k pits and then fewer than 6 more, modulo a lap.
bool feeds_opponent(int k, int seeds) { return (ROW_PITS - 1 - k + seeds) % BOARD_PITS >= 6; }

// The side's legal moves, in the order of every level's list: the feeding rule applied.
int legal_moves(const SearchStack& stack, int side, MoveRef* out) {
  int count = 0;
  const MoveRef* moves = generate_moves(stack, side, &count);
  const SearchPosition& position = stack.positions[stack.top];
  const bool must_feed = row_seeds(position, 1 - side) == 0;
  int legal = 0;
  for (int i = 0; i < count; ++i) {
    if (must_feed && !feeds_opponent(*moves[i], position.rows[side][*moves[i]])) continue;
    out[legal++] = moves[i];
  }
  return legal;
}

int make_move(MasterRun* run, int side, MoveRef move) {
  push_position(run->stack);
  ++run->nodes;
  if (run->nodes > run->budget) run->out_of_nodes = true;
  return run->game_rules == Rules::AWARI ? make_move_awari(run->stack, side, move)
                                         : make_move_bantoro(run->stack, side, move);
}

void take_back(MasterRun* run, int side, MoveRef move) {
  take_back_move(run->stack, side, move);
  pop_position(run->stack);
}

// The exact value of the position's remaining seeds for `side` from the table: what it wins
// less what the opponent wins. False when the table does not hold the position.
bool table_value(const MasterRun& run, const SearchPosition& position, int side, int seeds,
                 int* value) {
  if (seeds > run.table->max_seeds || run.table->values == nullptr) return false;
  int pits[BOARD_PITS];
  // The mover's row in sowing order is row index 5 down to 0, then the opponent's likewise.
  for (int j = 0; j < ROW_PITS; ++j) {
    pits[j] = position.rows[side][ROW_PITS - 1 - j];
    pits[ROW_PITS + j] = position.rows[1 - side][ROW_PITS - 1 - j];
  }
  const int won = run.table->values[endgame_index(pits)];
  *value = 2 * won - seeds;
  return true;
}

void read_key(const SearchPosition& position, int side, uint32_t key[4]) {
  std::memcpy(key, position.rows, 12);
  key[3] = static_cast<uint32_t>(side + 1);
}

MasterEntry* entry_for(MasterMemory* memory, const uint32_t key[4]) {
  uint32_t hash = key[0] * 0x9E3779B1u;
  hash ^= (key[1] + (hash >> 15)) * 0x85EBCA77u;
  hash ^= (key[2] + (hash >> 13)) * 0xC2B2AE3Du;
  hash ^= key[3] * 0x27D4EB2Fu;
  return &memory->entries[(hash >> 7) & (MASTER_TABLE_SIZE - 1)];
}

// The value for `side`, to move in the position on top of the stack, with `plies` plies left,
// inside (alpha, beta), failing soft; the stores so far included.
int search_position(MasterRun* run, int side, int plies, int alpha, int beta) {
  const SearchPosition& position = run->stack->positions[run->stack->top];
  const int base = int{position.stores[side]} - int{position.stores[1 - side]};
  const int own = row_seeds(position, side);
  const int seeds = own + row_seeds(position, 1 - side);
  // 1. The tables, and the end of the game, give exact values and end the line.
  int exact;
  if (table_value(*run, position, side, seeds, &exact)) return base + exact;
  // With seeds in both rows every seed of the mover's may be sown: only an empty row can end
  // the game, so only then are the moves listed before the depth limit is looked at.
  MoveRef moves[ROW_PITS];
  int count = -1;
  if (own == 0 || own == seeds) {
    count = legal_moves(*run->stack, side, moves);
    // The final count gives every seed left to the side whose row is empty.
    if (count == 0) return own == 0 ? base + seeds : base - seeds;
  }
  if (plies == 0) {
    run->horizon = true;
    return base;
  }
  if (count < 0) count = legal_moves(*run->stack, side, moves);
  // 2. Bounds proved before, with as many plies or more, or exact; nearer the leaves a subtree
  //    costs less than looking it up.
  uint32_t key[4];
  MasterEntry* entry = nullptr;
  bool known = false;
  if (plies >= TABLE_MIN_PLIES) {
    read_key(position, side, key);
    entry = entry_for(run->memory, key);
    known = entry->used && std::memcmp(entry->key, key, sizeof entry->key) == 0;
  }
  int first = -1;
  if (known) {
    if (entry->plies >= plies || entry->exact) {
      const int lower = base + entry->lower;
      const int upper = base + entry->upper;
      if (lower >= beta || upper <= alpha || lower == upper) {
        if (!entry->exact) run->horizon = true;
        return lower >= beta ? lower : upper;
      }
    }
    first = entry->best_move;
  }
  // 3. The moves, the one best before first, each searched for the side that moves next.
  const bool outer_horizon = run->horizon;
  run->horizon = false;
  const int first_alpha = alpha;
  int best = WORST;
  int best_move = 0;
  // The table's move, then the others by what they win at once and then by how often they cut
  // before, the list's order on ties.
  const int32_t* history = run->memory->history[side];
  int order[ROW_PITS];
  // 64 bits: a move's rank above its history count, which takes the low 20 bits.
  int64_t keys[ROW_PITS];
  for (int i = 0; i < count; ++i) {
    int64_t key = history[*moves[i]] > HISTORY_MAX ? HISTORY_MAX : history[*moves[i]];
    if (run->ops.rank_move != nullptr && plies >= RANK_MIN_PLIES)
      key +=
          static_cast<int64_t>(run->ops.rank_move(run->stack, side, moves[i])) * (HISTORY_MAX + 1);
    if (*moves[i] == first) key = INT64_MAX;
    int j = i;
    for (; j > 0 && keys[j - 1] < key; --j) {
      keys[j] = keys[j - 1];
      order[j] = order[j - 1];
    }
    keys[j] = key;
    order[j] = i;
  }
  for (int i = 0; i < count; ++i) {
    const MoveRef move = moves[order[i]];
    const int next = make_move(run, side, move);
    // The first move with the whole window, the others first asked only whether they beat alpha.
    int v;
    if (next == side) {
      v = search_position(run, side, plies - 1, alpha, beta);
    } else if (i == 0 || plies == 1) {
      // A leaf's value is exact whatever the window: no second search to make.
      v = -search_position(run, next, plies - 1, -beta, -alpha);
    } else {
      v = -search_position(run, next, plies - 1, -alpha - 1, -alpha);
      if (v > alpha && v < beta && !run->out_of_nodes)
        v = -search_position(run, next, plies - 1, -beta, -v);
    }
    take_back(run, side, move);
    if (run->out_of_nodes) return 0;
    if (v > best) {
      best = v;
      best_move = *move;
      if (best >= beta) {
        run->memory->history[side][*move] += plies * plies;
        break;
      }
      if (best > alpha) alpha = best;
    }
  }
  // 4. What was proved, kept for the deeper searches that follow.
  const bool below_exact = !run->horizon;
  run->horizon = outer_horizon || run->horizon;
  if (entry == nullptr) return best;
  std::memcpy(entry->key, key, sizeof entry->key);
  entry->lower = static_cast<int16_t>(best > first_alpha ? best - base : WORST);
  entry->upper = static_cast<int16_t>(best < beta ? best - base : BEST);
  entry->plies = static_cast<uint8_t>(plies);
  entry->best_move = static_cast<uint8_t>(best_move);
  entry->exact = below_exact ? 1 : 0;
  entry->used = 1;
  return best;
}

// The root: deeper and deeper searches of every legal move in list order until the budget is
// spent or the values are exact; the values of the last complete depth. When `all_exact`, every
// move's value is searched exact, else only those that can tie or beat the best so far, as the
// other levels do. Returns the count of root moves.
int search_root(MasterRun* run, int side, bool all_exact, MoveRef* moves, int* values, bool* exact,
                int* depth_reached) {
  std::memset(run->memory, 0, sizeof *run->memory);
  const int count = legal_moves(*run->stack, side, moves);
  *exact = false;
  *depth_reached = 0;
  int trial[ROW_PITS];
  const long budget = run->budget;
  for (int depth = 1; depth <= MASTER_MAX_DEPTH && count > 0; ++depth) {
    // The first depth is always finished, whatever the budget, so there is a choice to make.
    run->budget = depth == 1 ? 0x7fffffffL : budget;
    run->horizon = false;
    int best = WORST;
    for (int i = 0; i < count; ++i) {
      const int alpha = all_exact || best == WORST ? WORST : best - 1;
      const int next = make_move(run, side, moves[i]);
      const int v = next == side ? search_position(run, side, depth - 1, alpha, BEST)
                                 : -search_position(run, next, depth - 1, -BEST, -alpha);
      take_back(run, side, moves[i]);
      if (run->out_of_nodes) break;
      trial[i] = v;
      if (v > best) best = v;
    }
    if (run->out_of_nodes) break;
    std::memcpy(values, trial, sizeof(int) * count);
    *depth_reached = depth;
    if (!run->horizon) {
      *exact = true;
      break;
    }
  }
  return count;
}

int pit_of(int side, MoveRef move) {
  return side == side_index(Side::NORTH) ? LAST_PIT - *move : ROW_PITS - 1 - *move;
}

}  // namespace

const EndgameTableView& endgame_table_for(EndgameTables* tables, Rules game_rules) {
  const int r = rules_index(game_rules);
  const Rules rules = r == 0 ? Rules::AWARI : Rules::BANTORO;
  if (!tables->tried[r]) {
    tables->tried[r] = true;
    tables->views[r] = EndgameTableView{nullptr, 0, -1};
    std::vector<uint8_t>& file = tables->files[r];
    const bool read =
        tables->reader != nullptr && tables->reader(tables->reader_context, rules, &file);
    if (!read || !read_endgame_table(file.data(), file.size(), rules, &tables->views[r])) {
      std::vector<uint8_t>().swap(file);
      if (tables->unusable != nullptr) tables->unusable(tables->reader_context, rules, read);
    }
  }
  return tables->views[r];
}

namespace {

// What both of Master's entry points hand the root search alike: where it plays, what it
// remembers and reads, the game and the budget.
struct MasterSearch {
  SearchStack* stack;
  MasterMemory* memory;
  const EndgameTableView& table;
  const GameState& game;
  long node_budget;
};

// Master's search from the position of the game, every root move's value into *ratings; the
// moves as the root lists them into `moves`, their count returned. `rate_all` searches every move
// to its exact value, as an analysis needs; otherwise only the best one is.
int search_master_root(const MasterSearch& search, bool rate_all, MoveRef moves[ROW_PITS],
                       int values[ROW_PITS], MasterRatings* ratings) {
  *ratings = MasterRatings{};
  init_search_stack(search.stack, search.game);
  const int side = side_index(search.game.side_to_move);
  MasterRun run{search_ops_for_rules(search.game.rules),
                search.stack,
                search.memory,
                &search.table,
                search.game.rules,
                0,
                search.node_budget,
                false,
                false};
  bool exact;
  int depth;
  const int count = search_root(&run, side, rate_all, moves, values, &exact, &depth);
  for (int i = 0; i < count; ++i) {
    ratings->playable[pit_of(side, moves[i])] = true;
    ratings->values[pit_of(side, moves[i])] = values[i];
  }
  ratings->exact = exact;
  ratings->depth = depth;
  ratings->nodes = run.nodes;
  return count;
}

}  // namespace

int master_choose_move(SearchStack* stack, MasterMemory* memory, const EndgameTableView& table,
                       const GameState& game, TieBreak tie_break, long node_budget,
                       MasterRatings* report) {
  MoveRef moves[ROW_PITS];
  int values[ROW_PITS];
  MasterRatings ratings;
  const int count = search_master_root(MasterSearch{stack, memory, table, game, node_budget},
                                       false, moves, values, &ratings);
  if (report != nullptr) *report = ratings;
  if (count == 0) return -1;
  // The choice as every level makes it: the moves in list order, ties to the tie-break.
  int best_value = SEARCH_WORST_SCORE;
  MoveRef best_move = nullptr;
  for (int i = 0; i < count; ++i)
    search_pruned::consider_root_move(values[i], moves[i], &best_value, &best_move, tie_break);
  return pit_of(side_index(game.side_to_move), best_move);
}

void master_rate_all_moves(SearchStack* stack, MasterMemory* memory, const EndgameTableView& table,
                           const GameState& game, MasterRatings* ratings, long node_budget) {
  MoveRef moves[ROW_PITS];
  int values[ROW_PITS];
  search_master_root(MasterSearch{stack, memory, table, game, node_budget}, true, moves, values,
                     ratings);
}
