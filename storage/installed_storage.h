// The installed layout: the game in PREFIX/bin, its read-only files in PREFIX/share/bantoro, and
// the player's files in the folders of the XDG base directories, each under "bantoro/":
//   the settings                           $XDG_CONFIG_HOME (default ~/.config)
//   the saved game, the records, the tally $XDG_DATA_HOME   (default ~/.local/share)
//   the screenshots                        $XDG_DATA_HOME/bantoro/screenshots
//   the logs                               $XDG_STATE_HOME  (default ~/.local/state)
// The game runs from any folder there and never writes into the prefix, which may be read-only.
#pragma once

#include <cstddef>

#include "storage/storage.h"

// The variables the installed layout reads, as getenv gives them: null when unset.
struct XdgEnvironment {
  const char* home;
  const char* config_home;
  const char* data_home;
  const char* state_home;
};

// The process's own environment.
XdgEnvironment read_xdg_environment();

// The base folder an XDG variable names: its value when that is an absolute path; otherwise (unset,
// empty or relative, which the XDG rules say to ignore) `home` followed by `fallback`
// ("/.config"). False, and `out` empty, when neither gives an absolute path (no home, or a
// relative one) or the path does not fit.
bool xdg_base_folder(const char* value, const char* home, const char* fallback, char* out,
                     size_t size);

// True when the game at `executable_folder` (an absolute path) is installed: the folder
// "../share/bantoro" beside it exists and the executable's own folder holds no board picture (that
// would be a run folder). Writes that data folder into `out`.
bool find_installed_data(const char* executable_folder, char* out, size_t size);

// The installed layout over `data_folder`, its player's folders named from `environment` but not
// made yet. A folder that cannot be named (no home) is left empty, so its files are not saved,
// and `message` gets one line saying so (else it is left empty).
Storage installed_storage(const char* data_folder, const XdgEnvironment& environment, char* message,
                          size_t size);

// Makes each of the player's folders that does not exist yet, with the folders above it, mode
// 0700 (they hold the player's settings and games, for the player's eyes alone). A folder that
// cannot be made is emptied, so its files are not saved, and a line saying which and why is
// added to `message`. True when every folder is there.
bool make_player_folders(Storage* storage, char* message, size_t size);
