// The game's temporary files: their names, their creation beside the file they become, and their
// removal after an interruption.
#include "storage/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// mkstemp's six characters after a dot.
constexpr const char* TEMPORARY_SUFFIX = ".XXXXXX";
// Must equal the number of X characters in TEMPORARY_SUFFIX, since is_temporary_name counts back
// this many characters from the end to find the dot.
constexpr size_t TEMPORARY_LETTERS = 6;

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void folder_of(const char* path, char* folder, size_t size) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) {
    std::snprintf(folder, size, ".");
  } else if (slash == path) {
    // For a file directly under the root, the text before the slash is empty, so the slash itself
    // is the folder.
    std::snprintf(folder, size, "/");
  } else {
    std::snprintf(folder, size, "%.*s", static_cast<int>(slash - path), path);
  }
}

const char* name_of(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

mode_t new_file_mode() {
  // The mask can be read only by setting it, so the second call puts the old one back. A mask of
  // 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

int create_temporary_file(const char* folder, const char* name, char* path, size_t size) {
  // The template is built in the caller's buffer because mkostemp replaces its X characters in
  // place; on success `path` holds the real name.
  const int length =
      std::snprintf(path, size, "%s/%s%s%s", folder, TEMPORARY_PREFIX, name, TEMPORARY_SUFFIX);
  if (length < 0 || static_cast<size_t>(length) >= size) {
    if (size > 0) path[0] = '\0';
    return -1;
  }
  // Created exclusively under a name no one else makes; not inherited by the console's menu.
  return mkostemp(path, O_CLOEXEC);
}

bool is_temporary_name(const char* entry, char* name, size_t size) {
  const size_t prefix = std::strlen(TEMPORARY_PREFIX);
  const size_t length = std::strlen(entry);
  // The shortest name accepted has 17 characters: 9 of prefix, at least one of file name, the dot
  // and 6 letters.
  if (length < prefix + 2 + TEMPORARY_LETTERS ||
      std::strncmp(entry, TEMPORARY_PREFIX, prefix) != 0 ||
      entry[length - TEMPORARY_LETTERS - 1] != '.')
    return false;
  for (const char* c = entry + length - TEMPORARY_LETTERS; *c != '\0'; ++c) {
    if (!is_letter_or_digit(*c)) return false;
  }
  // For ".bantoro-bantoro.cfg.a1B2c3" this is 27 - 9 - 1 - 6 = 11, the length of "bantoro.cfg".
  const size_t name_length = length - prefix - 1 - TEMPORARY_LETTERS;
  if (name_length + 1 > size) return false;
  std::memcpy(name, entry + prefix, name_length);
  name[name_length] = '\0';
  return true;
}

void remove_temporary_files(const char* folder,
                            bool (*is_for)(const char* name, const void* context),
                            const void* context) {
  DIR* dir = opendir(folder);
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    char name[NAME_MAX + 1];
    if (!is_temporary_name(entry->d_name, name, sizeof name) || !is_for(name, context)) continue;
    char path[PATH_MAX];
    // A path cut short could name another file, so an entry that does not fit is left alone.
    if (std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name) >=
        static_cast<int>(sizeof path))
      continue;
    struct stat info;
    // lstat looks at the entry itself, so a link to a regular file does not pass as one.
    if (lstat(path, &info) == 0 && S_ISREG(info.st_mode)) unlink(path);
  }
  closedir(dir);
}
