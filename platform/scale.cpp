#include "platform/scale.h"

#include <cstring>

void scale_pixels_16(const uint8_t* source, int source_pitch, int width, int height,
                     uint8_t* target, int target_pitch, int factor) {
  const size_t row_bytes = static_cast<size_t>(width) * factor * 2;
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = source + y * source_pitch;
    uint8_t* first_row = target + static_cast<size_t>(y) * factor * target_pitch;
    uint8_t* out = first_row;
    // One enlarged row, then copied whole for the other rows of the square: the pixel loop runs
    // once per source row, not once per target row. Pixels move through memcpy, which makes no
    // claim on the rows' alignment and compiles to plain 16-bit loads and stores.
    for (int x = 0; x < width; ++x) {
      uint16_t pixel;
      std::memcpy(&pixel, in + 2 * x, sizeof pixel);
      for (int k = 0; k < factor; ++k, out += sizeof pixel) std::memcpy(out, &pixel, sizeof pixel);
    }
    for (int k = 1; k < factor; ++k)
      std::memcpy(first_row + k * target_pitch, first_row, row_bytes);
  }
}

int32_t choose_fitting_scale(int display_width, int display_height, int width, int height,
                             int32_t largest) {
  if (display_width <= 0 || display_height <= 0 || width <= 0 || height <= 0) return 1;
  int32_t scale = display_width / width < display_height / height ? display_width / width
                                                                  : display_height / height;
  if (scale > largest) scale = largest;
  return scale < 1 ? 1 : scale;
}

void map_window_point_to_game(int* x, int* y, int scale, int offset_x, int offset_y, int game_width,
                              int game_height) {
  if (scale < 1) return;
  // Division truncates towards zero: a point less than an enlarged pixel left of the picture
  // lands on its first column anyway, one farther would go negative.
  int gx = (*x - offset_x) / scale;
  int gy = (*y - offset_y) / scale;
  if (*x < offset_x) gx = 0;
  if (*y < offset_y) gy = 0;
  *x = gx < game_width ? gx : game_width - 1;
  *y = gy < game_height ? gy : game_height - 1;
}
