// Shared fixtures of the unit tests: a fresh working folder, the dummy-driver screen and the
// game's run-time files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menu/options_menu.h"

// A new empty folder under the system's temporary folder, made the working folder for the
// object's lifetime; the previous working folder is restored and the folder removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// SDL's video on the dummy driver and the 320 x 240 x 16 screen, opened once per test process;
// `screen` points at it, the 6 x 10 font is current and the screen is cleared to black.
void open_test_screen();

// Every module's state as at program start and the scripted platform empty: the one reset
// each test begins from. The screen and the font are left as they are. The menu holds what the
// app hands it at each opening (session_menu_files), so a test may draw it alone.
void reset_all_state();

// What the app hands the options menu: the session's storage and screenshot number, and the
// help text's path in its data folder.
MenuFiles session_menu_files();

// Copies the game's run-time files (data/) into `folder`, as the install step lays them out.
void install_run_files(const std::string& folder);

std::string read_text_file(const std::string& path);
void write_text_file(const std::string& path, const std::string& content);
bool file_exists(const std::string& path);

// A suite played on the game screen: one temporary run folder holding the game's files is the
// working folder for the whole suite, the dummy screen is open and the pictures load afresh from
// that folder.
class GameScreenSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 private:
  // A plain pointer, not an owning static: a death test's child ends through exit, and a static
  // owner would remove the folder under the parent's feet.
  static TempFolder* run_folder_;
};
