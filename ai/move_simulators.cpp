// The sowing tables, worked out by the compiler from the walk of one cycle.
#include "ai/move_simulators.h"

namespace move_simulation {

using position_words::byte_shift;

namespace {

constexpr void add_to_pit_word(PitWords* words, int pit, int count) {
  if (pit < 8) {
    words->low += uint64_t{static_cast<uint8_t>(count)} << byte_shift(pit, 8);
  } else {
    words->high += uint32_t{static_cast<uint8_t>(count)} << byte_shift(pit - 8, 4);
  }
}

constexpr PitPlaces make_pit_places() {
  PitPlaces places{};
  for (int pit = 0; pit < BOARD_PITS; ++pit) {
    places.in_high[pit] = pit < 8 ? 0 : 1;
    places.shift[pit] = static_cast<uint8_t>(pit < 8 ? byte_shift(pit, 8) : byte_shift(pit - 8, 4));
  }
  return places;
}

// Walks one cycle as the seeds go: down the rows from the origin, the mover's store between its
// own row and the opponent's (Bantoro), the origin skipped (Awari); then counts the laps.
constexpr SowingTable make_sowing_table(int cycle) {
  SowingTable table{};
  for (int side = 0; side < 2; ++side) {
    for (int origin = 0; origin < ROW_PITS; ++origin) {
      uint8_t slots[BANTORO_CYCLE] = {};  // the pit of each slot, or IN_STORE
      int row = side;
      int index = origin;
      for (int t = 0; t < cycle;) {
        if (--index < 0) {
          if (cycle == BANTORO_CYCLE && row == side) slots[t++] = IN_STORE;
          row = 1 - row;
          index = ROW_PITS - 1;
        }
        if (cycle == AWARI_CYCLE && row == side && index == origin) continue;
        slots[t++] = static_cast<uint8_t>(ROW_PITS * row + index);
      }
      const int origin_pit = ROW_PITS * side + origin;
      table.keep[side][origin] =
          origin_pit < 8
              ? PitWords{~(uint64_t{0xff} << byte_shift(origin_pit, 8)), ~uint32_t{0}}
              : PitWords{~uint64_t{0}, ~(uint32_t{0xff} << byte_shift(origin_pit - 8, 4))};
      for (int seeds = 1; seeds < PIT_COUNTS; ++seeds) {
        SowingStep& step = table.steps[side][origin][seeds];
        int store_gain = 0;
        int rows_change = -seeds;
        PitWords gains{0, 0};
        for (int t = 0; t < cycle; ++t) {
          const int gain = seeds / cycle + (t < seeds % cycle ? 1 : 0);
          if (slots[t] == IN_STORE) {
            store_gain = gain;
          } else {
            add_to_pit_word(&gains, slots[t], gain);
            rows_change += slots[t] / ROW_PITS == side ? gain : -gain;
          }
        }

        step.gains_low = gains.low;
        step.gains_high = gains.high;
        step.store_gain = static_cast<uint8_t>(store_gain);
        step.last_pit = slots[(seeds - 1) % cycle];
        step.rank = static_cast<uint16_t>(
            cycle == BANTORO_CYCLE
                ? make_rank(step.last_pit == IN_STORE, store_gain, rows_change)
                : make_rank(false, 0, awari_rows_key(rows_change, seeds, origin)));
      }
    }
  }
  return table;
}

// For each Bantoro sowing whose last seed falls in the mover's row, whether that pit can end up
// holding one seed: it receives one seed only (12 seeds at most), and held none, or is the
// origin (13 seeds); and whether the facing pit receives a seed too.
constexpr CaptureTable make_capture_table(const SowingTable& sowings) {
  CaptureTable table{};
  for (int side = 0; side < 2; ++side) {
    for (int origin = 0; origin < ROW_PITS; ++origin) {
      for (int seeds = 1; seeds <= BANTORO_CYCLE; ++seeds) {
        const SowingStep& step = sowings.steps[side][origin][seeds];
        const int last = step.last_pit;
        if (last == IN_STORE || last / ROW_PITS != side) continue;
        const int facing = BOARD_PITS - 1 - last;
        const uint64_t facing_gain = facing < 8
                                         ? step.gains_low >> byte_shift(facing, 8) & 0xff
                                         : step.gains_high >> byte_shift(facing - 8, 4) & 0xff;
        uint8_t kind = CAPTURE_POSSIBLE;
        if (last != ROW_PITS * side + origin) kind |= CAPTURE_NEEDS_EMPTY;
        if (facing_gain != 0) kind |= CAPTURE_FACING_SOWN;
        table.kinds[side][origin][seeds] = kind;
      }
    }
  }
  return table;
}

constexpr PitClears make_pit_clears() {
  PitClears clears{};
  for (int pit = 0; pit < BOARD_PITS; ++pit) {
    clears.clear[pit] = pit < 8
                            ? PitWords{~(uint64_t{0xff} << byte_shift(pit, 8)), ~uint32_t{0}}
                            : PitWords{~uint64_t{0}, ~(uint32_t{0xff} << byte_shift(pit - 8, 4))};
  }
  return clears;
}

}  // namespace

constexpr PitPlaces PIT_PLACES = make_pit_places();
constexpr SowingTable BANTORO_SOWINGS = make_sowing_table(BANTORO_CYCLE);
constexpr SowingTable AWARI_SOWINGS = make_sowing_table(AWARI_CYCLE);
constexpr PitClears PIT_CLEARS = make_pit_clears();
constexpr CaptureTable BANTORO_CAPTURES = make_capture_table(BANTORO_SOWINGS);

}  // namespace move_simulation
