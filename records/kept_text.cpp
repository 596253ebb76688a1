#include "records/kept_text.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "storage/careful_replace.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

constexpr const char* BAD_SUFFIX = ".bad";

// The name of the `index`-th damaged copy of `path`: "bantoro.sav.bad", then "bantoro.sav.bad.1"
// and on; false when it does not fit.
bool damaged_copy_name(const char* path, int index, char* out, size_t size) {
  const int n = index == 0 ? std::snprintf(out, size, "%s%s", path, BAD_SUFFIX)
                           : std::snprintf(out, size, "%s%s.%d", path, BAD_SUFFIX, index);
  return n > 0 && static_cast<size_t>(n) < size;
}

// Renames the damaged file at `path` to the first free name of its damaged copies, or, once all
// KEPT_DAMAGED_COPIES are taken, over the oldest of those that are regular files. A name that
// holds anything else (a folder, a pipe) is the player's and is passed over. False when no name
// could be had.
bool set_aside(const char* path) {
  int oldest = -1;
  struct timespec oldest_time {};
  char oldest_name[STORAGE_PATH_SIZE] = "";
  for (int index = 0; index < KEPT_DAMAGED_COPIES; ++index) {
    char name[STORAGE_PATH_SIZE];
    if (!damaged_copy_name(path, index, name, sizeof name)) return false;
    struct stat info;
    if (lstat(name, &info) != 0) {
      if (errno == ENOENT) return std::rename(path, name) == 0;
      continue;
    }
    const bool is_older =
        oldest < 0 || info.st_mtim.tv_sec < oldest_time.tv_sec ||
        (info.st_mtim.tv_sec == oldest_time.tv_sec && info.st_mtim.tv_nsec < oldest_time.tv_nsec);
    if (S_ISREG(info.st_mode) && is_older) {
      oldest = index;
      oldest_time = info.st_mtim;
      std::snprintf(oldest_name, sizeof oldest_name, "%s", name);
    }
  }
  return oldest >= 0 && std::rename(path, oldest_name) == 0;
}

}  // namespace

KeptLoad load_or_set_aside(const char* path, size_t max_bytes, TakeKeptText take, void* context) {
  // A save cut short by a kill or a power cut left its temporary file.
  remove_interrupted_replacements(path);
  // A folder, a pipe or a device under the name is the player's, and is never opened.
  const KeptFile kept = look_at_kept_file(path);
  if (kept == KeptFile::MISSING) return KeptLoad::MISSING;
  if (kept == KeptFile::REFUSED) return KeptLoad::REFUSED;
  std::vector<unsigned char> bytes;
  if (read_regular_file(path, max_bytes, &bytes) &&
      take(reinterpret_cast<const char*>(bytes.data()), bytes.size(), context)) {
    return KeptLoad::LOADED;
  }
  // Kept for the player to look at; the next save starts the file afresh.
  return set_aside(path) ? KeptLoad::SET_ASIDE : KeptLoad::REFUSED;
}
