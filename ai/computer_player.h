// The computer player: the move it chooses for a position (with its rule set) and level it is
// given, and the record its search works on. Nothing here plays, draws or sleeps: the caller plays
// the move.
#pragma once

#include <cstdint>

#include "ai/master_search.h"
#include "ai/search.h"
#include "ai/search_position.h"
#include "ai/tie_break.h"
#include "game/game_state.h"

// Everything a search of the game works on, owned by the caller (the app keeps one in its
// session) and handed down: the stack of positions, the pruned search's memory, Master's, and
// the endgame tables. A value-initialised record (`ComputerPlayer computer{};`) is ready, without
// tables until it is given a reader; nothing in it carries from one move to the next but the
// tables, read once.
struct ComputerPlayer {
  SearchStack stack;
  SearchMemory memory;
  // Master's own memory, and the endgame tables it reads once it first plays.
  MasterMemory master;
  EndgameTables tables;
};

// The move the search chooses for `side` at `level` plies under rule set `rules`, from the
// position at the root of the computer's stack; null when the side has no seeds.
// Ties at the root are broken by `tie_break`, the computer's own draw unless told otherwise.
// The search inside (search positions, move simulators, the pruned search, Master's search and
// the endgame tables) keeps a side as the number side_index gives, which indexes its rows and
// turns over as 1 - side at every move, so that its loops do no conversion: a Side becomes that
// number once, here and at Master's entry points (master_search.h), and comes back out as a pit.
MoveRef run_search(ComputerPlayer* computer, Side side, int level, Rules rules,
                   TieBreak tie_break = draw_tie_break);
// The pit (0..11, as game/ numbers them) that the side to move of `game` should play: the
// search's choice (Master's from MASTER_LEVEL on), or when the rules refuse it the next column
// onwards that they accept, so always one that is_pit_playable accepts; -1 when the side may play
// none.
int computer_choose_move(ComputerPlayer* computer, const GameState& game, int32_t level);
// As computer_choose_move, but of equally good moves the first, with no draw of chance: what a
// hint shows, leaving the computer's later choices exactly as they would have been.
int computer_suggest_move(ComputerPlayer* computer, const GameState& game, int32_t level);
// The computer's rating of every pit the side to move of `game` may play, for an analysis of the
// position: values[c] is what the search at `level` plies gives for playing screen column c (as
// column_to_pit numbers them), the seeds the mover ends up ahead of the opponent from here on
// (the search starts from empty stores), positive when it gains; rated[c] whether the rules let
// the side play it (an unplayable column's value is 0). Exact values, the same as the search's
// choice weighs, and no draw of chance. Levels 1 to 10 rate by this depth-limited search,
// Master by its own (master_rate_moves).
void computer_rate_moves(ComputerPlayer* computer, const GameState& game, int32_t level,
                         int32_t values[ROW_PITS], bool rated[ROW_PITS]);
// The value Master gives each pit that the side to move of `game` may play: the seeds it wins
// from here on less those its opponent wins, with best play; exact from the endgame tables when
// the position is in them (ratings->exact then true).
void master_rate_moves(ComputerPlayer* computer, const GameState& game, MasterRatings* ratings);
