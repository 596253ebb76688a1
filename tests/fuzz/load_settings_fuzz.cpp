// Feeds arbitrary bytes to the settings loader as "./bantoro.cfg": whatever the file holds, the
// loader must not crash, and the level and the seeds per pit must stay in range.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "menu/settings.h"

namespace {

std::string work_folder;
int work_folder_fd = -1;
int start_folder_fd = -1;

void remove_work_folder() {
  std::remove((work_folder + "/bantoro.cfg").c_str());
  rmdir(work_folder.c_str());
}

// A private folder, made once, so no run ever touches a real configuration file. The loader
// reads from the working folder, so each run steps into it and back out: the fuzzer's own
// relative paths (corpus, dictionary, crash files) keep meaning the folder it was started in.
void make_work_folder() {
  if (work_folder_fd >= 0) return;
  const char* tmp = getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bantoro-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("bantoro fuzz: mkdtemp");
    abort();
  }
  work_folder = pattern;
  atexit(remove_work_folder);
  work_folder_fd = open(work_folder.c_str(), O_RDONLY | O_DIRECTORY);
  start_folder_fd = open(".", O_RDONLY | O_DIRECTORY);
  if (work_folder_fd < 0 || start_folder_fd < 0) {
    std::perror("bantoro fuzz: open folder");
    abort();
  }
}

void write_settings_file(const uint8_t* data, size_t size) {
  FILE* file = std::fopen((work_folder + "/bantoro.cfg").c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) abort();
  if (std::fclose(file) != 0) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  make_work_folder();
  write_settings_file(data, size);
  reset_settings_state();
  if (fchdir(work_folder_fd) != 0) abort();
  load_settings();
  if (fchdir(start_folder_fd) != 0) abort();
  if (active_settings.level < LEVEL_MIN || active_settings.level > LEVEL_MAX) abort();
  if (active_settings.init_stones < INIT_STONES_MIN ||
      active_settings.init_stones > INIT_STONES_MAX) {
    abort();
  }
  return 0;
}
