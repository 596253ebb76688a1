// The settings file's safe replacement: a temporary file renamed over the old one where the
// folder allows it, an undoable write in place where it does not.
#include "settings/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The old content of a file written in place is held in memory to undo a failed write; a
// settings file is a few dozen bytes, so anything larger is not ours to rewrite in place.
constexpr off_t MAX_IN_PLACE_BYTES = 64 * 1024;
constexpr int MAX_LINK_HOPS = 16;
constexpr int TEMP_REFUSED = 2;

void (*write_pause)() = nullptr;

void pause_if_asked() {
  if (write_pause != nullptr) write_pause();
}

// The folder part of path, "." when it has none.
void folder_of(const char* path, char* folder, size_t size) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) {
    std::snprintf(folder, size, ".");
  } else if (slash == path) {
    std::snprintf(folder, size, "/");
  } else {
    std::snprintf(folder, size, "%.*s", static_cast<int>(slash - path), path);
  }
}

// The file that path names once its symbolic links are followed, whether or not it exists; 1
// when the links run in a circle or too deep.
int follow_links(const char* path, char* target, size_t size) {
  std::snprintf(target, size, "%s", path);
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat entry;
    if (lstat(target, &entry) != 0 || !S_ISLNK(entry.st_mode)) return 0;
    char link[PATH_MAX];
    const ssize_t n = readlink(target, link, sizeof link - 1);
    if (n < 0) return 1;
    link[n] = '\0';
    char next[PATH_MAX];
    if (link[0] == '/') {
      std::snprintf(next, sizeof next, "%s", link);
    } else {
      char folder[PATH_MAX];
      folder_of(target, folder, sizeof folder);
      if (std::snprintf(next, sizeof next, "%s/%s", folder, link) >= static_cast<int>(sizeof next))
        return 1;
    }
    std::snprintf(target, size, "%s", next);
  }
  return 1;
}

int write_all_at(int fd, const char* bytes, size_t length, off_t offset) {
  while (length > 0) {
    const ssize_t n = pwrite(fd, bytes, length, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 1;
    bytes += n;
    length -= static_cast<size_t>(n);
    offset += n;
  }
  return 0;
}

int read_all(int fd, std::vector<char>* bytes, off_t length) {
  bytes->resize(static_cast<size_t>(length));
  size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = pread(fd, bytes->data() + got, bytes->size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 1;
    got += static_cast<size_t>(n);
  }
  return 0;
}

// The permissions a newly created file gets, as fopen would give it.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Writes the text over the file where it lies. While the new text is shorter than the old, its
// tail is first filled with a comment line, so that an interruption before the file is cut to
// length leaves the new settings and a line the reader skips, never old lines after new ones.
int write_in_place(const char* target, const char* text, size_t length) {
  const int fd = open(target, O_RDWR);
  if (fd < 0) return 1;
  struct stat info;
  std::vector<char> old;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MAX_IN_PLACE_BYTES ||
      read_all(fd, &old, info.st_size) != 0) {
    close(fd);
    return 1;
  }
  std::vector<char> padded(text, text + length);
  if (old.size() > length) {
    const size_t extra = old.size() - length;
    if (extra >= 2) {
      padded.push_back('#');
      padded.insert(padded.end(), extra - 2, ' ');
    }
    padded.push_back('\n');
  }
  int failed = write_all_at(fd, padded.data(), padded.size(), 0);
  if (!failed) pause_if_asked();
  if (!failed) failed = ftruncate(fd, static_cast<off_t>(length)) != 0 || fsync(fd) != 0;
  if (failed) {
    // Put back what the player had, byte for byte.
    (void)write_all_at(fd, old.data(), old.size(), 0);
    (void)ftruncate(fd, info.st_size);
    (void)fsync(fd);
  }
  if (close(fd) != 0) failed = 1;
  return failed ? 1 : 0;
}

// Writes the text to a new file beside the target and renames it over the target; TEMP_REFUSED
// when the folder will not take the temporary file, 1 on any other failure (nothing then left).
int write_through_temp(const char* target, const char* text, size_t length,
                       const struct stat* old) {
  char folder[PATH_MAX];
  folder_of(target, folder, sizeof folder);
  char temp[PATH_MAX];
  if (std::snprintf(temp, sizeof temp, "%s/%s", folder, SETTINGS_TEMP_PATTERN) >=
      static_cast<int>(sizeof temp))
    return 1;
  const int fd = mkstemp(temp);
  if (fd < 0) return TEMP_REFUSED;
  // The player's file stays theirs. Where the process may not give the owner (it is not root),
  // or the medium keeps no modes (the console's FAT card), the file is still saved.
  if (old != nullptr) {
    (void)fchown(fd, old->st_uid, old->st_gid);
    (void)fchmod(fd, old->st_mode & 07777);
  } else {
    (void)fchmod(fd, new_file_mode());
  }
  int failed = write_all_at(fd, text, length, 0) != 0 || fsync(fd) != 0;
  if (close(fd) != 0) failed = 1;
  if (!failed) pause_if_asked();
  if (!failed && std::rename(temp, target) != 0) failed = 1;
  if (failed) {
    unlink(temp);
    return 1;
  }
  // The rename itself reaches the card only with its folder: "File saved !" must survive a power
  // cut right after it. A folder that cannot be synced still holds the old file or the new one.
  const int folder_fd = open(folder, O_RDONLY | O_DIRECTORY);
  if (folder_fd >= 0) {
    (void)fsync(folder_fd);
    close(folder_fd);
  }
  return 0;
}

bool is_temp_name(const char* name) {
  const size_t prefix = std::strlen(SETTINGS_TEMP_PATTERN) - 6;
  if (std::strlen(name) != prefix + 6 || std::strncmp(name, SETTINGS_TEMP_PATTERN, prefix) != 0)
    return false;
  for (const char* c = name + prefix; *c != '\0'; ++c) {
    const bool letter_or_digit =
        (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
    if (!letter_or_digit) return false;
  }
  return true;
}

void remove_temp_files_in(const char* folder) {
  DIR* dir = opendir(folder);
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    if (!is_temp_name(entry->d_name)) continue;
    char path[PATH_MAX];
    std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
    struct stat info;
    if (lstat(path, &info) == 0 && S_ISREG(info.st_mode)) unlink(path);
  }
  closedir(dir);
}

}  // namespace

int write_settings_text(const char* path, const char* text, size_t length) {
  char target[PATH_MAX];
  if (follow_links(path, target, sizeof target) != 0) return 1;
  struct stat old;
  const bool exists = stat(target, &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return 1;
  // A rename would give this name a new file and leave the other names with the old one.
  if (exists && old.st_nlink > 1) return write_in_place(target, text, length);
  const int result = write_through_temp(target, text, length, exists ? &old : nullptr);
  if (result == TEMP_REFUSED) return exists ? write_in_place(target, text, length) : 1;
  return result;
}

void remove_interrupted_saves(const char* path) {
  char folder[PATH_MAX];
  folder_of(path, folder, sizeof folder);
  remove_temp_files_in(folder);
  char target[PATH_MAX];
  if (follow_links(path, target, sizeof target) != 0) return;
  char target_folder[PATH_MAX];
  folder_of(target, target_folder, sizeof target_folder);
  struct stat a, b;
  if (stat(folder, &a) == 0 && stat(target_folder, &b) == 0 && a.st_dev == b.st_dev &&
      a.st_ino == b.st_ino)
    return;
  remove_temp_files_in(target_folder);
}

void set_settings_write_pause(void (*pause)()) { write_pause = pause; }
