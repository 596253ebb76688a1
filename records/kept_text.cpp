#include "records/kept_text.h"

#include <cstdio>
#include <vector>

#include "storage/careful_replace.h"
#include "storage/open_file.h"
#include "storage/storage.h"

namespace {

constexpr const char* BAD_SUFFIX = ".bad";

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
  char bad_path[STORAGE_PATH_SIZE];
  const int n = std::snprintf(bad_path, sizeof bad_path, "%s%s", path, BAD_SUFFIX);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof bad_path) return KeptLoad::REFUSED;
  // Kept for the player to look at; the next save starts the file afresh.
  if (std::rename(path, bad_path) != 0) return KeptLoad::REFUSED;
  return KeptLoad::SET_ASIDE;
}
