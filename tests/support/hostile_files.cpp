// Helpers of the bad-input tests: other users, full media, kills and pictures.
#include "support/hostile_files.h"

#include <png.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>

#include "support/test_support.h"

namespace fs = std::filesystem;

bool is_root() { return geteuid() == 0; }

// Runs `action` as the unprivileged user when the tests run as root (permissions do not bind
// root), else in this process; its result, or -1 when it did not end by itself.
int run_as_player(const std::function<int()>& action) {
  if (!is_root()) return action();
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(99);
    _exit(action());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `action` in a child process that the save's pause kills, as a power cut would; true
// when it died there.
bool killed_during_save(bool as_player, const std::function<void(const Storage&)>& action) {
  const pid_t child = fork();
  if (child == 0) {
    if (as_player && is_root() && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(99);
    Storage storage = run_folder_storage();
    storage.replace_pause = [] { raise(SIGKILL); };
    action(storage);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int temp_files_in(const std::string& folder) {
  int count = 0;
  for (const std::string& name : entries(folder))
    if (name.rfind("bantoro.cfg.", 0) == 0) ++count;
  return count;
}

ino_t inode_of(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 ? info.st_ino : 0;
}

// A small tmpfs at `folder`; false (and nothing mounted) where the tests may not mount, which
// only root may.
bool mount_small_medium(const char* folder) {
  if (!is_root()) return false;
  mkdir(folder, 0777);
  return mount("tmpfs", folder, "tmpfs", 0, "size=64k") == 0;
}

// Fills the medium of `folder` to its last byte with a file named "filler".
void fill_medium(const char* folder) {
  const std::string filler = std::string(folder) + "/filler";
  FILE* file = std::fopen(filler.c_str(), "wb");
  const std::string block(4096, 'f');
  while (file != nullptr && std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
  }
  if (file != nullptr) std::fclose(file);
}

// A PNG of the given shape with a pattern in it, written with libpng.
void write_png(const char* path, int width, int height, int colour_type, int depth) {
  FILE* file = std::fopen(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, width, height, depth, colour_type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[2] = {{0, 0, 0}, {200, 100, 50}};
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
    png_write_info(png, info);
    const int channels = colour_type == PNG_COLOR_TYPE_RGB ? 3 : 1;
    std::vector<png_byte> row((width * channels * depth + 7) / 8);
    for (int y = 0; y < height; ++y) {
      // Palette indices must stay within the two colours.
      const int pattern = colour_type == PNG_COLOR_TYPE_PALETTE && depth == 8 ? 1 : 0x55;
      for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<png_byte>((i + y) & pattern);
      png_write_row(png, row.data());
    }
    png_write_end(png, info);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

void make_picture(const char* path, PictureShape shape) {
  switch (shape) {
    case PictureShape::MISSING:
      std::remove(path);
      break;
    case PictureShape::EMPTY:
      write_text_file(path, "");
      break;
    case PictureShape::TRUNCATED: {
      const std::string whole = read_text_file(path);
      write_text_file(path, whole.substr(0, whole.size() / 2));
      break;
    }
    case PictureShape::NOT_A_PNG:
      write_text_file(path, "this is not a picture\n");
      break;
    case PictureShape::SMALL:
      write_png(path, 8, 6, PNG_COLOR_TYPE_RGB, 8);
      break;
    case PictureShape::PALETTED:
      write_png(path, 320, 240, PNG_COLOR_TYPE_PALETTE, 8);
      break;
    case PictureShape::SIXTEEN_BIT:
      write_png(path, 320, 240, PNG_COLOR_TYPE_RGB, 16);
      break;
    case PictureShape::HUGE:
      // 8000 x 8000 at one bit a pixel: a small file that would decode into 64 MB or more.
      write_png(path, 8000, 8000, PNG_COLOR_TYPE_PALETTE, 1);
      break;
  }
}
