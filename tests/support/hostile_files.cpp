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

#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

void BadInput::SetUp() {
  reset_all_state();
  open_test_screen();
  script::set_time_limit_ms(60000);
  // SDL's start leaves SIGALRM ignored in this process.
  previous_alarm_ = signal(SIGALRM, SIG_DFL);
  alarm(60);
}

void BadInput::TearDown() {
  alarm(0);
  signal(SIGALRM, previous_alarm_);
  if (chdir(folder_.path().c_str()) != 0) std::perror("chdir");
  for (const char* mounted : {"medium", "scr"}) umount(mounted);
}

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
    if (name.rfind(".bantoro-bantoro.cfg.", 0) == 0) ++count;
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

namespace {

void put_big_endian_16(std::string* out, int value) {
  out->push_back(static_cast<char>((value >> 8) & 0xFF));
  out->push_back(static_cast<char>(value & 0xFF));
}

void put_little_endian(std::string* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string jpeg_segment(int marker, const std::string& body) {
  std::string out = {'\xff', static_cast<char>(marker)};
  put_big_endian_16(&out, static_cast<int>(body.size()) + 2);
  return out + body;
}

// The LZW codes of a GIF in one stream of bits, least significant first.
struct CodeWriter {
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  void put(int code, int size) {
    bits |= static_cast<uint32_t>(code) << count;
    count += size;
    while (count >= 8) {
      bytes.push_back(static_cast<char>(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  }
};

}  // namespace

std::string jpeg_bytes(int width, int height) {
  std::string frame;
  frame.push_back(8);
  put_big_endian_16(&frame, height);
  put_big_endian_16(&frame, width);
  frame += std::string("\x01\x01\x11\x00", 4);
  // One code of one bit: no difference for the DC, the end of the block for the AC.
  const std::string one_code = std::string("\x01", 1) + std::string(16, '\0');
  const size_t blocks = static_cast<size_t>((width + 7) / 8) * ((height + 7) / 8);
  return std::string("\xff\xd8", 2) +
         jpeg_segment(0xDB, std::string(1, '\0') + std::string(64, '\x01')) +
         jpeg_segment(0xC0, frame) + jpeg_segment(0xC4, std::string(1, '\0') + one_code) +
         jpeg_segment(0xC4, std::string("\x10", 1) + one_code) +
         jpeg_segment(0xDA, std::string("\x01\x01\x00\x00\x3f\x00", 6)) +
         std::string((2 * blocks + 7) / 8, '\0') + std::string("\xff\xd9", 2);
}

std::string gif_bytes(int width, int height) {
  // Every pixel colour 0: after a clear the k-th code stands for k pixels, so the codes are
  // written without compressing each pixel.
  const int min_size = 2, clear = 4, end = 5;
  CodeWriter codes;
  int size = min_size + 1;
  codes.put(clear, size);
  uint64_t left = static_cast<uint64_t>(width) * height;
  int next_code = end + 1;
  uint64_t length = 1;
  while (left > 0) {
    const uint64_t take = length < left ? length : left;
    codes.put(take == 1 ? 0 : end + static_cast<int>(take) - 1, size);
    left -= take;
    if (left == 0) break;
    if (next_code < 4096) {
      ++next_code;
      if (next_code > (1 << size) && size < 12) ++size;
      length = take + 1;
    } else {
      codes.put(clear, size);
      size = min_size + 1;
      next_code = end + 1;
      length = 1;
    }
  }
  codes.put(end, size);
  if (codes.count > 0) codes.bytes.push_back(static_cast<char>(codes.bits & 0xFF));
  std::string out = "GIF89a";
  put_little_endian(&out, width, 2);
  put_little_endian(&out, height, 2);
  out += std::string("\x80\x00\x00\xff\xff\xff\x00\x00\x00\x2c\x00\x00\x00\x00", 14);
  put_little_endian(&out, width, 2);
  put_little_endian(&out, height, 2);
  out += std::string("\x00\x02", 2);
  for (size_t at = 0; at < codes.bytes.size(); at += 255) {
    const std::string piece = codes.bytes.substr(at, 255);
    out.push_back(static_cast<char>(piece.size()));
    out += piece;
  }
  return out + std::string("\x00\x3b", 2);
}

std::string bmp_bytes(int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    std::string line;
    for (int x = 0; x < width; ++x) line += "\x32\x64\xc8";
    line.resize(row, '\0');
    pixels += line;
  }
  std::string out = "BM";
  put_little_endian(&out, 54 + static_cast<uint32_t>(pixels.size()), 4);
  put_little_endian(&out, 0, 4);
  put_little_endian(&out, 54, 4);
  for (uint32_t field : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)})
    put_little_endian(&out, field, 4);
  put_little_endian(&out, 1, 2);
  put_little_endian(&out, 24, 2);
  for (uint32_t field : {0u, static_cast<uint32_t>(pixels.size()), 2835u, 2835u, 0u, 0u})
    put_little_endian(&out, field, 4);
  return out + pixels;
}

void write_plain_png(const char* path, int width, int height, uint8_t red, uint8_t green,
                     uint8_t blue) {
  FILE* file = std::fopen(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), {red, green, blue});
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, info);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

namespace {

// A 320 x 240 RGB PNG carrying `count` zTXt chunks of `text_bytes` zeros each, written by libpng
// itself (which compresses them), one chunk a text.
void write_png_with_texts(const char* path, int count, size_t text_bytes) {
  FILE* file = std::fopen(path, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reads each text as a string, its end included.
  std::vector<char> zeros(text_bytes + 1, '0');
  zeros.back() = '\0';
  std::vector<png_text> texts(static_cast<size_t>(count));
  for (png_text& text : texts) {
    text = png_text{};
    text.compression = PNG_TEXT_COMPRESSION_zTXt;
    text.key = const_cast<char*>("Comment");
    text.text = zeros.data();
    text.text_length = text_bytes;
  }
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, 320, 240, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_text(png, info, texts.data(), count);
    png_write_info(png, info);
    std::vector<png_byte> row(320 * 3, 0x80);
    for (int y = 0; y < 240; ++y) png_write_row(png, row.data());
    png_write_end(png, info);
  }
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

}  // namespace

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
    case PictureShape::NAMED_PIPE:
      std::remove(path);
      mkfifo(path, 0644);
      break;
    case PictureShape::JPEG_8000_SQUARE:
      write_text_file(path, jpeg_bytes(8000, 8000));
      break;
    case PictureShape::GIF_16000_SQUARE:
      write_text_file(path, gif_bytes(16000, 16000));
      break;
    case PictureShape::BMP_SMALL:
      write_text_file(path, bmp_bytes(8, 6));
      break;
    case PictureShape::MANY_COMPRESSED_TEXTS:
      write_png_with_texts(path, 40, 1024 * 1024);
      break;
    case PictureShape::LARGE_COMPRESSED_TEXT:
      write_png_with_texts(path, 1, 8 * 1024 * 1024);
      break;
  }
}
