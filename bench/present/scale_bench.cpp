// The cost of presenting the 320 x 240 picture in an enlarged desktop window: the whole-factor
// copy that runs at every present (the console never uses it), into a 16-bit window of the
// game's own pixels and, through the colour table, into a 32-bit one (24 or 30 bits deep).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/scale.h"
#include "platform/window_colours.h"

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

void BM_ScalePicture(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  std::vector<uint16_t> source(WIDTH * HEIGHT);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(i * 2654435761u);
  std::vector<uint16_t> target(static_cast<size_t>(WIDTH) * HEIGHT * factor * factor);
  for (auto _ : state) {
    scale_pixels_16(reinterpret_cast<const uint8_t*>(source.data()), WIDTH * 2, WIDTH, HEIGHT,
                    reinterpret_cast<uint8_t*>(target.data()), WIDTH * factor * 2, factor);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_ScalePicture)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_ScalePictureInto32Bits(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  std::vector<uint16_t> source(WIDTH * HEIGHT);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(i * 2654435761u);
  std::vector<uint32_t> colours(GAME_PIXEL_VALUES);
  make_window_colours(0x3FF00000, 0x000FFC00, 0x000003FF, colours.data());
  std::vector<uint32_t> target(static_cast<size_t>(WIDTH) * HEIGHT * factor * factor);
  for (auto _ : state) {
    scale_pixels_through_colours(reinterpret_cast<const uint8_t*>(source.data()), WIDTH * 2, WIDTH,
                                 HEIGHT, colours.data(), reinterpret_cast<uint8_t*>(target.data()),
                                 WIDTH * factor * 4, 4, factor);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_ScalePictureInto32Bits)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
