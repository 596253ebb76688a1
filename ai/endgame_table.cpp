// The tables' layout: the ranking of positions, the file's header and checksum, the lookup.
#include "ai/endgame_table.h"

#include <cstring>

namespace {

constexpr int BINOMIAL_N = ENDGAME_MAX_SEEDS + BOARD_PITS + 1;

struct Binomials {
  uint32_t c[BINOMIAL_N][BINOMIAL_N];
};

constexpr Binomials make_binomials() {
  Binomials b{};
  for (int n = 0; n < BINOMIAL_N; ++n) {
    b.c[n][0] = 1;
    for (int k = 1; k <= n; ++k) b.c[n][k] = b.c[n - 1][k - 1] + (k < n ? b.c[n - 1][k] : 0);
  }
  return b;
}

constexpr Binomials BINOMIALS = make_binomials();

// The positions of fewer than s seeds: C(s + 11, 12).
constexpr uint32_t positions_below(int s) { return BINOMIALS.c[s + BOARD_PITS - 1][BOARD_PITS]; }

// Within the positions of one seed count, pit i holding a with r seeds left for pits i..11 comes
// after every position whose pit i holds fewer: those number the ways to lay the remaining
// r - j seeds (j < a) into the 11 - i later pits. One table lookup a pit.
struct RankOffsets {
  uint32_t offset[BOARD_PITS - 1][ENDGAME_MAX_SEEDS + 1][ENDGAME_MAX_SEEDS + 1];
};

constexpr RankOffsets make_rank_offsets() {
  RankOffsets table{};
  for (int i = 0; i < BOARD_PITS - 1; ++i) {
    const int later = BOARD_PITS - 1 - i;
    for (int r = 0; r <= ENDGAME_MAX_SEEDS; ++r) {
      uint32_t sum = 0;
      for (int a = 0; a <= r; ++a) {
        table.offset[i][r][a] = sum;
        sum += BINOMIALS.c[r - a + later - 1][later - 1];
      }
    }
  }
  return table;
}

constexpr RankOffsets RANK_OFFSETS = make_rank_offsets();

void put_word(uint8_t* at, uint32_t word) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(word >> (8 * i));
}

uint32_t get_word(const uint8_t* at) {
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= uint32_t{at[i]} << (8 * i);
  return word;
}

}  // namespace

const char* endgame_table_name(Rules game_rules) {
  return game_rules == Rules::AWARI ? AWARI_ENDGAME_TABLE : BANTORO_ENDGAME_TABLE;
}

uint32_t endgame_position_count(int max_seeds) { return positions_below(max_seeds + 1); }

uint32_t endgame_index(const int pits[BOARD_PITS]) {
  int seeds = 0;
  for (int p = 0; p < BOARD_PITS; ++p) seeds += pits[p];
  uint32_t index = positions_below(seeds);
  int left = seeds;
  for (int p = 0; p < BOARD_PITS - 1; ++p) {
    index += RANK_OFFSETS.offset[p][left][pits[p]];
    left -= pits[p];
  }
  return index;
}

void endgame_position(uint32_t index, int pits[BOARD_PITS]) {
  int seeds = 0;
  while (seeds < ENDGAME_MAX_SEEDS && positions_below(seeds + 1) <= index) ++seeds;
  index -= positions_below(seeds);
  int left = seeds;
  for (int p = 0; p < BOARD_PITS - 1; ++p) {
    int a = 0;
    while (a < left && RANK_OFFSETS.offset[p][left][a + 1] <= index) ++a;
    index -= RANK_OFFSETS.offset[p][left][a];
    pits[p] = a;
    left -= a;
  }
  pits[LAST_PIT] = left;
}

void read_pits_of_mover(const GameState& game, int pits[BOARD_PITS]) {
  // Turning the board half round gives North South's place: the rules are the same from there.
  const int turn = game.side_to_move == Side::NORTH ? NORTH_FIRST_PIT : 0;
  for (int p = 0; p < BOARD_PITS; ++p) pits[p] = game.pits[(p + turn) % BOARD_PITS];
}

uint32_t endgame_checksum(const uint8_t* values, size_t count) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < count; ++i) hash = (hash ^ values[i]) * 16777619u;
  return hash;
}

std::vector<uint8_t> encode_endgame_table(Rules game_rules, int max_seeds,
                                          const std::vector<uint8_t>& values) {
  std::vector<uint8_t> file(ENDGAME_HEADER_SIZE + values.size(), 0);
  std::memcpy(file.data(), ENDGAME_FILE_TAG, sizeof ENDGAME_FILE_TAG);
  put_word(&file[8], static_cast<uint32_t>(game_rules));
  put_word(&file[12], static_cast<uint32_t>(max_seeds));
  put_word(&file[16], static_cast<uint32_t>(values.size()));
  put_word(&file[20], endgame_checksum(values.data(), values.size()));
  if (!values.empty()) std::memcpy(&file[ENDGAME_HEADER_SIZE], values.data(), values.size());
  return file;
}

bool read_endgame_table(const uint8_t* bytes, size_t size, Rules game_rules,
                        EndgameTableView* view) {
  *view = EndgameTableView{nullptr, 0, -1};
  if (bytes == nullptr || size < ENDGAME_HEADER_SIZE) return false;
  if (std::memcmp(bytes, ENDGAME_FILE_TAG, sizeof ENDGAME_FILE_TAG) != 0) return false;
  const uint32_t rules = get_word(bytes + 8);
  const uint32_t max_seeds = get_word(bytes + 12);
  const uint32_t count = get_word(bytes + 16);
  if (rules != static_cast<uint32_t>(game_rules) || max_seeds > ENDGAME_MAX_SEEDS) return false;
  if (count != endgame_position_count(static_cast<int>(max_seeds))) return false;
  if (size != ENDGAME_HEADER_SIZE + count) return false;
  for (int i = 24; i < 32; ++i)
    if (bytes[i] != 0) return false;
  const uint8_t* values = bytes + ENDGAME_HEADER_SIZE;
  if (get_word(bytes + 20) != endgame_checksum(values, count)) return false;
  // Seeds won of those on the board: no value may exceed the table's own seed limit.
  for (uint32_t i = 0; i < count; ++i)
    if (values[i] > max_seeds) return false;
  *view = EndgameTableView{values, count, static_cast<int32_t>(max_seeds)};
  return true;
}

bool look_up_endgame_value(const EndgameTableView& view, const int pits[BOARD_PITS], int* value) {
  if (view.values == nullptr) return false;
  int seeds = 0;
  for (int p = 0; p < BOARD_PITS; ++p) seeds += pits[p];
  if (seeds > view.max_seeds) return false;
  *value = view.values[endgame_index(pits)];
  return true;
}
