#include "platform/scale.h"

#include <cstring>

namespace {

// The one enlarging walk: each source pixel turned into a window pixel of BYTES bytes by
// `to_window` (a plain copy, or a look-up in a colour table), written `factor` times along one
// enlarged row, which is then copied whole for the other rows of the square: the pixel loop runs
// once per source row, not once per target row. Pixels move through memcpy, which makes no claim
// on the rows' alignment and compiles to plain loads and stores of that size.
template <int BYTES, typename ToWindow>
void scale_rows(const uint8_t* source, int source_pitch, int width, int height, uint8_t* target,
                int target_pitch, int factor, ToWindow to_window) {
  const size_t row_bytes = static_cast<size_t>(width) * factor * BYTES;
  // The first BYTES bytes of a uint32_t in memory hold its low bits on a little-endian machine,
  // its high bits on a big-endian one; a 3-byte pixel is its value's low three bytes.
  constexpr int SKIP = (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) ? 4 - BYTES : 0;
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = source + y * source_pitch;
    uint8_t* first_row = target + static_cast<size_t>(y) * factor * target_pitch;
    uint8_t* out = first_row;
    for (int x = 0; x < width; ++x) {
      uint16_t pixel;
      std::memcpy(&pixel, in + 2 * x, sizeof pixel);
      const uint32_t value = to_window(pixel);
      const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&value) + SKIP;
      for (int k = 0; k < factor; ++k, out += BYTES) std::memcpy(out, bytes, BYTES);
    }
    for (int k = 1; k < factor; ++k)
      std::memcpy(first_row + k * target_pitch, first_row, row_bytes);
  }
}

// The copy through the colour table for one pixel size, so that every store is a plain one of
// that size.
template <int BYTES>
void scale_through(const uint8_t* source, int source_pitch, int width, int height,
                   const uint32_t* colours, uint8_t* target, int target_pitch, int factor) {
  scale_rows<BYTES>(source, source_pitch, width, height, target, target_pitch, factor,
                    [colours](uint16_t pixel) { return colours[pixel]; });
}

}  // namespace

void scale_pixels_16(const uint8_t* source, int source_pitch, int width, int height,
                     uint8_t* target, int target_pitch, int factor) {
  scale_rows<2>(source, source_pitch, width, height, target, target_pitch, factor,
                [](uint16_t pixel) { return uint32_t{pixel}; });
}

void scale_pixels_through_colours(const uint8_t* source, int source_pitch, int width, int height,
                                  const uint32_t* colours, uint8_t* target, int target_pitch,
                                  int bytes_per_pixel, int factor) {
  switch (bytes_per_pixel) {
    case 2:
      scale_through<2>(source, source_pitch, width, height, colours, target, target_pitch, factor);
      break;
    case 3:
      scale_through<3>(source, source_pitch, width, height, colours, target, target_pitch, factor);
      break;
    case 4:
      scale_through<4>(source, source_pitch, width, height, colours, target, target_pitch, factor);
      break;
    default:
      break;  // no window of another size is ever opened (is_window_format_supported)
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

PicturePlacement place_picture(int window_width, int window_height, int width, int height,
                               int32_t largest) {
  const int32_t scale = choose_fitting_scale(window_width, window_height, width, height, largest);
  const int spare_x = window_width - width * scale;
  const int spare_y = window_height - height * scale;
  return PicturePlacement{scale, spare_x > 0 ? spare_x / 2 : 0, spare_y > 0 ? spare_y / 2 : 0};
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
