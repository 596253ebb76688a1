#include "platform/window_colours.h"

#include <initializer_list>

namespace {

struct Channel {
  int shift;  // the lowest bit of the mask
  int bits;   // how many bits wide it is
};

// The place and width of a mask; bits 0 when it is empty or not one run of bits.
Channel read_mask(uint32_t mask) {
  Channel channel{0, 0};
  if (mask == 0) return channel;
  while ((mask & 1u) == 0) {
    mask >>= 1;
    ++channel.shift;
  }
  while ((mask & 1u) != 0) {
    mask >>= 1;
    ++channel.bits;
  }
  if (mask != 0) channel.bits = 0;  // a second run: no channel the game can write
  return channel;
}

// A channel's value of `from` bits as a value of `to` bits, by shifting.
uint32_t fit_bits(uint32_t value, int from, int to) {
  return to >= from ? value << (to - from) : value >> (from - to);
}

}  // namespace

bool is_window_format_supported(int bytes_per_pixel, uint32_t red_mask, uint32_t green_mask,
                                uint32_t blue_mask) {
  if (bytes_per_pixel < 2 || bytes_per_pixel > 4) return false;
  const uint64_t pixel_bits = (uint64_t{1} << (8 * bytes_per_pixel)) - 1;
  for (uint32_t mask : {red_mask, green_mask, blue_mask}) {
    const Channel channel = read_mask(mask);
    if (channel.bits < 1 || channel.bits > 16 || (mask & ~pixel_bits) != 0) return false;
  }
  return (red_mask & green_mask) == 0 && (red_mask & blue_mask) == 0 &&
         (green_mask & blue_mask) == 0;
}

bool is_game_format(int bytes_per_pixel, uint32_t red_mask, uint32_t green_mask,
                    uint32_t blue_mask) {
  return bytes_per_pixel == 2 && red_mask == GAME_RED_MASK && green_mask == GAME_GREEN_MASK &&
         blue_mask == GAME_BLUE_MASK;
}

void make_window_colours(uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                         uint32_t* colours) {
  const Channel game[3] = {read_mask(GAME_RED_MASK), read_mask(GAME_GREEN_MASK),
                           read_mask(GAME_BLUE_MASK)};
  const Channel window[3] = {read_mask(red_mask), read_mask(green_mask), read_mask(blue_mask)};
  for (uint32_t pixel = 0; pixel < static_cast<uint32_t>(GAME_PIXEL_VALUES); ++pixel) {
    uint32_t value = 0;
    for (int c = 0; c < 3; ++c) {
      const uint32_t level = (pixel >> game[c].shift) & ((1u << game[c].bits) - 1);
      value |= fit_bits(level, game[c].bits, window[c].bits) << window[c].shift;
    }
    colours[pixel] = value;
  }
}
