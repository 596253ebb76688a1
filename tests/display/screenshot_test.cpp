/*
 * Checks that a screenshot holds the pixels of the screen and that it takes a number nobody uses
 * yet. The colour tests paint 16-bit values straight into the screen, write it to a plain file in
 * the test's folder, decode that file with libpng and compare size, format and colours. The
 * numbering tests save into scr/ instead, passing the fixture's counter to each call so that it
 * carries on from one shot to the next. The screen must be open before anything is painted, which
 * the fixture's SetUp sees to.
 */
#include "display/screenshot.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "display/draw.h"
#include "storage/storage.h"
#include "support/test_support.h"

namespace {

// The screenshots go to scr/ in the run folder, the working folder of each test.
const Storage RUN_FOLDER = run_folder_storage();

// The screen written as a PNG to a plain file at path; true when it is all there.
bool write_shot(const char* path) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = write_screen_png(file);
  // The close stands first in the condition so that it happens even when the writing failed. Its
  // result counts too, because buffered bytes may reach the disk only here.
  return std::fclose(file) == 0 && written;
}

// A PNG file as libpng decodes it, without any transformation.
struct DecodedPng {
  bool ok = false;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bit_depth = 0;
  int colour_type = 0;
  int interlace = 0;
  std::vector<std::vector<png_byte>> rows;
};

void read_rows(png_structp png, png_infop info, DecodedPng* out) {
  png_read_info(png, info);
  png_get_IHDR(png, info, &out->width, &out->height, &out->bit_depth, &out->colour_type,
               &out->interlace, nullptr, nullptr);
  // The row size is known only once the header has been read: 960 bytes for 320 pixels of 8-bit
  // RGB.
  out->rows.assign(out->height, std::vector<png_byte>(png_get_rowbytes(png, info)));
  // One pass gives whole rows only when the picture is not interlaced, which the pixel test
  // checks.
  for (auto& row : out->rows) png_read_row(png, row.data(), nullptr);
  png_read_end(png, nullptr);
  // Set last, since an error in libpng jumps from any call above straight back to decode_png.
  out->ok = true;
}

// Gives back ok as false when the file cannot be opened or when libpng jumps out with an error.
// The caller must look at ok before it uses the rows, which may then be missing or half filled.
DecodedPng decode_png(const std::string& path) {
  DecodedPng out;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    read_rows(png, info, &out);
  } else {
    out.ok = false;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return out;
}

struct Rgb {
  int r, g, b;
};

// Takes three bytes a pixel, so it fits 8-bit RGB alone: pixel 319 starts at byte 957 of its row.
// Nothing checks x and y, which must lie inside the picture.
Rgb pixel_of(const DecodedPng& image, int x, int y) {
  const png_byte* p = image.rows[y].data() + x * 3;
  return {p[0], p[1], p[2]};
}

void fill_with_pixel(uint16_t value) {
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) *pixel_address(x, y) = value;
  }
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    // The expected colours below are those of the 5-6-5 screen the game asks for.
    ASSERT_EQ(screen->format->Rmask, 0xF800u);
    ASSERT_EQ(screen->format->Gmask, 0x07E0u);
    ASSERT_EQ(screen->format->Bmask, 0x001Fu);
  }
  void make_scr() { ASSERT_EQ(mkdir("scr", 0755), 0); }

  TempFolder folder_;
  // The number the next screenshot may take, the app's in the game.
  int32_t next_screenshot_ = 0;
};

struct PixelCase {
  const char* name;
  uint16_t pixel;
  Rgb expected;
};

class ScreenshotPixelTest : public ScreenshotTest,
                            public ::testing::WithParamInterface<PixelCase> {};

