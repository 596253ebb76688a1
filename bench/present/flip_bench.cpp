// The whole present as the desktop game does it: the 320 x 240 picture enlarged into the window
// and the window flipped onto the X screen, run on a real X server (Xvfb in the measurements, at
// the depth it was started with). Each case shows the window at one factor; the picture changes
// at every present, as an animation's does. Needs DISPLAY; without a display it says so and
// measures nothing. Run as, at each depth:
//   Xvfb :46 -screen 0 1600x1200x24 & DISPLAY=:46 build/bench/bantoro_flip_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/video.h"

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr int DEPTH = 16;

// Fills the game's picture with a pattern that moves with `frame`.
void draw_frame(SDL_Surface* game, int frame) {
  for (int y = 0; y < game->h; ++y) {
    uint16_t* row =
        reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(game->pixels) + y * game->pitch);
    for (int x = 0; x < game->w; ++x) {
      row[x] = static_cast<uint16_t>((x + frame) * 2654435761u >> 16 ^ (y << 5));
    }
  }
}

void BM_PresentWithFlip(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  // One window for every case, opened at the first and resized to each factor as the player
  // would: SDL 1.2 on X does not always start again after it was shut down in the same process.
  static SDL_Surface* game = nullptr;
  if (game == nullptr) {
    set_video_options(VideoOptions{factor, 0});
    game = platform_open_video(WIDTH, HEIGHT, DEPTH, nullptr);
    if (game == nullptr) {
      state.SkipWithError(platform_error());
      return;
    }
  }
  resize_window(WIDTH * factor, HEIGHT * factor);
  const SDL_Surface* window = SDL_GetVideoSurface();
  state.SetLabel(std::to_string(window->w) + "x" + std::to_string(window->h) + " at " +
                 std::to_string(window->format->BitsPerPixel) + " bits");
  // Each present timed on its own, so that the median and the worst can be told apart.
  std::vector<double> times;
  int frame = 0;
  for (auto _ : state) {
    draw_frame(game, frame++);
    const auto start = std::chrono::steady_clock::now();
    platform_present_screen();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    times.push_back(took.count() * 1e6);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["worst_us"] = times.back();
  }
}
BENCHMARK(BM_PresentWithFlip)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(1.0);

}  // namespace
