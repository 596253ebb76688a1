// The look at a picture's header before it is decoded, at the edge of what it lets through:
// MAX_PICTURE_PIXELS is decoded, one pixel more is refused unread.
#include "display/picture_header.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>

#include "support/hostile_files.h"
#include "support/test_support.h"

namespace {

struct PictureSize {
  const char* name;
  int width;
  int height;
  bool accepted;
  // The file is a PNG the decoder reads when asked directly, so a refusal is the header's own.
  // SDL 1.2 makes no surface 16384 pixels wide or more, nor 65536 rows high or more, so a
  // one-pixel strip as long as the limit is a picture no surface can hold.
  bool decoder_reads_it;
};

class PictureAtTheLimit : public ::testing::TestWithParam<PictureSize> {
 protected:
  TempFolder folder_;
};

TEST_P(PictureAtTheLimit, IsDecodedUpToItAndRefusedPastIt) {
  const PictureSize& c = GetParam();
  const uint64_t pixels = static_cast<uint64_t>(c.width) * c.height;
  ASSERT_EQ(pixels <= MAX_PICTURE_PIXELS, c.accepted) << "the row's size is not what it says";
  write_png("picture.png", c.width, c.height, PNG_COLOR_TYPE_RGB, 8);

  EXPECT_EQ(is_picture_too_large("picture.png"), !c.accepted);
  SDL_Surface* loaded = load_picture("picture.png");
  if (c.accepted) {
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, c.width);
    EXPECT_EQ(loaded->h, c.height);
  } else {
    EXPECT_EQ(loaded, nullptr);
  }
  SDL_FreeSurface(loaded);

  if (c.decoder_reads_it) {
    SDL_Surface* decoded = IMG_Load("picture.png");
    EXPECT_NE(decoded, nullptr) << IMG_GetError();
    SDL_FreeSurface(decoded);
  }
}

// 307200 pixels are four screens' worth; 307201 is prime, so one pixel more is a strip.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureAtTheLimit,
    ::testing::Values(PictureSize{"FourScreensAsVga", 640, 480, true, true},
                      PictureSize{"FourScreensAsAColumn", 5, 61440, true, true},
                      PictureSize{"FourScreensAsAStrip", 10240, 30, true, true},
                      PictureSize{"OneColumnMoreThanVga", 641, 480, false, true},
                      PictureSize{"OneRowMoreThanVga", 640, 481, false, true},
                      PictureSize{"OnePixelMore", 1, 307201, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
