// The cost of presenting the 320 x 240 picture in an enlarged desktop window: the whole-factor
// copy that runs at every present (the console never uses it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/scale.h"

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

}  // namespace