TEST_P(ScreenshotPixelTest, WholeScreenBecomesOneColour) {
  fill_with_pixel(GetParam().pixel);
  ASSERT_TRUE(write_shot("shot.png"));
  const DecodedPng image = decode_png("shot.png");
  ASSERT_TRUE(image.ok);
  EXPECT_EQ(image.width, 320u);
  EXPECT_EQ(image.height, 240u);
  EXPECT_EQ(image.bit_depth, 8);
  EXPECT_EQ(image.colour_type, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(image.interlace, PNG_INTERLACE_NONE);
  const Rgb want = GetParam().expected;
  // Wrong pixels are counted, so that a bad picture gives one failure and not 76800 of them.
  int wrong = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const Rgb got = pixel_of(image, x, y);
      if (got.r != want.r || got.g != want.g || got.b != want.b) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Each channel is widened by shifting, with zeros in the low bits. Full red or blue is 31 * 8 =
// 248 and full green is 63 * 4 = 252, so white does not come out as 255.
INSTANTIATE_TEST_SUITE_P(Colours, ScreenshotPixelTest,
                         ::testing::Values(PixelCase{"Black", 0x0000, {0, 0, 0}},
                                           PixelCase{"White", 0xFFFF, {248, 252, 248}},
                                           PixelCase{"Red", 0xF800, {248, 0, 0}},
                                           PixelCase{"Green", 0x07E0, {0, 252, 0}},
                                           PixelCase{"Blue", 0x001F, {0, 0, 248}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenshotTest, RowsAndColumnsKeepTheirPlace) {
  fill_with_pixel(0);
  *pixel_address(0, 0) = 0xF800;      // top-left red
  *pixel_address(319, 0) = 0x001F;    // top-right blue
  *pixel_address(5, 239) = 0x07E0;    // bottom row green
  *pixel_address(160, 120) = 0x8410;  // mid grey: 16, 32, 16 before widening
  ASSERT_TRUE(write_shot("shot.png"));
  const DecodedPng image = decode_png("shot.png");
  ASSERT_TRUE(image.ok);
  EXPECT_EQ(pixel_of(image, 0, 0).r, 248);
  EXPECT_EQ(pixel_of(image, 319, 0).b, 248);
  EXPECT_EQ(pixel_of(image, 5, 239).g, 252);
  const Rgb grey = pixel_of(image, 160, 120);
  // All three channels meet at 128: 16 * 8 for red and blue, 32 * 4 for green.
  EXPECT_EQ(grey.r, 128);
  EXPECT_EQ(grey.g, 128);
  EXPECT_EQ(grey.b, 128);
  // The neighbour of the red corner must still be black, which a smeared or shifted row would
  // break.
  const Rgb beside = pixel_of(image, 1, 0);
  EXPECT_EQ(beside.r + beside.g + beside.b, 0);
}

TEST_F(ScreenshotTest, NumbersGoOnPastNineAndNeverReplaceAFile) {
  make_scr();
  // Twelve shots take the names from one digit to two.
  for (int n = 0; n < 12; ++n) {
    ASSERT_EQ(save_screenshot(RUN_FOLDER, &next_screenshot_), 0);
    EXPECT_TRUE(decode_png("scr/screenshot_" + std::to_string(n) + ".png").ok) << n;
    EXPECT_EQ(next_screenshot_number(RUN_FOLDER, &next_screenshot_), n + 1);
  }
}

// A new run starts at 0 again, and walks past what earlier runs (or the player) left under the
// numbers: files, a folder and links, of which neither the link nor what it names is touched.
TEST_F(ScreenshotTest, NewRunTakesOnlyNumbersWhoseFileDoesNotExist) {
  make_scr();
  write_text_file("scr/screenshot_0.png", "last run");
  write_text_file("target.png", "the player's");
  ASSERT_EQ(symlink("../target.png", "scr/screenshot_1.png"), 0);
  ASSERT_EQ(symlink("../nowhere.png", "scr/screenshot_3.png"), 0);
  ASSERT_EQ(mkdir("scr/screenshot_4.png", 0755), 0);
  // Number 0 is a file and 1 is a link to an existing file, so 2 is the first one free.
  EXPECT_EQ(next_screenshot_number(RUN_FOLDER, &next_screenshot_), 2);
  ASSERT_EQ(save_screenshot(RUN_FOLDER, &next_screenshot_), 0);
  EXPECT_TRUE(decode_png("scr/screenshot_2.png").ok);
  // Number 2 has just been used, 3 is a link whose target does not exist and 4 is a folder. The
  // link counts as taken although opening it would find nothing.
  EXPECT_EQ(next_screenshot_number(RUN_FOLDER, &next_screenshot_), 5);
  ASSERT_EQ(save_screenshot(RUN_FOLDER, &next_screenshot_), 0);
  EXPECT_TRUE(decode_png("scr/screenshot_5.png").ok);
  EXPECT_EQ(read_text_file("scr/screenshot_0.png"), "last run");
  EXPECT_EQ(read_text_file("target.png"), "the player's");
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(file_exists("nowhere.png"));
  struct stat entry;
  // lstat looks at the link itself, where stat would follow it and fail on the missing target.
  ASSERT_EQ(lstat("scr/screenshot_3.png", &entry), 0);
  EXPECT_TRUE(S_ISLNK(entry.st_mode));
  ASSERT_EQ(lstat("scr/screenshot_4.png", &entry), 0);
  EXPECT_TRUE(S_ISDIR(entry.st_mode));
}

}  // namespace
