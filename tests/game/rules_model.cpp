#include "game/rules_model.h"

#include <vector>

namespace {

// The ring runs South's pits, South's store, North's pits, North's store, in sowing order.
constexpr int RING_SIZE = 14;
constexpr int STORE_SLOT[2] = {6, 13};

int slot_of_pit(int pit) { return pit < 6 ? pit : pit + 1; }
bool is_store_slot(int slot) { return slot == 6 || slot == 13; }
int pit_of_slot(int slot) { return slot < 6 ? slot : slot - 1; }
int owner_of_pit(int pit) { return pit / 6; }

bool feeds_or_may_play(const ModelPosition& pos, int side, int origin) {
  int seeds = pos.pits[origin];
  if (seeds <= 0) return false;
  int opponent_seeds = 0;
  for (int pit = 0; pit < 12; ++pit) {
    if (owner_of_pit(pit) != side) opponent_seeds += pos.pits[pit];
  }
  if (opponent_seeds > 0) return true;
  // One pit at a time, no slot skipped and no store counted.
  int reach = origin;
  for (int i = 0; i < seeds; ++i) reach = reach == 11 ? 0 : reach + 1;
  return owner_of_pit(reach) != side;
}

// Awari leaves both stores and the origin out of the ring.
void play_awari(ModelOutcome& out, int side, int origin, int seeds) {
  std::vector<int> targets;
  for (int slot = slot_of_pit(origin) + 1; targets.size() < 11; ++slot) {
    const int s = slot % RING_SIZE;
    if (!is_store_slot(s)) targets.push_back(pit_of_slot(s));
  }
  ModelPosition& pos = out.after;
  for (int i = 0; i < seeds; ++i) {
    ++pos.pits[targets[i % 11]];
    ++out.frames;
  }
  const int last = targets[(seeds - 1) % 11];
  if (owner_of_pit(last) != side) {
    // Backwards from the last pit down to the opponent's first pit, and no further.
    for (int pit = last; pit >= 0 && owner_of_pit(pit) != side; --pit) {
      if (pos.pits[pit] != 2 && pos.pits[pit] != 3) break;
      pos.stores[side] += pos.pits[pit];
      pos.pits[pit] = 0;
      ++out.frames;
    }
  }
  pos.side_to_move = 1 - side;
}

// Bantoro drops the opponent's store from the ring and keeps the origin.
void play_bantoro(ModelOutcome& out, int side, int origin, int seeds) {
  ModelPosition& pos = out.after;
  int slot = slot_of_pit(origin);
  for (int i = 0; i < seeds; ++i) {
    do {
      slot = (slot + 1) % RING_SIZE;
    } while (slot == STORE_SLOT[1 - side]);
    if (slot == STORE_SLOT[side]) {
      ++pos.stores[side];
    } else {
      ++pos.pits[pit_of_slot(slot)];
      ++out.frames;  // a store seed just before it shows in this same frame
    }
  }
  if (slot == STORE_SLOT[side]) {
    pos.side_to_move = side;  // the last seed in the own store earns another turn
    return;
  }
  const int last = pit_of_slot(slot);
  const int opposite = 11 - last;
  if (owner_of_pit(last) == side && pos.pits[last] == 1 && pos.pits[opposite] != 0) {
    pos.stores[side] += 1 + pos.pits[opposite];
    pos.pits[last] = 0;
    pos.pits[opposite] = 0;
    out.frames += 2;
  }
  pos.side_to_move = 1 - side;
}

}  // namespace

ModelOutcome model_play(const ModelPosition& before, int column, int rules) {
  ModelOutcome out{0, before, 0};
  const int side = before.side_to_move;
  const int origin = side == 0 ? column : 11 - column;
  if (!feeds_or_may_play(before, side, origin)) return out;
  out.result = 1;
  const int seeds = out.after.pits[origin];
  out.after.pits[origin] = 0;
  if (rules == 0)
    play_awari(out, side, origin, seeds);
  else
    play_bantoro(out, side, origin, seeds);
  return out;
}
