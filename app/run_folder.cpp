#include "app/run_folder.h"

#include <cstdio>

#include "display/pictures.h"
#include "platform/process.h"

namespace {

constexpr size_t FOLDER_BUFFER = 4096;

}  // namespace

bool enter_run_folder(const Storage& storage, const char* executable_folder, char* message,
                      size_t size) {
  // The name as found in the start folder, kept apart from the next count.
  char missing[FOLDER_BUFFER];
  const int missing_here = count_missing_pictures(storage, missing, sizeof missing);
  if (missing_here < BOARD_PICTURES) return true;
  char started_in[FOLDER_BUFFER];
  if (!platform_working_folder(started_in, sizeof started_in)) {
    std::snprintf(started_in, sizeof started_in, "%s", "(a folder that cannot be named)");
  }
  // Started from elsewhere, as from a desktop's file manager or a shell in another folder: the
  // game's files lie beside the game.
  if (executable_folder != nullptr && platform_change_folder(executable_folder)) {
    char first_missing[FOLDER_BUFFER];
    const int missing_there = count_missing_pictures(storage, first_missing, sizeof first_missing);
    if (missing_there == 0) return true;
    if (missing_there < BOARD_PICTURES) std::snprintf(missing, sizeof missing, "%s", first_missing);
    if (!platform_change_folder(started_in)) {
      // The start folder has just been left; coming back cannot fail unless it was removed.
    }
  }
  std::snprintf(message, size, "bantoro: %s is missing; started in %s%s%s\n", missing, started_in,
                executable_folder != nullptr ? ", the game is in " : "",
                executable_folder != nullptr ? executable_folder : "");
  return false;
}
