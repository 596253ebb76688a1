// Master, the strongest level: an alpha-beta search deepened one ply at a time until a budget
// of moves made is spent, so that it chooses alike on every machine; it reads the endgame tables
// at every node, where an exact value ends the line, and so plays perfectly once the seeds left
// are few enough. It plays by game/'s rules throughout: the feeding rule and the final count
// included, which the searches of the other levels leave out.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/endgame_table.h"
#include "ai/search_position.h"
#include "ai/tie_break.h"
#include "game/game_state.h"

// The moves a Master search may make: a move takes at most about 1 s on the console (see
// bench/RESULTS.md, "Master").
constexpr long MASTER_NODE_BUDGET = 200000;
// The deepest search: the plies that the search stack holds.
constexpr int MASTER_MAX_DEPTH = SEARCH_STACK_SIZE - 1;

// What the search remembers of the positions of one root call: bounds proved, with the plies
// below them and the best move. A power of two; 16 384 entries of 24 bytes.
constexpr int MASTER_TABLE_SIZE = 1 << 14;

struct MasterEntry {
  uint32_t key[4];  // the twelve pits and the side to move; zero words never a position's
  int16_t lower;    // bounds on the value from the position on, stores not counted
  int16_t upper;
  uint8_t plies;
  uint8_t best_move;  // the row index of the move that was best or cut
  uint8_t exact;      // every line below ended in the tables or the end of the game
  uint8_t used;
};

struct MasterMemory {
  MasterEntry entries[MASTER_TABLE_SIZE];
  // How often each side's move from each row index cut a search, weighted by the plies below:
  // the moves tried first where the table names none.
  int32_t history[2][ROW_PITS];
};

// Reads the table file of a rule set whole into `bytes`; false when there is none to read. The
// app's, which knows where the game's data lies.
using EndgameTableReader = bool (*)(void* context, Rules game_rules, std::vector<uint8_t>* bytes);
// Told, with the reader's context, that a rule set's table could not be used: `damaged` when its
// file was read but failed the checks, otherwise missing or unreadable. The app says so.
using EndgameTableUnusable = void (*)(void* context, Rules game_rules, bool damaged);

// The tables, read the first time Master plays a rule set. Zeroed, there is no reader and
// Master plays without them.
struct EndgameTables {
  EndgameTableReader reader;
  void* reader_context;
  EndgameTableUnusable unusable;
  bool tried[2];
  std::vector<uint8_t> files[2];
  EndgameTableView views[2];
};

// The rule set's table, read and checked on the first call; one with no values when there is no
// usable file, which `unusable` is told once.
const EndgameTableView& endgame_table_for(EndgameTables* tables, Rules game_rules);

// What one Master search found: the value of each root move for the side to move (the seeds it
// wins from here on less those the opponent wins), by pit; whether every value is exact.
struct MasterRatings {
  bool playable[BOARD_PITS];
  int32_t values[BOARD_PITS];
  bool exact;
  int32_t depth;  // the deepest search completed
  long nodes;     // moves made, within the budget
};

// Master's choice for the side to move of `game`, by its rules: the pit, -1 when it may play none.
// Equal best values are settled by `tie_break` over the moves in the order every level lists them.
// `report`, when given, receives the depth reached, the moves made and the root values (exact
// only for the moves that could tie or beat the best before them).
int master_choose_move(SearchStack* stack, MasterMemory* memory, const EndgameTableView& table,
                       const GameState& game, TieBreak tie_break,
                       long node_budget = MASTER_NODE_BUDGET, MasterRatings* report = nullptr);
// Every playable pit's value, each searched to its exact value at the depth reached.
void master_rate_all_moves(SearchStack* stack, MasterMemory* memory, const EndgameTableView& table,
                           const GameState& game, MasterRatings* ratings,
                           long node_budget = MASTER_NODE_BUDGET);
