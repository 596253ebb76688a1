// What predicts the best reply in Bantoro's level-10 search: a table of the static features of
// every move of every list the search ranks at its first visit (no move from the table of
// bounds), beside the reply that the floor's first run found best there, so that candidate
// orders can be compared offline before one is built into rank_move_bantoro.
//   bantoro_order_study [RANDOM_POSITIONS [SEED]] > study.txt
//   python3 bench/order_study.py study.txt
// Positions: the six Bantoro hard positions, Bantoro's opening with 8 a pit, and positions of
// random play (4 to 8 seeds a pit, 1 to 30 plies in). Each position is searched twice: a first
// run notes the best reply of every ordered list (as the floor's first run does), then the same
// search again records, at each first visit of a ranked list, one line:
//   L plies nodes_below searched count best killer
// (the moves made below the list, the children searched before it was done, the list's length,
// the places of the best reply and of the killer, -1 for none), followed by one line a move:
//   M rank kept store capture rows seeds origin to_opponent opponent_gain opponent_kept
//     own_kept own_gain opponent_capture_before opponent_capture_after exposed
// (see features_of for each).
//   bantoro_order_study --candidates [FROM_PLIES]
// measures candidate orders in the search itself instead (Candidate, CANDIDATES): the level-10
// nodes and floor of the five boards and the six Bantoro hard positions under each, the feature
// asked for from FROM_PLIES plies below a list's moves (2 unless told, at most 6), and the time
// of the hard positions' searches through the table of operations (a rough guide: the table's
// calls dilute what the feature costs in the game's own search).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ai/computer_player.h"
#include "ai/move_simulators.h"
#include "ai/search.h"
#include "ai/search_ops.h"
#include "ai/search_pruned.h"
#include "bench/bench_boards.h"
#include "bench/floor_count.h"
#include "bench/random_play.h"
#include "game/game_state.h"
#include "game/sowing.h"

