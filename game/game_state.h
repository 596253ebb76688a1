// A game of bantoro: pits, stores, the side to move, each side's selected column, the side the
// computer plays and whether the game has ended; legality, the end of the game and the final
// count. Every operation works on the GameState it is given; the app owns the live one.
#pragma once

#include <cstdint>

// The two sides: South plays the bottom row, North the top. The numbers are those the saved game
// writes.
enum class Side : int32_t { SOUTH = 0, NORTH = 1 };
// A side's place in what the game keeps for each of the two (stores, cursors, rows of a search).
constexpr int side_index(Side side) { return static_cast<int>(side); }
// The side whose side_index is `index`, 0 or 1.
constexpr Side side_at(int index) { return static_cast<Side>(index); }
// The side that plays against `side`.
constexpr Side opponent(Side side) { return side == Side::SOUTH ? Side::NORTH : Side::SOUTH; }
// Whether a side read back from a file, which may hold any number, is one of the two.
constexpr bool is_side(Side side) { return side == Side::SOUTH || side == Side::NORTH; }

// Pits 0..5 are South's row from left to right, pits 6..11 North's row from right to left;
// sowing runs in ascending pit order modulo 12 and pit p faces pit 11 - p.
constexpr int ROW_PITS = 6;
constexpr int BOARD_PITS = 12;
constexpr int NORTH_FIRST_PIT = 6;
constexpr int LAST_PIT = 11;

// A game being played, one counted and shown, one resigned but not yet counted, or (Awari) one
// whose position came back for the third time, ended but not yet counted.
enum class EndState : int32_t { PLAYING = 0, SHOWN = 1, RESIGNED = 2, REPEATED = 3 };

// The rule set the seeds are sown by. The numbers are those the settings file, the saved game and
// the endgame tables' files write.
enum class Rules : int32_t { AWARI = 0, BANTORO = 1 };
// The place of a rule set in what is kept for each of the two (tables, tallies): any value but
// Awari's, as a settings file may hold, is Bantoro's.
constexpr int rules_index(Rules rules) { return rules == Rules::AWARI ? 0 : 1; }

// Who plays which side. The numbers are those the settings file and the saved game write.
enum class GameMode : int32_t {
  HUMAN_VS_COMPUTER = 0,
  HUMAN_VS_HUMAN = 1,
  COMPUTER_VS_COMPUTER = 2
};
// The computer's strongest level, above the ten search depths: "Master", which searches under a
// budget of moves with the endgame tables (ai/master_search.h).
constexpr int32_t MASTER_LEVEL = 11;

// The moves since the last capture that the repetition rule looks back over. Of 300 games between
// random levels, 83 came to a third repetition whether 128 moves or every move since the capture
// were kept (with 32 kept, 65): a cycle longer than that is caught once it has come round
// within them.
constexpr int REPETITION_MOVES = 128;

struct GameState {
  // The rule set the game is played by, from its start to its end: every move is sown by it.
  Rules rules;
  EndState end_state;
  Side computer_side;  // the side the computer plays in Human vs CPU
  Side side_to_move;
  int32_t cursor[2];  // selected screen column (0..5) of each side, by side_index
  int32_t stores[2];  // each side's store, its score, by side_index
  int32_t pits[BOARD_PITS];
  // The last move, which the board marks until the next one: the pit it took up and the place
  // its last seed fell, a pit or a store (STORE_PLACE + side_index). None before the first move.
  int32_t has_last_move;
  int32_t last_move_pit;
  int32_t last_seed_place;
  // Counts the games started on this record, so a position kept from an earlier game is known.
  int32_t game_number;
  // A resignation, which loses whatever the count: the side that gave up.
  int32_t has_resigned;
  Side resigned_side;
  // Awari ends a game whose position (the side to move included) comes back a third time, each
  // side then taking the seeds of its own row. Seeds leave the board only at a capture, so a
  // position can come back only from the moves since the last one: those are kept (the latest
  // REPETITION_MOVES of them), each as the pit it took up and its seeds, which is all it takes to
  // walk back over them. Played from the start of a game, the same moves keep the same record.
  int32_t ended_by_repetition;
  int32_t quiet_move_count;
  uint8_t quiet_move_pits[REPETITION_MOVES];
  uint8_t quiet_move_seeds[REPETITION_MOVES];
};

// The place of a side's store, where a last seed can fall under the Bantoro rules.
constexpr int32_t STORE_PLACE = BOARD_PITS;
// Who won a game: a side, or neither when the stores are equal. The numbers are a side's, and
// -1 for the draw.
enum class Winner : int32_t { DRAW = -1, SOUTH = 0, NORTH = 1 };
// The win of `side`.
constexpr Winner won_by(Side side) { return side == Side::SOUTH ? Winner::SOUTH : Winner::NORTH; }
// The side that won; South for a draw, which has no winning side: ask for Winner::DRAW first.
constexpr Side winning_side(Winner winner) {
  return winner == Winner::NORTH ? Side::NORTH : Side::SOUTH;
}

// The mode's name as the status panel and the options menu show it.
const char* game_mode_label(GameMode game_mode);
// Whether `pit` lies in the row of `side`'s opponent.
bool is_opponent_pit(Side side, int pit);
// A game by `rules`: fills every pit with `init_stones` seeds and puts South to move, the
// computer on North.
void new_game(GameState* game, Rules rules, int32_t init_stones);
bool is_computer_turn(const GameState& game, GameMode game_mode);
// The side that gives up when a player resigns: the human against the computer, else the side
// to move.
Side resigning_side(const GameState& game, GameMode game_mode);
// Ends a game being played with `side` giving up; it loses, whatever the count.
void resign_game(GameState* game, Side side);
// The pit under a screen column of the side to move.
int column_to_pit(const GameState& game, int column);
// The screen column of a pit of the side to move: the inverse of column_to_pit.
int pit_to_column(const GameState& game, int pit);
// Why the side to move may not sow from a pit of its own row, as the player is told; MUST_FEED:
// the opponent's row is empty and the pit's seeds do not reach it.
enum class MoveRefusal : int32_t { ALLOWED = 0, EMPTY_PIT = 1, MUST_FEED = 2 };
// MoveRefusal::ALLOWED when the side to move may sow from the pit, else the rule that forbids it.
MoveRefusal move_refusal(const GameState& game, int pit);
// Whether the side to move may sow from the pit: it holds seeds and, when the opponent's row is
// empty, its seeds reach that row (counted as plain steps).
bool is_pit_playable(const GameState& game, int pit);
// The first column from `column` on, wrapping past the row's end, whose pit the side to move
// may play; -1 when it may play none.
int first_playable_column(const GameState& game, int column);
bool is_game_over(const GameState& game);
// Whether the last move earned its side another turn: its last seed fell into the mover's own
// store (Bantoro), and the game goes on.
bool is_extra_turn(const GameState& game);
// The winner: the other side of one that resigned, else the side whose store holds more seeds,
// or the draw.
Winner game_winner(const GameState& game);
// The seeds still in the twelve pits, the stores left out.
int32_t seeds_on_board(const GameState& game);
// Forgets the moves kept for the repetition rule since the last capture: a new game, or a
// capture just made.
void clear_repetition_record(GameState* game);
// The final count: the seeds still on the board go to the stores (after a repetition each row's to
// its own side); the pits keep their counts.
void sweep_remaining_seeds(GameState* game);
