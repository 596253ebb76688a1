// The exclusive creation of numbered files, and their removal when the write was not complete.
#include "storage/numbered_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/open_file.h"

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
  for (;;) {
    file->number = next_free_number(storage, name, next_number);
    if (!name(storage, file->number, file->path, sizeof file->path)) return false;
    if (create_new_file(file->path, &file->stream)) break;
    if (errno != EEXIST || *next_number == INT32_MAX) return false;
  }
  struct stat made;
  file->is_known = fstat(fileno(file->stream), &made) == 0;
  file->device = file->is_known ? made.st_dev : 0;
  file->inode = file->is_known ? made.st_ino : 0;
  return true;
}

bool close_numbered_file(NumberedFile* file, bool written, int32_t* next_number) {
  // The last bytes may still wait in the stream's buffer: only a clean flush and close mean the
  // medium took them.
  bool kept = written;
  if (std::fflush(file->stream) != 0 || std::ferror(file->stream)) kept = false;
  if (std::fclose(file->stream) != 0) kept = false;
  file->stream = nullptr;
  if (kept) {
    if (file->number < INT32_MAX && *next_number <= file->number) *next_number = file->number + 1;
    return true;
  }
  struct stat entry;
  if (file->is_known && lstat(file->path, &entry) == 0 && S_ISREG(entry.st_mode) &&
      entry.st_dev == file->device && entry.st_ino == file->inode) {
    unlink(file->path);
  }
  return false;
}
