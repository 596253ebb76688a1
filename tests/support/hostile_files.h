// What the bad-input tests need to set up the files a hostile player would leave: another user,
// a full medium, a kill in the middle of a save, and pictures of any shape.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "storage/storage.h"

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
// How many names in the folder begin "bantoro.cfg.".
int temp_files_in(const std::string& folder);
ino_t inode_of(const char* path);
// A 64 KB tmpfs at `folder` (made when missing); false, and nothing mounted, where the tests may
// not mount, which only root may.
bool mount_small_medium(const char* folder);
// Fills the medium of `folder` to its last byte with a file named "filler".
void fill_medium(const char* folder);
// A PNG of the given shape and libpng colour type, with a pattern in it.
void write_png(const char* path, int width, int height, int colour_type, int depth);

enum class PictureShape {
  MISSING,
  EMPTY,
  TRUNCATED,
  NOT_A_PNG,
  SMALL,
  PALETTED,
  SIXTEEN_BIT,
  HUGE
};
// Replaces the picture at path (a truncated one keeps the first half of what is there) by one of
// that shape.
void make_picture(const char* path, PictureShape shape);