namespace {

constexpr int LEVEL = 10;

struct OpenList {
  long nodes_at_start;
  int children;
  bool open;
  std::string text;  // the list's moves, printed when it closes
  int plies;
  int count;
  int best;
  int killer;
};

struct Study {
  SearchOps inner;
  SearchStack* stack;
  long moves_made;
  std::unordered_map<std::string, int> best_replies;
  int floor_depth;
  SearchMemory* memory;
  OpenList lists[SEARCH_STACK_SIZE];
  FILE* out;
};

using StudyForwarding = node_count::Forwarding<Study>;

std::string key_of(const Study& study, int side) {
  const SearchStack& stack = *study.stack;
  std::string key(reinterpret_cast<const char*>(&stack.positions[stack.top]),
                  sizeof(SearchPosition));
  key += static_cast<char>(side);
  key += static_cast<char>(study.floor_depth - stack.top);
  return key;
}

void note_best(void* state, int side, MoveRef move) {
  Study* study = StudyForwarding::of(state);
  study->best_replies[key_of(*study, side)] = *move;
}

int gain_of(int rank) { return (rank >> RANK_ROWS_BITS) & ((1 << RANK_GAIN_BITS) - 1); }
bool keeps_of(int rank) { return (rank >> (RANK_ROWS_BITS + RANK_GAIN_BITS)) != 0; }

// Over every move of `side` in `position`: the best gain, the kept turns, the best capture.
struct MoveSummary {
  int best_gain = 0;
  int kept = 0;
  int best_capture = 0;
};

MoveSummary summarise(const SearchPosition& position, int side) {
  using namespace move_simulation;
  SearchStack stack{};
  stack.positions[0] = position;
  stack.top = 0;
  MoveSummary summary;
  int count = 0;
  const MoveRef* moves = generate_moves(stack, side, &count);
  for (int i = 0; i < count; ++i) {
    const int rank = rank_move_bantoro(stack, side, moves[i]);
    const int seeds = position.rows[side][*moves[i]];
    const int store = BANTORO_SOWINGS.steps[side][*moves[i]][seeds].store_gain;
    if (gain_of(rank) > summary.best_gain) summary.best_gain = gain_of(rank);
    if (keeps_of(rank)) ++summary.kept;
    if (gain_of(rank) - store > summary.best_capture) summary.best_capture = gain_of(rank) - store;
  }
  return summary;
}

// The mover's seeds in pits facing an empty pit of the opponent's row: what a capture could take.
int exposed_seeds(const SearchPosition& position, int side) {
  int seeds = 0;
  for (int k = 0; k < ROW_PITS; ++k) {
    if (position.rows[1 - side][ROW_PITS - 1 - k] == 0) seeds += position.rows[side][k];
  }
  return seeds;
}

std::string features_of(const SearchPosition& position, int side, MoveRef move,
                        const MoveSummary& before) {
  using namespace move_simulation;
  SearchStack stack{};
  stack.positions[0] = position;
  const int origin = *move;
  const int seeds = position.rows[side][origin];
  const int rank = rank_move_bantoro(stack, side, move);
  const SowingStep& step = BANTORO_SOWINGS.steps[side][origin][seeds];
  int to_opponent = 0;
  SearchPosition child;
  const int next = sow_bantoro(position, &child, side, origin);
  {
    int before_row = 0;
    int after_row = 0;
    for (int k = 0; k < ROW_PITS; ++k) {
      before_row += position.rows[1 - side][k];
      after_row += child.rows[1 - side][k];
    }
    to_opponent = after_row - before_row;  // a capture's seeds taken count against
  }
  const MoveSummary opponent = summarise(child, 1 - side);
  const MoveSummary own = summarise(child, side);
  char text[256];
  std::snprintf(text, sizeof text, "M %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", rank,
                next == side ? 1 : 0, int{step.store_gain}, gain_of(rank) - step.store_gain,
                (rank & 0xff) - RANK_ROWS_ZERO, seeds, origin, to_opponent, opponent.best_gain,
                opponent.kept, own.kept, own.best_gain, before.best_capture, opponent.best_capture,
                exposed_seeds(child, side));
  return text;
}

void close_list(Study* study, int top) {
  OpenList& list = study->lists[top];
  if (!list.open) return;
  list.open = false;
  std::fprintf(study->out, "L %d %ld %d %d %d %d\n%s", list.plies,
               study->moves_made - list.nodes_at_start, list.children, list.count, list.best,
               list.killer, list.text.c_str());
}

void study_pop(void* state) {
  Study* study = StudyForwarding::of(state);
  close_list(study, study->stack->top);
  study->inner.pop_position(study->stack);
}

int study_make(void* state, int side, MoveRef move) {
  Study* study = StudyForwarding::of(state);
  const int top = study->stack->top;
  if (top >= 1 && study->lists[top - 1].open) ++study->lists[top - 1].children;
  ++study->moves_made;
  return study->inner.make_move(study->stack, side, move);
}

int study_rank(void* state, int side, MoveRef move) {
  Study* study = StudyForwarding::of(state);
  const SearchStack& stack = *study->stack;
  int count = 0;
  const MoveRef* moves = study->inner.generate_moves(study->stack, side, &count);
  const int plies = study->floor_depth - stack.top - 1;  // below the list's moves
  if (move == moves[0]) {
    bool first_visit = true;
    if (plies + 1 >= search_pruned::TABLE_MIN_PLIES) {
      SearchKey key;
      study->inner.read_position_key(study->stack, key.words);
      first_visit = find_search_entry(study->memory->table, key, side, plies + 1) == nullptr;
    }
    if (first_visit) {
      close_list(study, stack.top);
      OpenList& list = study->lists[stack.top];
      const auto found = study->best_replies.find(key_of(*study, side));
      const int best_move = found != study->best_replies.end() ? found->second : -1;
      const int killer =
          plies < KILLER_DEPTHS / 2 ? study->memory->killer_slots[2 * plies + side] : -1;
      list = OpenList{study->moves_made, 0, true, "", plies, count, -1, killer};
      const SearchPosition& position = stack.positions[stack.top];
      const MoveSummary before = summarise(position, 1 - side);
      for (int i = 0; i < count; ++i) {
        if (*moves[i] == best_move) list.best = i;
        list.text += features_of(position, side, moves[i], before);
      }
    }
  }
  return study->inner.rank_move(study->stack, side, move);
}

void study_position(const GameState& game, FILE* out) {
  static ComputerPlayer computer;
  static Study study;
  init_search_stack(&computer.stack, game);
  const SearchOps ops = search_ops_for_rules(Rules::BANTORO);
  study.inner = ops;
  study.stack = &computer.stack;
  study.moves_made = 0;
  study.best_replies.clear();
  study.floor_depth = LEVEL;
  study.memory = &computer.memory;
  for (OpenList& list : study.lists) list.open = false;
  study.out = out;
  SearchOps recording = StudyForwarding::table(ops);
  recording.note_best_move = note_best;
  std::srand(1);
  search_best_move_pruned(&recording, &study, &computer.memory, side_index(game.side_to_move),
                          LEVEL);
  SearchOps watching = StudyForwarding::table(ops);
  watching.rank_move = study_rank;
  watching.make_move = study_make;
  watching.pop_position = study_pop;
  std::srand(1);
  search_best_move_pruned(&watching, &study, &computer.memory, side_index(game.side_to_move),
                          LEVEL);
  for (int top = 0; top < SEARCH_STACK_SIZE; ++top) close_list(&study, top);
  std::fprintf(out, "P %ld\n", study.moves_made);
}

GameState game_of(const int* pits, int side) {
  GameState game{};
  for (int p = 0; p < BOARD_PITS; ++p) game.pits[p] = pits[p];
  game.side_to_move = side_at(side);
  return game;
}

// Candidate orders, measured in the real search: each a rank for the table of operations, with
// the killer above its lowest `killer_bits` bits. A feature of the child above the killer takes
// the bits between the sowing's (kept turn and gain) and the rows.
struct Candidate {
  const char* name;
  int (*feature)(const SearchPosition& position, int side, MoveRef move);  // 0 to 31, higher first
  bool above_killer;
  bool net_of_gain = false;  // the feature taken off the gain itself, instead of below it
};

int no_feature(const SearchPosition&, int, MoveRef) { return 0; }

SearchPosition child_of(const SearchPosition& position, int side, MoveRef move, int* next) {
  SearchPosition child;
  *next = move_simulation::sow_bantoro(position, &child, side, *move);
  return child;
}

int opponent_gain_feature(const SearchPosition& position, int side, MoveRef move) {
  int next;
  const SearchPosition child = child_of(position, side, move, &next);
  if (next == side) return 31;
  const int gain = summarise(child, 1 - side).best_gain;
  return 31 - (gain < 31 ? gain : 31);
}

int opponent_kept_feature(const SearchPosition& position, int side, MoveRef move) {
  int next;
  const SearchPosition child = child_of(position, side, move, &next);
  if (next == side) return 31;
  return 31 - summarise(child, 1 - side).kept;
}

int opponent_capture_feature(const SearchPosition& position, int side, MoveRef move) {
  int next;
  const SearchPosition child = child_of(position, side, move, &next);
  if (next == side) return 31;
  const int capture = summarise(child, 1 - side).best_capture;
  return 31 - (capture < 31 ? capture : 31);
}

int own_kept_feature(const SearchPosition& position, int side, MoveRef move) {
  int next;
  const SearchPosition child = child_of(position, side, move, &next);
  return summarise(child, side).kept;
}

int exposed_feature(const SearchPosition& position, int side, MoveRef move) {
  int next;
  const SearchPosition child = child_of(position, side, move, &next);
  const int seeds = exposed_seeds(child, side);
  return 31 - (seeds < 31 ? seeds : 31);
}

int short_sowing_feature(const SearchPosition& position, int side, MoveRef move) {
  const int seeds = position.rows[side][*move];
  return 31 - (seeds < 31 ? seeds : 31);
}

int long_sowing_feature(const SearchPosition& position, int side, MoveRef move) {
  return 31 - short_sowing_feature(position, side, move);
}

int far_origin_feature(const SearchPosition&, int, MoveRef move) { return *move; }

int opponent_moves_feature(const SearchPosition& position, int side, MoveRef move) {
  int next;
  const SearchPosition child = child_of(position, side, move, &next);
  int empty = 0;
  for (int k = 0; k < ROW_PITS; ++k) empty += child.rows[1 - side][k] == 0 ? 1 : 0;
  return empty;
}

constexpr Candidate CANDIDATES[] = {
    {"current", no_feature, true},
    {"opponent's best gain after, above the killer", opponent_gain_feature, true},
    {"opponent's best gain after, below the killer", opponent_gain_feature, false},
    {"opponent's kept turns after, above the killer", opponent_kept_feature, true},
    {"opponent's kept turns after, below the killer", opponent_kept_feature, false},
    {"opponent's best capture after, above the killer", opponent_capture_feature, true},
    {"own kept turns after, above the killer", own_kept_feature, true},
    {"gain less the opponent's best gain after", opponent_gain_feature, true, true},
    {"gain less the opponent's best capture after", opponent_capture_feature, true, true},
    {"own kept turns after, below the killer", own_kept_feature, false},
    {"fewest own seeds facing an empty pit, below the killer", exposed_feature, false},
    {"shorter sowing, below the killer", short_sowing_feature, false},
    {"longer sowing, below the killer", long_sowing_feature, false},
    {"origin farther from the store, below the killer", far_origin_feature, false},
    {"opponent's empty pits after, below the killer", opponent_moves_feature, false},
};

constexpr int CANDIDATE_COUNT = sizeof CANDIDATES / sizeof CANDIDATES[0];
// The fewest plies below a list's moves at which a candidate's feature may be asked for (nearer
// the leaves the feature reads 0): from 2, where the search starts to rank, to 6.
constexpr int FIRST_FEATURE_PLIES = 2;
constexpr int FEATURE_PLIES_CHOICES = 5;

// Candidate CANDIDATE's rank with its feature from FROM_PLIES plies up: a template, since the
// table's rank is handed the stack alone.
template <int CANDIDATE, int FROM_PLIES>
int candidate_rank(void* state, int side, MoveRef move) {
  constexpr Candidate candidate = CANDIDATES[CANDIDATE];
  const SearchStack& stack = *static_cast<SearchStack*>(state);
  const int rank = rank_move_bantoro(stack, side, move);
  const bool asked = LEVEL - stack.top - 1 >= FROM_PLIES;
  const int feature = asked ? candidate.feature(stack.positions[stack.top], side, move) : 0;
  const int sowing = rank >> RANK_ROWS_BITS;
  const int rows = rank & ((1 << RANK_ROWS_BITS) - 1);
  if (candidate.net_of_gain) {
    // The kept turn above, then what is won less what the opponent can win back at once.
    const int kept = sowing >> RANK_GAIN_BITS;
    const int gain = sowing & ((1 << RANK_GAIN_BITS) - 1);
    const int net = asked ? gain + feature : gain + 31;
    return (kept << 21 | net << 13) | rows;
  }
  return (sowing << 13) | (feature << 8) | rows;
}

using RankFunction = int (*)(void*, int, MoveRef);

template <int FROM_PLIES, int... CANDIDATE>
constexpr std::array<RankFunction, CANDIDATE_COUNT> ranks_from(
    std::integer_sequence<int, CANDIDATE...>) {
  return {candidate_rank<CANDIDATE, FROM_PLIES>...};
}

template <int... FROM>
constexpr std::array<std::array<RankFunction, CANDIDATE_COUNT>, FEATURE_PLIES_CHOICES> all_ranks(
    std::integer_sequence<int, FROM...>) {
  return {ranks_from<FIRST_FEATURE_PLIES + FROM>(
      std::make_integer_sequence<int, CANDIDATE_COUNT>{})...};
}

constexpr auto CANDIDATE_RANKS =
    all_ranks(std::make_integer_sequence<int, FEATURE_PLIES_CHOICES>{});

void measure_candidates(int from_plies) {
  static ComputerPlayer computer;
  const int plies_choice =
      std::min(std::max(from_plies - FIRST_FEATURE_PLIES, 0), FEATURE_PLIES_CHOICES - 1);
  for (int c = 0; c < CANDIDATE_COUNT; ++c) {
    const Candidate& candidate = CANDIDATES[c];
    long nodes = 0;
    long floor = 0;
    long hard_nodes = 0;
    long hard_floor = 0;
    std::string line;
    SearchOps ops = search_ops_for_rules(Rules::BANTORO);
    ops.rank_move = CANDIDATE_RANKS[plies_choice][c];
    ops.killer_rank_bits = candidate.above_killer ? 8 : 13;
    auto measure = [&](const int* pits, int side, bool hard) {
      init_search_stack(&computer.stack, game_of(pits, side));
      const long n =
          node_count::count_nodes(node_count::pruned_search, ops, &computer, side, LEVEL);
      const long f = floor_count::count_floor_nodes(ops, &computer, side, LEVEL);
      (hard ? hard_nodes : nodes) += n;
      (hard ? hard_floor : floor) += f;
      line += " " + std::to_string(n);
    };
    for (const BenchBoard& board : BENCH_BOARDS) measure(board.pits, board.side, false);
    for (const HardBoard& board : HARD_BOARDS) {
      if (board.rules == Rules::BANTORO) measure(board.pits, board.side, true);
    }
    // The time of the hard positions' searches through the table, against the same with the
    // game's own rank (the first candidate): what the feature costs beside what it saves.
    const auto start = std::chrono::steady_clock::now();
    for (int repeat = 0; repeat < 5; ++repeat) {
      for (const HardBoard& board : HARD_BOARDS) {
        if (board.rules != Rules::BANTORO) continue;
        init_search_stack(&computer.stack, game_of(board.pits, board.side));
        node_count::count_nodes(node_count::pruned_search, ops, &computer, board.side, LEVEL);
      }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        5;
    std::printf("%-50s boards %ld / %ld  hard %ld / %ld  (%.2fx) %.2f ms%s\n", candidate.name,
                nodes, floor, hard_nodes, hard_floor, static_cast<double>(hard_nodes) / hard_floor,
                ms, line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--candidates") {
    measure_candidates(argc > 2 ? std::atoi(argv[2]) : 2);
    return 0;
  }
  const long positions = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 5;
  for (const HardBoard& board : HARD_BOARDS) {
    if (board.rules != Rules::BANTORO) continue;
    std::printf("# %s\n", board.name);
    study_position(game_of(board.pits, board.side), stdout);
  }
  std::printf("# opening8\n");
  study_position(game_of(BENCH_BOARDS[1].pits, BENCH_BOARDS[1].side), stdout);
  std::mt19937 gen(seed);
  for (long i = 0; i < positions; ++i) {
    GameState game{};
    new_game(&game, Rules::BANTORO, 4 + static_cast<int>(gen() % 5));
    const int plies = 1 + static_cast<int>(gen() % 30);
    for (int ply = 0; ply < plies && !is_game_over(game); ++ply) {
      const std::vector<int> pits = playable_pits(game);
      if (pits.empty()) break;
      play_move(&game, pits[gen() % pits.size()], nullptr, nullptr);
    }
    if (is_game_over(game) || playable_pits(game).empty()) continue;
    std::printf("# random %ld\n", i);
    study_position(game, stdout);
  }
  return 0;
}
