// Opening the game's files: exclusive creation, reading regular files only, and the files the
// game rewrites at every run.
#include "storage/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

bool is_same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An open descriptor of the regular file at `path`, -1 for anything else. The name is looked at
// before it is opened: opening a named pipe waits for a writer, and opening a device may act on
// it. What the name leads to once opened must be the file that was looked at.
int open_regular_fd(const char* path) {
  struct stat looked;
  if (stat(path, &looked) != 0 || !S_ISREG(looked.st_mode)) return -1;
  // O_NONBLOCK all the same: the name may change between the look and the opening.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !is_same_file(looked, opened) ||
      flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool create_new_file(const char* path, FILE** stream) {
  // Created, never opened: O_EXCL refuses an existing name even when it is a link.
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  *stream = fdopen(fd, "wb");
  if (*stream != nullptr) return true;
  close(fd);
  unlink(path);
  // Only a name already taken sends a caller on to the next number.
  errno = 0;
  return false;
}

KeptFile look_at_kept_file(const char* path) {
  struct stat info;
  if (stat(path, &info) != 0) return errno == ENOENT ? KeptFile::MISSING : KeptFile::REFUSED;
  return S_ISREG(info.st_mode) && is_readable_regular_file(path) ? KeptFile::READABLE
                                                                 : KeptFile::REFUSED;
}

bool open_regular_file(const char* path, FILE** stream) {
  const int fd = open_regular_fd(path);
  if (fd < 0) return false;
  *stream = fdopen(fd, "r");
  if (*stream != nullptr) return true;
  close(fd);
  return false;
}

bool is_readable_regular_file(const char* path) {
  const int fd = open_regular_fd(path);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool read_regular_file(const char* path, size_t max_bytes, std::vector<unsigned char>* bytes) {
  bytes->clear();
  const int fd = open_regular_fd(path);
  if (fd < 0) return false;
  struct stat info;
  bool done = fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) <= max_bytes;
  // One byte more than the file held when it was opened: a file that grows while it is read is
  // not read at all.
  if (done) bytes->resize(static_cast<size_t>(info.st_size) + 1);
  size_t got = 0;
  while (done && got < bytes->size()) {
    const ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) done = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (done && got < bytes->size()) {
    bytes->resize(got);
    return true;
  }
  bytes->clear();
  return false;
}

bool open_own_file(const char* path, OwnFile* file) {
  struct stat looked;
  const bool existed = lstat(path, &looked) == 0;
  if (existed && (!S_ISREG(looked.st_mode) || looked.st_nlink != 1)) return false;
  // O_NOFOLLOW and O_NONBLOCK for what may take the name between the look and the opening.
  const int fd =
      open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat opened;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1 ||
      (existed && !is_same_file(looked, opened)) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ftruncate(fd, 0) != 0) {
    close(fd);
    return false;
  }
  file->fd = fd;
  file->device = opened.st_dev;
  file->inode = opened.st_ino;
  return true;
}

void remove_own_file_if_empty(const char* path, const OwnFile& file) {
  struct stat entry;
  if (lstat(path, &entry) != 0 || !S_ISREG(entry.st_mode) || entry.st_dev != file.device ||
      entry.st_ino != file.inode || entry.st_size != 0)
    return;
  unlink(path);
}
