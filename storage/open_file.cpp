// Opening the game's files: exclusive creation, and reading regular files only.
#include "storage/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool create_new_file(const char* path, FILE** stream) {
  // Created, never opened: O_EXCL refuses an existing name even when it is a link.
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;
  *stream = fdopen(fd, "wb");
  if (*stream != nullptr) return true;
  close(fd);
  unlink(path);
  // Only a name already taken sends a caller on to the next number.
  errno = 0;
  return false;
}

bool open_regular_file(const char* path, FILE** stream) {
  // Without O_NONBLOCK the opening of a named pipe would wait for a writer that never comes.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return false;
  }
  *stream = fdopen(fd, "r");
  if (*stream != nullptr) return true;
  close(fd);
  return false;
}
