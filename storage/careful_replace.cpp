// The careful replacement of a player's file: a temporary file renamed over the old one where the
// folder allows it, an undoable write in place where it does not.
#include "storage/careful_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "storage/temporary_files.h"

namespace {

// The old content of a file written in place is held in memory to undo a failed write; a
// player's file is a few dozen bytes to a few kilobytes, so anything larger is not ours to
// rewrite in place.
constexpr off_t MAX_IN_PLACE_BYTES = 64 * 1024;
constexpr int MAX_LINK_HOPS = 16;
enum class TempWrite { WRITTEN, FAILED, REFUSED };

void pause_if_asked(ReplacePause pause) {
  if (pause != nullptr) pause();
}

// The file that path names once its symbolic links are followed, whether or not it exists; false
// when the links run in a circle or too deep.
bool follow_links(const char* path, char* target, size_t size) {
  std::snprintf(target, size, "%s", path);
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat entry;
    if (lstat(target, &entry) != 0 || !S_ISLNK(entry.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t n = readlink(target, link, sizeof link - 1);
    if (n < 0) return false;
    link[n] = '\0';
    char next[PATH_MAX];
    if (link[0] == '/') {
      std::snprintf(next, sizeof next, "%s", link);
    } else {
      char folder[PATH_MAX];
      folder_of(target, folder, sizeof folder);
      if (std::snprintf(next, sizeof next, "%s/%s", folder, link) >= static_cast<int>(sizeof next))
        return false;
    }
    std::snprintf(target, size, "%s", next);
  }
  return false;
}

bool write_all_at(int fd, const char* bytes, size_t length, off_t offset) {
  while (length > 0) {
    const ssize_t n = pwrite(fd, bytes, length, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

bool read_all(int fd, std::vector<char>* bytes, off_t length) {
  bytes->resize(static_cast<size_t>(length));
  size_t got = 0;
  while (got < bytes->size()) {
    const ssize_t n = pread(fd, bytes->data() + got, bytes->size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// Where the old content of a file written in place waits until the new one is whole: beside it,
// named after it (".bantoro-tally.txt.in-place"), a name no temporary file takes.
bool in_place_backup_path(const char* target, char* path, size_t size) {
  char folder[PATH_MAX];
  folder_of(target, folder, sizeof folder);
  const int n =
      std::snprintf(path, size, "%s/%s%s.in-place", folder, TEMPORARY_PREFIX, name_of(target));
  return n > 0 && static_cast<size_t>(n) < size;
}

void sync_folder_of(const char* path) {
  char folder[PATH_MAX];
  folder_of(path, folder, sizeof folder);
  const int folder_fd = open(folder, O_RDONLY | O_DIRECTORY);
  if (folder_fd < 0) return;
  (void)fsync(folder_fd);
  close(folder_fd);
}

// Keeps `old` beside the target before it is written over; false when the folder takes no new
// file (the write in place then goes on without it).
bool keep_in_place_backup(const char* backup, const std::vector<char>& old) {
  struct stat entry;
  // One left by a write that the start-up did not see through is no longer the file's content.
  if (lstat(backup, &entry) == 0 && S_ISREG(entry.st_mode)) unlink(backup);
  const int fd = open(backup, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool kept = write_all_at(fd, old.data(), old.size(), 0) && fsync(fd) == 0;
  if (close(fd) != 0) kept = false;
  if (!kept) {
    unlink(backup);
    return false;
  }
  sync_folder_of(backup);
  return true;
}

// Writes the text over the file where it lies. The old content is first kept beside it (where
// the folder takes a file), so a kill at any byte of the write leaves what the next start puts
// back whole (remove_interrupted_replacements). While the new text is shorter than the old, its
// tail is filled with a comment line, so that an interruption before the file is cut to length
// leaves the new lines and a line the readers skip, never old lines after new ones.
bool write_in_place(const char* target, const char* text, size_t length, ReplacePause pause) {
  // The target is a regular file the links led to; nothing else is written in place.
  const int fd = open(target, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  std::vector<char> old;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MAX_IN_PLACE_BYTES ||
      !read_all(fd, &old, info.st_size)) {
    close(fd);
    return false;
  }
  char backup[PATH_MAX];
  const bool has_backup =
      in_place_backup_path(target, backup, sizeof backup) && keep_in_place_backup(backup, old);
  std::vector<char> padded(text, text + length);
  if (old.size() > length) {
    const size_t extra = old.size() - length;
    if (extra >= 2) {
      padded.push_back('#');
      padded.insert(padded.end(), extra - 2, ' ');
    }
    padded.push_back('\n');
  }
  bool done = write_all_at(fd, padded.data(), padded.size(), 0);
  if (done) pause_if_asked(pause);
  if (done) done = ftruncate(fd, static_cast<off_t>(length)) == 0 && fsync(fd) == 0;
  if (!done) {
    // Put back what the player had, byte for byte.
    (void)write_all_at(fd, old.data(), old.size(), 0);
    if (ftruncate(fd, info.st_size) != 0) {
      // Nothing more can be done if the medium refuses even that; what was written back is kept.
    }
    (void)fsync(fd);
  }
  if (close(fd) != 0) done = false;
  if (has_backup) {
    unlink(backup);
    sync_folder_of(backup);
  }
  return done;
}

// A write in place cut short left the old content beside the file: it goes back in place, whole,
// and then the copy goes.
void restore_interrupted_in_place(const char* target) {
  char backup[PATH_MAX];
  struct stat entry;
  if (!in_place_backup_path(target, backup, sizeof backup) || lstat(backup, &entry) != 0 ||
      !S_ISREG(entry.st_mode) || entry.st_size > MAX_IN_PLACE_BYTES) {
    return;
  }
  const int from = open(backup, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (from < 0) return;
  std::vector<char> old;
  const bool read = read_all(from, &old, entry.st_size);
  close(from);
  if (!read) return;
  const int fd = open(target, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  bool restored = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                  write_all_at(fd, old.data(), old.size(), 0) &&
                  ftruncate(fd, static_cast<off_t>(old.size())) == 0 && fsync(fd) == 0;
  if (close(fd) != 0) restored = false;
  if (restored) {
    unlink(backup);
    sync_folder_of(backup);
  }
}

// Writes the text to a new file beside the target, named after `name`, and renames it over the
// target; REFUSED when the folder will not take the temporary file, FAILED on any other failure
// (nothing then left).
TempWrite write_through_temp(const char* target, const char* name, const char* text, size_t length,
                             const struct stat* old, ReplacePause pause) {
  char folder[PATH_MAX];
  folder_of(target, folder, sizeof folder);
  char temp[PATH_MAX];
  const int fd = create_temporary_file(folder, name, temp, sizeof temp);
  if (fd < 0 && temp[0] == '\0') return TempWrite::FAILED;
  if (fd < 0) return TempWrite::REFUSED;
  // The player's file stays theirs. Where the process may not give the owner (it is not root),
  // or the medium keeps no modes (the console's FAT card), the file is still saved.
  if (old != nullptr) {
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
      // Not root, or a card without owners: the file is saved as the player's process owns it.
    }
    (void)fchmod(fd, old->st_mode & 07777);
  } else {
    (void)fchmod(fd, new_file_mode());
  }
  bool done = write_all_at(fd, text, length, 0) && fsync(fd) == 0;
  if (close(fd) != 0) done = false;
  if (done) pause_if_asked(pause);
  if (done && std::rename(temp, target) != 0) done = false;
  if (!done) {
    unlink(temp);
    return TempWrite::FAILED;
  }
  // The rename itself reaches the card only with its folder: "File saved !" must survive a power
  // cut right after it. A folder that cannot be synced still holds the old file or the new one.
  sync_folder_of(target);
  return TempWrite::WRITTEN;
}

bool is_for_the_same_name(const char* name, const void* wanted) {
  return std::strcmp(name, static_cast<const char*>(wanted)) == 0;
}

}  // namespace

bool replace_file_carefully(const char* path, const char* text, size_t length, ReplacePause pause) {
  char target[PATH_MAX];
  if (!follow_links(path, target, sizeof target)) return false;
  struct stat old;
  const bool exists = stat(target, &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;
  // A rename would give this name a new file and leave the other names with the old one.
  if (exists && old.st_nlink > 1) return write_in_place(target, text, length, pause);
  // The temporary file is named after the name the game uses, not the link's target, so that the
  // clean-up at start-up knows what to look for in both folders.
  const TempWrite result =
      write_through_temp(target, name_of(path), text, length, exists ? &old : nullptr, pause);
  if (result == TempWrite::REFUSED) return exists && write_in_place(target, text, length, pause);
  return result == TempWrite::WRITTEN;
}

void remove_interrupted_replacements(const char* path) {
  const char* name = name_of(path);
  char folder[PATH_MAX];
  folder_of(path, folder, sizeof folder);
  remove_temporary_files(folder, is_for_the_same_name, name);
  char target[PATH_MAX];
  if (!follow_links(path, target, sizeof target)) return;
  restore_interrupted_in_place(target);
  char target_folder[PATH_MAX];
  folder_of(target, target_folder, sizeof target_folder);
  struct stat a, b;
  if (stat(folder, &a) == 0 && stat(target_folder, &b) == 0 && a.st_dev == b.st_dev &&
      a.st_ino == b.st_ino)
    return;
  remove_temporary_files(target_folder, is_for_the_same_name, name);
}
