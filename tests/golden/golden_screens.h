// The table of named screens whose frames the golden test pins.
#pragma once

#include <vector>

struct GoldenScreen {
  const char* name;
  void (*draw)();  // leaves the screen on the frame to pin
};

const std::vector<GoldenScreen>& golden_screens();
// Writes the screen as a PNG; 0 on success.
int write_golden_png(const char* path);
