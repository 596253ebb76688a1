// Pictures kept in the screen's format: whatever kind of PNG a picture is, the pixels it shows
// are the ones SDL's own decode and conversion give, so golden screens do not depend on the
// route a picture took.
#include "display/screen_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "storage/storage.h"
#include "support/test_support.h"

namespace {

// The colour of a test picture at (x, y): every channel varies, in all its bits, so a channel
// cut or rounded the wrong way shows.
png_byte channel(int x, int y, int c) {
  return static_cast<png_byte>((x * (3 + c) + y * (7 - c)) ^ (c * 85));
}

// A PNG of the given kind with the pattern above (a palette of 256 entries for indexed ones).
void write_test_png(const char* path, int w, int h, int colour_type, int depth, bool interlaced) {
  FILE* file = std::fopen(path, "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The rows are made before the jump point, so that nothing a jump could leave half-made lives
  // between it and the writing.
  const int channels = colour_type == PNG_COLOR_TYPE_RGB         ? 3
                       : colour_type == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                                                                 : 1;
  const int bytes = depth / 8;
  std::vector<std::vector<png_byte>> rows(h);
  for (int y = 0; y < h; ++y) {
    rows[y].resize(static_cast<size_t>(w) * channels * bytes);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c)
        for (int b = 0; b < bytes; ++b)
          rows[y][(x * channels + c) * bytes + b] = channel(x + b, y, c == 3 ? 1 : c);
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_color palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = {channel(i, 0, 0), channel(i, 1, 1), channel(i, 2, 2)};
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, w, h, depth, colour_type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 256);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, info);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

uint16_t pixel_of(const SDL_Surface* s, int x, int y) {
  return static_cast<const uint16_t*>(s->pixels)[y * (s->pitch / 2) + x];
}

struct PngCase {
  const char* name;
  int w, h;
  int colour_type;
  int depth;
  bool interlaced;
  ClearParts clear_parts;
  bool kept_as_decoded;  // a picture with clear parts that is to be blended
};

class ScreenPictureTest : public ::testing::TestWithParam<PngCase> {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
  }
  TempFolder folder_;
};

// Against SDL_image's decode converted by SDL into the screen's format: the same pixels over the
// top-left screen's worth, and nothing below or right of it kept.
TEST_P(ScreenPictureTest, GivesThePixelsOfSdlsOwnConversion) {
  const PngCase& c = GetParam();
  write_test_png("p.png", c.w, c.h, c.colour_type, c.depth, c.interlaced);
  SDL_Surface* picture = load_picture_for_screen("p.png", c.clear_parts);
  ASSERT_NE(picture, nullptr);
  SDL_Surface* decoded = IMG_Load("p.png");
  ASSERT_NE(decoded, nullptr);
  if (c.kept_as_decoded) {
    EXPECT_FALSE(is_in_screen_format(picture));
    EXPECT_EQ(picture->format->BitsPerPixel, decoded->format->BitsPerPixel);
  } else {
    ASSERT_TRUE(is_in_screen_format(picture));
    SDL_SetAlpha(decoded, 0, SDL_ALPHA_OPAQUE);
    SDL_Surface* reference = SDL_ConvertSurface(decoded, screen->format, SDL_SWSURFACE);
    ASSERT_NE(reference, nullptr);
    EXPECT_GE(picture->w, c.w < SCREEN_WIDTH ? c.w : SCREEN_WIDTH);
    EXPECT_GE(picture->h, c.h < SCREEN_HEIGHT ? c.h : SCREEN_HEIGHT);
    const int w = c.w < SCREEN_WIDTH ? c.w : SCREEN_WIDTH;
    const int h = c.h < SCREEN_HEIGHT ? c.h : SCREEN_HEIGHT;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(pixel_of(picture, x, y), pixel_of(reference, x, y)) << x << "," << y;
    SDL_FreeSurface(reference);
  }
  SDL_FreeSurface(decoded);
  SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScreenPictureTest,
    ::testing::Values(
        PngCase{"ScreenSizedRgb", 320, 240, PNG_COLOR_TYPE_RGB, 8, false, ClearParts::OPAQUE,
                false},
        PngCase{"LargerRgbKeepsTheTopLeft", 400, 300, PNG_COLOR_TYPE_RGB, 8, false,
                ClearParts::OPAQUE, false},
        PngCase{"SmallRgb", 100, 50, PNG_COLOR_TYPE_RGB, 8, false, ClearParts::OPAQUE, false},
        PngCase{"InterlacedRgb", 320, 240, PNG_COLOR_TYPE_RGB, 8, true, ClearParts::OPAQUE, false},
        PngCase{"SixteenBitRgb", 320, 240, PNG_COLOR_TYPE_RGB, 16, false, ClearParts::OPAQUE,
                false},
        PngCase{"Paletted", 320, 240, PNG_COLOR_TYPE_PALETTE, 8, false, ClearParts::OPAQUE, false},
        PngCase{"Grey", 320, 240, PNG_COLOR_TYPE_GRAY, 8, false, ClearParts::OPAQUE, false},
        PngCase{"RgbaMadeOpaque", 320, 240, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, ClearParts::OPAQUE,
                false},
        PngCase{"RgbaKeptForBlending", 320, 240, PNG_COLOR_TYPE_RGB_ALPHA, 8, false,
                ClearParts::BLENDED, true},
        PngCase{"PlainRgbWhenBlendingIsAllowed", 320, 240, PNG_COLOR_TYPE_RGB, 8, false,
                ClearParts::BLENDED, false}),
    [](const ::testing::TestParamInfo<PngCase>& info) { return std::string(info.param.name); });

class KeptPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    install_run_files(folder_.path());
  }
  TempFolder folder_;
};

// A picture kept for a screen whose format has changed since is loaded again for the screen it
// is shown on, so that a blit of it stays a copy and text over it reads it right.
TEST_F(KeptPictureTest, IsLoadedAgainForAScreenOfAnotherFormat) {
  FullScreenPicture kept;
  kept.picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0x7C00, 0x03E0, 0x001F, 0);
  kept.tried = true;
  ASSERT_FALSE(is_in_screen_format(kept.picture));
  show_help_picture(&kept, test_session().storage);
  ASSERT_NE(kept.picture, nullptr);
  EXPECT_TRUE(is_in_screen_format(kept.picture));
  EXPECT_EQ(text_backdrop(&kept), kept.picture);
  const SDL_Surface* reloaded = kept.picture;
  show_help_picture(&kept, test_session().storage);
  EXPECT_EQ(kept.picture, reloaded);
  free_full_screen_picture(&kept);
}

// The board picture too, once it was converted for the screen.
TEST_F(KeptPictureTest, BoardIsLoadedAgainForAScreenOfAnotherFormat) {
  BoardPictures& pictures = test_session().board_pictures;
  ASSERT_TRUE(load_board_pictures(&pictures, test_session().storage));
  ASSERT_TRUE(is_in_screen_format(pictures.board));
  SDL_FreeSurface(pictures.board);
  pictures.board = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0x7C00, 0x03E0, 0x001F, 0);
  ASSERT_TRUE(load_board_pictures(&pictures, test_session().storage));
  EXPECT_TRUE(is_in_screen_format(pictures.board));
}

}  // namespace
