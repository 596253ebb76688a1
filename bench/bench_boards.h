// The boards the computer's search is measured on, here and on the console: both openings and
// three midgames, in the live layout (South's pits 0..5, North's 6..11).
#pragma once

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
