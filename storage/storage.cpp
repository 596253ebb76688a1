// The layouts of the game's files and the path of each file under them.
#include "storage/storage.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int MAX_STONE_PICTURE = 9;  // stone09; the marks of tens follow

// "folder/name" into out; false, and out empty, when it does not fit: a cut path would name
// another file.
bool join(const char* folder, const char* name, char* out, size_t size) {
  if (size == 0) return false;
  const int length = std::snprintf(out, size, "%s/%s", folder, name);
  if (length >= 0 && static_cast<size_t>(length) < size) return true;
  out[0] = '\0';
  return false;
}

const char* player_file_name(PlayerFile file) {
  switch (file) {
    case PlayerFile::SETTINGS:
      return "bantoro.cfg";
    case PlayerFile::STDOUT_LOG:
      return "stdout.txt";
    case PlayerFile::STDERR_LOG:
      return "stderr.txt";
    case PlayerFile::SCREENSHOT_FOLDER:
      return "scr";
    case PlayerFile::SAVED_GAME:
      return "bantoro.sav";
    case PlayerFile::GAME_RECORDS:
      return "games.txt";
    case PlayerFile::TALLY:
      return "tally.txt";
  }
  return nullptr;
}

}  // namespace

Storage run_folder_storage() {
  Storage storage{};
  std::snprintf(storage.player_folder, sizeof storage.player_folder, ".");
  std::snprintf(storage.data_folder, sizeof storage.data_folder, ".");
  storage.is_installed = false;
  storage.replace_pause = nullptr;
  return storage;
}

bool player_file_path(const Storage& storage, PlayerFile file, char* out, size_t size) {
  const char* name = player_file_name(file);
  if (name == nullptr) return false;
  if (!storage.is_installed) return join(storage.player_folder, name, out, size);
  const char* folder = storage.player_folder;
  if (file == PlayerFile::SETTINGS) folder = storage.settings_folder;
  if (file == PlayerFile::STDOUT_LOG || file == PlayerFile::STDERR_LOG) folder = storage.log_folder;
  if (file == PlayerFile::SCREENSHOT_FOLDER) {
    // The folder is the path itself: the installed one needs no "scr" of its own.
    const int length = size == 0 ? -1 : std::snprintf(out, size, "%s", storage.screenshot_folder);
    if (length > 0 && static_cast<size_t>(length) < size) return true;
    if (size != 0) out[0] = '\0';
    return false;
  }
  // A folder the game could not have is no folder: "/bantoro.cfg" would be another file.
  if (folder[0] == '\0') {
    if (size != 0) out[0] = '\0';
    return false;
  }
  return join(folder, name, out, size);
}

bool screenshot_path(const Storage& storage, int32_t number, char* out, size_t size) {
  char folder[STORAGE_PATH_SIZE];
  if (!player_file_path(storage, PlayerFile::SCREENSHOT_FOLDER, folder, sizeof folder))
    return false;
  char name[32];
  std::snprintf(name, sizeof name, "screenshot_%d.png", static_cast<int>(number));
  return join(folder, name, out, size);
}

void shorten_for_player(const Storage& storage, const char* path, char* out, size_t size) {
  if (size == 0) return;
  const size_t home_length = std::strlen(storage.home_folder);
  // "/home/ana" is the start of "/home/ana/x", not of "/home/anabel".
  const bool in_home = storage.is_installed && home_length > 1 &&
                       std::strncmp(path, storage.home_folder, home_length) == 0 &&
                       path[home_length] == '/';
  const char* rest = in_home ? path + home_length : path;
  const char* home_mark = in_home ? "~" : "";
  const size_t length = std::strlen(home_mark) + std::strlen(rest);
  if (length < size) {
    std::snprintf(out, size, "%s%s", home_mark, rest);
  } else {
    std::snprintf(out, size, "%s", path + std::strlen(path) - (size - 1));
  }
}

bool pit_picture_name(int n, char* out, size_t size) {
  if (size == 0) return false;
  const int length =
      n < MAX_STONE_PICTURE + 1
          ? std::snprintf(out, size, "images/stone%02d-50x50.png", n)
          : std::snprintf(out, size, "images/tens%02d-50x50.png", n - MAX_STONE_PICTURE);
  if (n >= 0 && n < PIT_PICTURE_COUNT && length >= 0 && static_cast<size_t>(length) < size)
    return true;
  out[0] = '\0';
  return false;
}

bool data_file_path(const Storage& storage, const char* name, char* out, size_t size) {
  return join(storage.data_folder, name, out, size);
}
