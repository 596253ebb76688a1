// Where every file the game reads or writes lies: the player's own files (the settings, the logs,
// the screenshots, and the saved game, the game records and the tally) and the game's read-only
// data (the pictures and the help text). One Storage value, made once at start-up by the function
// of the layout the game runs in, is handed to whatever opens a file; no other module names a
// folder or a file of the game.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

// Room for any path the game makes, its end included.
constexpr size_t STORAGE_PATH_SIZE = PATH_MAX;

// For tests: what a careful replacement calls once the new content is complete and before it
// becomes the file, the moment an interruption would hurt most. Null does nothing.
using ReplacePause = void (*)();

struct Storage {
  // The folder of the player's files, which the game creates and replaces: all of them in the
  // run folder; the saved game, the records and the tally when installed. The one game at a time
  // holds its lock.
  char player_folder[STORAGE_PATH_SIZE];
  // The folder of the game's own files, which it only reads.
  char data_folder[STORAGE_PATH_SIZE];
  // Installed (storage/installed_storage.h), each kind of player's file has its own folder, and
  // an empty one (no home, or a folder that could not be made) keeps those files unsaved. In the
  // run folder these stay empty and every file lies in `player_folder`.
  bool is_installed;
  char settings_folder[STORAGE_PATH_SIZE];
  char log_folder[STORAGE_PATH_SIZE];
  // Holds the numbered screenshots themselves.
  char screenshot_folder[STORAGE_PATH_SIZE];
  // The player's home, which the paths the game shows start with "~" for; empty in the run
  // folder.
  char home_folder[STORAGE_PATH_SIZE];
  // Null in play; the end-to-end and bad-input tests use it to stop a save at its worst moment.
  ReplacePause replace_pause;
};

// The run-folder layout, the console's card and build/run: the game's files and the player's lie
// together in the folder the game runs in, so both folders are "." and every path is as the game
// has always written it ("./bantoro.cfg", "./scr/screenshot_0.png", "./board.png").
Storage run_folder_storage();

enum class PlayerFile {
  SETTINGS,           // bantoro.cfg
  STDOUT_LOG,         // stdout.txt
  STDERR_LOG,         // stderr.txt
  SCREENSHOT_FOLDER,  // scr, which holds the numbered screenshots
  SAVED_GAME,         // bantoro.sav
  GAME_RECORDS,       // games.txt
  TALLY,              // tally.txt
};

// Each function below writes a path or a name into `out`; false, and `out` left empty, when it
// does not fit (a path cut short would name another file).

// The path of one of the player's files; false too when the installed layout keeps that file
// unsaved.
bool player_file_path(const Storage& storage, PlayerFile file, char* out, size_t size);
// The path of screenshot `number` in the screenshot folder: "./scr/screenshot_7.png".
bool screenshot_path(const Storage& storage, int32_t number, char* out, size_t size);

// `path`, one of the player's, as the game shows it: "~/.local/share/…" for a path in the home;
// cut short at its start when it does not fit (the end names the file).
void shorten_for_player(const Storage& storage, const char* path, char* out, size_t size);

// The game's read-only files, by their names in the data folder.
constexpr const char* HELP_TEXT = "help.txt";
constexpr const char* BOARD_PICTURE = "board.png";
constexpr const char* BACKGROUND_PICTURE = "background.png";
constexpr const char* HELP_PICTURE = "help.png";
constexpr const char* SPLASH_PICTURE = "splash.png";
// The desktop window's icon, the same picture as the desktop menu's 32 x 32 icon.
constexpr const char* WINDOW_ICON_PICTURE = "icon.png";
constexpr const char* ARROW_DOWN_PICTURE = "images/down-12x12.png";
constexpr const char* ARROW_UP_PICTURE = "images/up-12x12.png";
// How many pit pictures there are: the empty pit and the stones of one to nine seeds, then the
// marks of one to nine tens.
constexpr int PIT_PICTURE_COUNT = 19;
// The name of pit picture n: "images/stone00-50x50.png" to "images/stone09-50x50.png" for n 0 to
// 9, then "images/tens01-50x50.png" to "images/tens09-50x50.png".
bool pit_picture_name(int n, char* out, size_t size);
// The path of the data file named `name`, one of the names above.
bool data_file_path(const Storage& storage, const char* name, char* out, size_t size);
