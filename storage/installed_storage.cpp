// The installed layout's folders: the data beside the executable's prefix and the player's XDG
// folders.
#include "storage/installed_storage.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* GAME_FOLDER = "bantoro";
constexpr const char* SCREENSHOT_SUBFOLDER = "screenshots";
constexpr mode_t PRIVATE_FOLDER = 0700;

// `format` with its arguments into out; false, and out empty, when it does not fit.
template <typename... Args>
bool format_path(char* out, size_t size, const char* format, Args... args) {
  if (size == 0) return false;
  const int length = std::snprintf(out, size, format, args...);
  if (length >= 0 && static_cast<size_t>(length) < size) return true;
  out[0] = '\0';
  return false;
}

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

bool is_folder(const char* path) {
  struct stat status;
  return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

// Adds `line` to the end of `message`, as much as fits.
void add_line(char* message, size_t size, const char* line) {
  const size_t used = std::strlen(message);
  if (used + 1 < size) std::snprintf(message + used, size - used, "%s", line);
}

// "base/bantoro" into out from the XDG variable `value`; false, and out empty, when there is no
// such folder.
bool game_folder(const char* value, const char* home, const char* fallback, char* out,
                 size_t size) {
  char base[STORAGE_PATH_SIZE];
  return xdg_base_folder(value, home, fallback, base, sizeof base) &&
         format_path(out, size, "%s/%s", base, GAME_FOLDER);
}

// Makes `path` and any folder above it that is missing; errno tells why on failure.
bool make_folder_and_parents(const char* path) {
  char partial[STORAGE_PATH_SIZE];
  if (!format_path(partial, sizeof partial, "%s", path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  // Each "/" after the first character ends a folder above `path`; the path itself comes last.
  for (char* slash = std::strchr(partial + 1, '/');; slash = std::strchr(slash + 1, '/')) {
    if (slash != nullptr) *slash = '\0';
    if (partial[0] != '\0' && mkdir(partial, PRIVATE_FOLDER) != 0 && errno != EEXIST) return false;
    if (slash == nullptr) break;
    *slash = '/';
  }
  if (is_folder(path)) return true;
  errno = ENOTDIR;
  return false;
}

// Makes `folder` unless it is empty (already unsaved); on failure empties it and says so.
bool make_one(char* folder, const char* what, char* message, size_t size) {
  if (folder[0] == '\0' || make_folder_and_parents(folder)) return true;
  char line[STORAGE_PATH_SIZE + 200];
  std::snprintf(line, sizeof line, "bantoro: cannot make the folder %s (%s); %s not saved\n",
                folder, std::strerror(errno), what);
  add_line(message, size, line);
  folder[0] = '\0';
  return false;
}

}  // namespace

XdgEnvironment read_xdg_environment() {
  return XdgEnvironment{std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"),
                        std::getenv("XDG_DATA_HOME"), std::getenv("XDG_STATE_HOME")};
}

bool xdg_base_folder(const char* value, const char* home, const char* fallback, char* out,
                     size_t size) {
  if (is_absolute(value)) return format_path(out, size, "%s", value);
  if (is_absolute(home)) return format_path(out, size, "%s%s", home, fallback);
  if (size != 0) out[0] = '\0';
  return false;
}

bool find_installed_data(const char* executable_folder, char* out, size_t size) {
  char beside[STORAGE_PATH_SIZE];
  struct stat status;
  if (!format_path(beside, sizeof beside, "%s/%s", executable_folder, BOARD_PICTURE) ||
      stat(beside, &status) == 0) {
    if (size != 0) out[0] = '\0';
    return false;
  }
  // PREFIX/bin -> PREFIX/share/bantoro; an executable in "/" has the prefix "".
  const char* slash = std::strrchr(executable_folder, '/');
  const int prefix_length = slash == nullptr ? 0 : static_cast<int>(slash - executable_folder);
  if (!format_path(out, size, "%.*s/share/%s", prefix_length, executable_folder, GAME_FOLDER))
    return false;
  if (is_folder(out)) return true;
  out[0] = '\0';
  return false;
}

Storage installed_storage(const char* data_folder, const XdgEnvironment& environment, char* message,
                          size_t size) {
  Storage storage{};
  storage.is_installed = true;
  storage.replace_pause = nullptr;
  std::snprintf(storage.data_folder, sizeof storage.data_folder, "%s", data_folder);
  const char* home = environment.home;
  if (is_absolute(home)) {
    format_path(storage.home_folder, sizeof storage.home_folder, "%s", home);
  }
  game_folder(environment.config_home, home, "/.config", storage.settings_folder,
              sizeof storage.settings_folder);
  game_folder(environment.data_home, home, "/.local/share", storage.player_folder,
              sizeof storage.player_folder);
  game_folder(environment.state_home, home, "/.local/state", storage.log_folder,
              sizeof storage.log_folder);
  if (storage.player_folder[0] != '\0') {
    format_path(storage.screenshot_folder, sizeof storage.screenshot_folder, "%s/%s",
                storage.player_folder, SCREENSHOT_SUBFOLDER);
  }
  if (size != 0) message[0] = '\0';
  // What is not saved, as one list: "the games, the screenshots and the logs".
  const char* unsaved[4];
  int count = 0;
  if (storage.settings_folder[0] == '\0') unsaved[count++] = "the settings";
  if (storage.player_folder[0] == '\0') {
    unsaved[count++] = "the games";
    unsaved[count++] = "the screenshots";
  }
  if (storage.log_folder[0] == '\0') unsaved[count++] = "the logs";
  if (count == 0) return storage;
  char list[120] = "";
  for (int i = 0; i < count; ++i) {
    add_line(list, sizeof list, i == 0 ? "" : (i == count - 1 ? " and " : ", "));
    add_line(list, sizeof list, unsaved[i]);
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "bantoro: HOME is not set (or not an absolute path), so %s are not saved\n", list);
  add_line(message, size, line);
  return storage;
}

bool make_player_folders(Storage* storage, char* message, size_t size) {
  bool all = make_one(storage->settings_folder, "the settings are", message, size);
  all = make_one(storage->log_folder, "the logs are", message, size) && all;
  if (!make_one(storage->player_folder, "the games and the screenshots are", message, size)) {
    storage->screenshot_folder[0] = '\0';
    return false;
  }
  return make_one(storage->screenshot_folder, "the screenshots are", message, size) && all;
}
