/*
 * Sets up and clears away what a test of the game stands on: a temporary working folder, the run
 * files, the dummy screen and one Session. The folder becomes the process's working folder, so it
 * has to exist before anything is opened by a relative path. The Session is shared by all callers
 * and rebuilt in place by reset_all_state, which also resets the scripted machine.
 */
#include "support/test_support.h"

#include <SDL.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "app/session.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "settings/settings.h"
#include "support/scripted_platform.h"

TempFolder::TempFolder() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) != nullptr) previous_ = buffer;
  std::string pattern = (std::filesystem::temp_directory_path() / "bantoro-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  path_ = pattern;
  if (chdir(path_.c_str()) != 0) {
    std::perror("chdir");
    std::abort();
  }
}

TempFolder::~TempFolder() {
  // Goes back first, so the process is not left standing in a folder that is about to be removed.
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::perror("chdir");
  std::error_code ignored;
  // A test may have made files unreadable or folders unwritable; give them back first.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    // The iterator enters a subfolder when it steps on, after this body has run, so a folder made
    // unreadable is opened up in time.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void open_test_screen() {
  if (!open_screen("./icon.png")) {
    std::fprintf(stderr, "the dummy screen: %s\n", SDL_GetError());
    std::abort();
  }
  SDL_FillRect(screen, nullptr, 0);
}

namespace {

// Room for one Session, made and unmade in place; the first is made at the first call.
alignas(Session) unsigned char session_storage[sizeof(Session)];
bool session_made = false;

// The old Session is destroyed before the new one is built in the same bytes. The last one is not
// destroyed at exit, because the storage is a plain byte array.
void make_fresh_session() {
  if (session_made) reinterpret_cast<Session*>(session_storage)->~Session();
  new (session_storage) Session();
  session_made = true;
}

}  // namespace

Session& test_session() {
  if (!session_made) make_fresh_session();
  return *reinterpret_cast<Session*>(session_storage);
}

// Loads again on every call, into the shared session. After reset_all_state, call it again before
// using the pictures.
const BoardPictures& loaded_board_pictures() {
  Session& session = test_session();
  load_board_pictures(&session.board_pictures, session.storage);
  return session.board_pictures;
}

void reset_all_state() {
  script::reset();
  make_fresh_session();
}

// Installing again restores changed files but leaves added ones in place.
void install_run_files(const std::string& folder) {
  std::filesystem::copy(
      BANTORO_DATA_DIR, folder,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(folder) / "scr" / ".gitkeep", ignored);
}

// A file that cannot be opened reads as empty text.
std::string read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_text_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// True for folders too; a link whose target is gone counts as missing.
bool file_exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

TempFolder* GameScreenSuite::run_folder_ = nullptr;

// The order matters: the first step changes the working folder, the second fills it, and the
// screen's icon is then looked up there as ./icon.png.
void GameScreenSuite::SetUpTestSuite() {
  run_folder_ = new TempFolder();
  install_run_files(run_folder_->path());
  open_test_screen();
}

void GameScreenSuite::TearDownTestSuite() {
  delete run_folder_;
  run_folder_ = nullptr;
}

void PrintTo(const Settings& s, std::ostream* os) {
  *os << "{mode " << static_cast<int>(s.game_mode) << ", rules " << static_cast<int>(s.game_rules)
      << ", level " << s.level << ", stones " << s.init_stones << ", pace " << s.pace << ", sound "
      << s.sound << "}";
}
