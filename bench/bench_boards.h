// The boards the computer's search is measured on, here and on the console: both openings and
// three midgames, in the live layout (South's pits 0..5, North's 6..11).
#pragma once

#include "game/game_state.h"

struct BenchBoard {
  const char* name;
  int pits[12];
  int side;  // to move
};

constexpr BenchBoard BENCH_BOARDS[] = {
    {"opening4", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0},
    {"opening8", {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 0},
    {"midgame_a", {5, 0, 7, 2, 6, 1, 3, 8, 0, 4, 1, 2}, 0},
    {"midgame_b", {12, 3, 0, 9, 5, 14, 2, 10, 7, 0, 11, 6}, 1},
    {"midgame_c", {2, 4, 1, 0, 9, 3, 6, 0, 2, 5, 1, 3}, 1},
};

// Positions of one rule set on which the level-10 search made the most moves, found by
// bench/find_hard_positions.cpp over every position one to three plies from each opening and
// 40 000 of random play, with the search of the time (the nodes in each comment): regenerate with
//   build/bench/bantoro_find_hard_positions 40000 21 6
// The set stays fixed, so that a change of the search is measured on the same positions.
struct HardBoard {
  const char* name;
  Rules rules;
  int pits[12];
  int side;  // to move
};

constexpr HardBoard HARD_BOARDS[] = {
    // 6 a pit, 23 random plies in, 127027 nodes when found
    {"hard_awari_1", Rules::AWARI, {3, 3, 0, 2, 21, 4, 1, 3, 5, 7, 10, 5}, 1},
    // 8 a pit, 19 random plies in, 125713 nodes when found
    {"hard_awari_2", Rules::AWARI, {0, 14, 10, 4, 8, 3, 2, 8, 5, 24, 5, 13}, 1},
    // 8 a pit, 53 random plies in, 123001 nodes when found
    {"hard_awari_3", Rules::AWARI, {4, 3, 11, 0, 7, 10, 2, 8, 4, 5, 5, 35}, 1},
    // 7 a pit, 18 random plies in, 119680 nodes when found
    {"hard_awari_4", Rules::AWARI, {3, 1, 20, 9, 7, 5, 2, 0, 7, 0, 21, 7}, 0},
    // 8 a pit, 34 random plies in, 118712 nodes when found
    {"hard_awari_5", Rules::AWARI, {13, 2, 10, 9, 8, 3, 12, 3, 0, 12, 16, 2}, 0},
    // 8 a pit, 42 random plies in, 118541 nodes when found
    {"hard_awari_6", Rules::AWARI, {11, 2, 4, 1, 8, 7, 19, 5, 15, 0, 2, 1}, 0},
    // 7 a pit, 1 ply in, 135316 nodes when found
    {"hard_bantoro_1", Rules::BANTORO, {0, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7}, 1},
    // 7 a pit, 2 plies in, 128392 nodes when found
    {"hard_bantoro_2", Rules::BANTORO, {1, 9, 9, 9, 9, 9, 8, 7, 7, 7, 7, 0}, 0},
    // 7 a pit, 2 plies in, 125917 nodes when found
    {"hard_bantoro_3", Rules::BANTORO, {8, 8, 0, 8, 8, 8, 0, 9, 9, 8, 8, 8}, 0},
    // 6 a pit, 2 plies in, 122209 nodes when found
    {"hard_bantoro_4", Rules::BANTORO, {7, 0, 7, 7, 7, 7, 7, 0, 7, 7, 7, 7}, 0},
    // 8 a pit, 3 plies in, 118040 nodes when found
    {"hard_bantoro_5", Rules::BANTORO, {2, 10, 10, 0, 10, 10, 10, 1, 10, 10, 10, 10}, 1},
    // 7 a pit, 2 plies in, 116082 nodes when found
    {"hard_bantoro_6", Rules::BANTORO, {8, 1, 8, 8, 8, 8, 0, 9, 8, 8, 8, 8}, 0},
};
