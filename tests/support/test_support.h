// Shared fixtures of the unit tests: a fresh working folder, the dummy-driver screen and the
// game's run-time files.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct Settings;

// How every test prints settings in a failure: found by argument-dependent lookup beside
// Settings, one definition for the whole test program.
void PrintTo(const Settings& s, std::ostream* os);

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

// The scripted platform empty and the state the rules and the screenshots still keep as at
// program start. The game's own state is a fresh Session (app/session.h) in each test; the
// screen is left as it is.
void reset_all_state();

// Copies the game's run-time files (data/) into `folder`, as the install step lays them out.
void install_run_files(const std::string& folder);

std::string read_text_file(const std::string& path);
void write_text_file(const std::string& path, const std::string& content);
bool file_exists(const std::string& path);

// A suite played on the game screen: one temporary run folder holding the game's files is the
// working folder for the whole suite and the dummy screen is open; each test's fresh Session
// loads the pictures afresh from that folder.
class GameScreenSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

 private:
  // A plain pointer, not an owning static: a death test's child ends through exit, and a static
  // owner would remove the folder under the parent's feet.
  static TempFolder* run_folder_;
};

struct Session;
struct BoardPictures;
// The test session's board pictures, loaded from its storage (the working folder) at the first
// call of a test, as the first redraw of the board loads them.
const BoardPictures& loaded_board_pictures();

// The game's Session for the running test, made afresh by reset_all_state at the start of each
// test. It is always made at the same address, so a test file may keep references to its parts.
Session& test_session();
