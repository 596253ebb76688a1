#include "platform/scale.h"

#include <cstring>

void scale_pixels_16(const uint8_t* source, int source_pitch, int width, int height,
                     uint8_t* target, int target_pitch, int factor) {
  const size_t row_bytes = static_cast<size_t>(width) * factor * 2;
  for (int y = 0; y < height; ++y) {
    const uint16_t* in = reinterpret_cast<const uint16_t*>(source + y * source_pitch);
    uint8_t* first_row = target + static_cast<size_t>(y) * factor * target_pitch;
    uint16_t* out = reinterpret_cast<uint16_t*>(first_row);
    // One enlarged row, then copied whole for the other rows of the square: the pixel loop runs
    // once per source row, not once per target row.
    for (int x = 0; x < width; ++x) {
      const uint16_t pixel = in[x];
      for (int k = 0; k < factor; ++k) *out++ = pixel;
    }
    for (int k = 1; k < factor; ++k)
      std::memcpy(first_row + k * target_pitch, first_row, row_bytes);
  }
}
