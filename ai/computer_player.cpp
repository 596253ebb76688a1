// The computer's choice: the position copied into the search's stack, the pruned search run on
// the rule set's operations called directly, and its column walked on to one the rules accept.
#include "ai/computer_player.h"

#include "ai/search_ops.h"
#include "ai/search_pruned.h"
#include "game/game_state.h"

namespace {

// The policies as this file's own types, so that everything the pruned search instantiates over
// them is the file's own too: the compiler then inlines the parts that are called from one place,
// as it does a file's static functions. Instantiated over the shared GameOps types, those parts
// stayed calls, and a search took 8 to 10 % more instructions on the console's cores.
struct AwariPolicy : AwariOps<ComputerPlayer> {};
struct BantoroPolicy : BantoroOps<ComputerPlayer> {};

// The settings keep the level within 1..10; whatever arrives, the depth stays inside what the
// stack holds (depth + 1 records) and never reaches 0, which the search cannot end on.
int search_depth(int level) {
  int depth = level;
  if (depth < 1) depth = 1;
  if (depth > SEARCH_STACK_SIZE - 1) depth = SEARCH_STACK_SIZE - 1;
  return depth;
}

// Every move of `side` at the root valued exactly, as the pruned search values the first root
// move, with one table for them all (its bounds hold whichever root move reached a position).
template <typename Policy>
void rate_root_moves(Policy ops, int side, int depth, const bool rated[ROW_PITS],
                     int32_t values[ROW_PITS]) {
  SearchMemory* memory = ops.memory();
  for (int32_t& slot : memory->killer_slots) slot = -1;
  start_search_table(&memory->table);
  int count = 0;
  const MoveRef* moves = ops.generate_moves(side, &count);
  for (int i = 0; i < count; ++i) {
    // The search's rows run from the pit beside the mover's store: the screen's columns the
    // other way round for South.
    const int column = side == side_index(Side::NORTH) ? *moves[i] : ROW_PITS - 1 - *moves[i];
    if (!rated[column]) continue;
    values[column] = search_pruned::search_first_root_move(ops, side, moves[i], depth - 1);
  }
}

}  // namespace

MoveRef run_search(ComputerPlayer* computer, Side side, int level, Rules rules,
                   TieBreak tie_break) {
  const int depth = search_depth(level);
  const int mover = side_index(side);
  // The same search as search_best_move_pruned over this rule set's table, called directly.
  return rules == Rules::AWARI
             ? search_pruned::search_best_move(AwariPolicy{{computer}}, mover, depth, tie_break)
             : search_pruned::search_best_move(BantoroPolicy{{computer}}, mover, depth, tie_break);
}

namespace {

int choose_move(ComputerPlayer* computer, const GameState& game, int32_t level,
                TieBreak tie_break) {
  if (level >= MASTER_LEVEL) {
    return master_choose_move(&computer->stack, &computer->master,
                              endgame_table_for(&computer->tables, game.rules), game, tie_break);
  }
  init_search_stack(&computer->stack, game);
  const Side side = game.side_to_move;
  const MoveRef move = run_search(computer, side, level, game.rules, tie_break);
  // No move only when the side has no seeds at all, and so nothing it may play.
  if (move == nullptr) return -1;
  // The search does not know the feeding rule: when the rules refuse its column, the game has
  // always walked on to the next columns until they accept one.
  const int column =
      first_playable_column(game, side == Side::NORTH ? *move : ROW_PITS - 1 - *move);
  return column < 0 ? -1 : column_to_pit(game, column);
}

}  // namespace

int computer_choose_move(ComputerPlayer* computer, const GameState& game, int32_t level) {
  return choose_move(computer, game, level, draw_tie_break);
}

int computer_suggest_move(ComputerPlayer* computer, const GameState& game, int32_t level) {
  return choose_move(computer, game, level, keep_earlier_of_ties);
}

void computer_rate_moves(ComputerPlayer* computer, const GameState& game, int32_t level,
                         int32_t values[ROW_PITS], bool rated[ROW_PITS]) {
  for (int column = 0; column < ROW_PITS; ++column) {
    values[column] = 0;
    rated[column] = is_pit_playable(game, column_to_pit(game, column));
  }
  if (level == MASTER_LEVEL) {
    MasterRatings ratings{};
    master_rate_moves(computer, game, &ratings);
    for (int column = 0; column < ROW_PITS; ++column) {
      if (rated[column]) {
        values[column] = ratings.values[column_to_pit(game, column)];
      }
    }
    return;
  }
  init_search_stack(&computer->stack, game);
  const int side = side_index(game.side_to_move);
  const int depth = search_depth(level);
  if (game.rules == Rules::AWARI) {
    rate_root_moves(AwariPolicy{{computer}}, side, depth, rated, values);
  } else {
    rate_root_moves(BantoroPolicy{{computer}}, side, depth, rated, values);
  }
}

void master_rate_moves(ComputerPlayer* computer, const GameState& game, MasterRatings* ratings) {
  master_rate_all_moves(&computer->stack, &computer->master,
                        endgame_table_for(&computer->tables, game.rules), game, ratings);
}
