// What the bad-input tests need to set up the files a hostile player would leave: another user,
// a full medium, a kill in the middle of a save, and pictures of any shape.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "storage/storage.h"
#include "support/test_support.h"

// The bad-input tables' fixture: a fresh session and the dummy screen, a temporary working
// folder, and a watchdog: a row that would hang (a file opened the waiting way) ends the test
// program after a minute instead.
class BadInput : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempFolder folder_;

 private:
  void (*previous_alarm_)(int) = nullptr;
};

// A row of a table is named, and reported when it fails, by its `name`, not by its bytes.
template <typename Case>
std::string row_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}
template <typename Case>
void print_row(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The unprivileged user and group the tests play as when they run as root.
constexpr uid_t NOBODY = 65534;

bool is_root();
// Runs `action` as NOBODY in a child when the tests run as root (permissions do not bind root),
// else in this process; its result, or -1 when it did not end by itself.
int run_as_player(const std::function<int()>& action);
// Runs `action` in a child, handed the run-folder storage whose replacement pause kills it, as a
// power cut would; true when it died there.
bool killed_during_save(bool as_player, const std::function<void(const Storage&)>& action);
// The names in a folder, sorted.
std::vector<std::string> entries(const std::string& folder = ".");
// How many names in the folder begin ".bantoro-bantoro.cfg.": the temporary files of a save of
// the settings.
int temp_files_in(const std::string& folder);
ino_t inode_of(const char* path);
// A 64 KB tmpfs at `folder` (made when missing); false, and nothing mounted, where the tests may
// not mount, which only root may.
bool mount_small_medium(const char* folder);
// Fills the medium of `folder` to its last byte with a file named "filler".
void fill_medium(const char* folder);
// A PNG of the given shape and libpng colour type, with a pattern in it.
void write_png(const char* path, int width, int height, int colour_type, int depth);
// An 8-bit RGB PNG of one colour.
void write_plain_png(const char* path, int width, int height, uint8_t red, uint8_t green,
                     uint8_t blue);

enum class PictureShape {
  MISSING,
  EMPTY,
  TRUNCATED,
  NOT_A_PNG,
  SMALL,
  PALETTED,
  SIXTEEN_BIT,
  HUGE,
  // Not a picture at all: the opening would wait for a writer.
  NAMED_PIPE,
  // Pictures SDL_image decodes by their content whatever they are named, each a small file of
  // a picture far larger than the screen (the last one smaller than the screen).
  JPEG_8000_SQUARE,
  GIF_16000_SQUARE,
  BMP_SMALL,
  // A PNG of the screen's size that carries, besides its pixels, many zTXt chunks of a megabyte
  // of zeros each, or one of eight megabytes: small files that libpng would inflate whole.
  MANY_COMPRESSED_TEXTS,
  LARGE_COMPRESSED_TEXT
};
// Files that SDL_image decodes by their content (tests/e2e/hostile_pictures.py writes the same):
// a grey baseline JPEG whose every 8 x 8 block is two bits, a white GIF whose LZW codes are
// as long as they get, and a 24-bit BMP.
std::string jpeg_bytes(int width, int height);
std::string gif_bytes(int width, int height);
std::string bmp_bytes(int width, int height);

// Replaces the picture at path (a truncated one keeps the first half of what is there) by one of
// that shape.
void make_picture(const char* path, PictureShape shape);
