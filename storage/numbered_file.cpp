// The numbered files: written under a temporary name, then moved to the lowest free number
// without replacing anything; and the clean-up of what an interruption left.
#include "storage/numbered_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "storage/temporary_files.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

enum class Move { MOVED, TAKEN, FAILED };

// Gives the file at `from` the name `to` unless `to` is taken. The kernel does it at once where
// it can (renameat2, Linux 3.15 on, and on a FAT card from 4.9); else a hard link does it, where
// the medium has them. A FAT card of an older kernel has neither: there the name is looked at
// and the file renamed a moment later, with no other game in the folder to take it between.
Move move_without_replacing(const char* from, const char* to) {
#ifdef SYS_renameat2
  if (syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
    return Move::MOVED;
  if (errno == EEXIST) return Move::TAKEN;
  if (errno != EINVAL && errno != ENOSYS) return Move::FAILED;
#endif
  if (link(from, to) == 0) {
    unlink(from);
    return Move::MOVED;
  }
  if (errno == EEXIST) return Move::TAKEN;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return Move::FAILED;
  struct stat entry;
  if (lstat(to, &entry) == 0) return Move::TAKEN;
  if (errno != ENOENT) return Move::FAILED;
  return std::rename(from, to) == 0 ? Move::MOVED : Move::FAILED;
}

// Whether `entry` is the name of a number of the series ("screenshot_7.png" is, and
// "screenshot_07.png" is not).
bool is_series_name(const char* entry, const Storage& storage, NumberedPath name) {
  const char* digits = std::strpbrk(entry, "0123456789");
  if (digits == nullptr) return false;
  errno = 0;
  const long number = std::strtol(digits, nullptr, 10);
  if (errno != 0 || number < 0 || number > INT32_MAX) return false;
  char path[STORAGE_PATH_SIZE];
  return name(storage, static_cast<int32_t>(number), path, sizeof path) &&
         std::strcmp(name_of(path), entry) == 0;
}

struct Series {
  const Storage* storage;
  NumberedPath name;
};

bool is_for_the_series(const char* entry, const void* context) {
  const Series* series = static_cast<const Series*>(context);
  return is_series_name(entry, *series->storage, series->name);
}

void remove_if_still_made(const NumberedFile& file) {
  struct stat entry;
  if (file.is_known && lstat(file.temporary, &entry) == 0 && S_ISREG(entry.st_mode) &&
      entry.st_dev == file.device && entry.st_ino == file.inode) {
    unlink(file.temporary);
  }
}

void sync_folder_of(const char* path) {
  char folder[STORAGE_PATH_SIZE];
  folder_of(path, folder, sizeof folder);
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

// Moves the whole file to its number, or to the next free one when another program took it.
bool move_to_free_number(NumberedFile* file, int32_t* next_number) {
  for (;;) {
    const Move move = move_without_replacing(file->temporary, file->path);
    if (move == Move::MOVED) return true;
    if (move == Move::FAILED || file->number == INT32_MAX) return false;
    if (*next_number <= file->number) *next_number = file->number + 1;
    file->number = next_free_number(*file->storage, file->name, next_number);
    if (!file->name(*file->storage, file->number, file->path, sizeof file->path)) return false;
  }
}

}  // namespace

int32_t next_free_number(const Storage& storage, NumberedPath name, int32_t* next_number) {
  char path[STORAGE_PATH_SIZE];
  struct stat entry;
  while (*next_number < INT32_MAX) {
    if (!name(storage, *next_number, path, sizeof path)) break;
    // Free, or not to be looked at: the creation itself then tells.
    if (lstat(path, &entry) != 0) break;
    ++*next_number;
  }
  return *next_number;
}

bool create_numbered_file(const Storage& storage, NumberedPath name, int32_t* next_number,
                          NumberedFile* file) {
  file->storage = &storage;
  file->name = name;
  for (;;) {
    file->number = next_free_number(storage, name, next_number);
    if (!name(storage, file->number, file->path, sizeof file->path)) return false;
    struct stat entry;
    if (lstat(file->path, &entry) != 0) break;
    // Taken between the look and the naming: the look walks past it next time round.
    if (file->number == INT32_MAX) return false;
  }
  char folder[STORAGE_PATH_SIZE];
  folder_of(file->path, folder, sizeof folder);
  const int fd =
      create_temporary_file(folder, name_of(file->path), file->temporary, sizeof file->temporary);
  if (fd < 0) return false;
  (void)fchmod(fd, new_file_mode());
  struct stat made;
  file->is_known = fstat(fd, &made) == 0;
  file->device = file->is_known ? made.st_dev : 0;
  file->inode = file->is_known ? made.st_ino : 0;
  file->stream = fdopen(fd, "wb");
  if (file->stream != nullptr) return true;
  close(fd);
  unlink(file->temporary);
  return false;
}

bool close_numbered_file(NumberedFile* file, bool written, int32_t* next_number) {
  // The last bytes may still wait in the stream's buffer: only a clean flush, sync and close
  // mean the medium took them, and a number is given only to a whole file.
  bool kept = written;
  if (std::fflush(file->stream) != 0 || std::ferror(file->stream)) kept = false;
  if (kept && fsync(fileno(file->stream)) != 0) kept = false;
  if (std::fclose(file->stream) != 0) kept = false;
  file->stream = nullptr;
  if (kept && file->storage->replace_pause != nullptr) file->storage->replace_pause();
  if (kept) kept = move_to_free_number(file, next_number);
  if (!kept) {
    remove_if_still_made(*file);
    return false;
  }
  // The new name reaches the card only with its folder.
  sync_folder_of(file->path);
  if (file->number < INT32_MAX && *next_number <= file->number) *next_number = file->number + 1;
  return true;
}

void remove_interrupted_numbered_files(const Storage& storage, NumberedPath name) {
  char first[STORAGE_PATH_SIZE];
  if (!name(storage, 0, first, sizeof first)) return;
  char folder[STORAGE_PATH_SIZE];
  folder_of(first, folder, sizeof folder);
  const Series series{&storage, name};
  remove_temporary_files(folder, is_for_the_series, &series);
  DIR* dir = opendir(folder);
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    if (!is_series_name(entry->d_name, storage, name)) continue;
    char path[STORAGE_PATH_SIZE];
    if (std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name) >=
        static_cast<int>(sizeof path))
      continue;
    struct stat info;
    if (lstat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 && info.st_nlink == 1)
      unlink(path);
  }
  closedir(dir);
}
