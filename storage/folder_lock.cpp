#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A lock on the folder itself, not on a file in it: nothing is left behind, whatever the end.
// True unless another game holds it.
bool lock_folder(const char* folder) {
  if (folder[0] == '\0') return true;
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  const bool held_by_another = errno == EWOULDBLOCK;
  close(fd);
  return !held_by_another;
}

}  // namespace

bool lock_player_folder(const Storage& storage) {
  if (!lock_folder(storage.player_folder)) return false;
  if (!storage.is_installed) return true;
  // Installed, the player's files lie in several folders, which two games with one home and
  // different XDG variables may share: each is locked, once.
  const char* const others[] = {storage.settings_folder, storage.log_folder,
                                storage.screenshot_folder};
  for (size_t i = 0; i < sizeof others / sizeof others[0]; ++i) {
    bool is_locked_already = std::strcmp(others[i], storage.player_folder) == 0;
    for (size_t j = 0; j < i; ++j) is_locked_already |= std::strcmp(others[i], others[j]) == 0;
    if (!is_locked_already && !lock_folder(others[i])) return false;
  }
  return true;
}
