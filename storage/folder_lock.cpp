#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

bool lock_player_folder(const Storage& storage) {
  // A lock on the folder itself, not on a file in it: nothing is left behind, whatever the end.
  const int fd = open(storage.player_folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  const bool held_by_another = errno == EWOULDBLOCK;
  close(fd);
  return !held_by_another;
}
