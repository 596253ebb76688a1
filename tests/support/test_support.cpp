#include "support/test_support.h"

#include <SDL.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "app/main_loop.h"
#include "app/session.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "input/input.h"
#include "menu/help_viewer.h"
#include "menu/options_menu.h"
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
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::perror("chdir");
  std::error_code ignored;
  // A test may have made files unreadable or folders unwritable; give them back first.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void open_test_screen() {
  static SDL_Surface* test_screen = nullptr;
  if (test_screen == nullptr) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
      std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
      std::abort();
    }
    test_screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, 0);
    if (test_screen == nullptr) {
      std::fprintf(stderr, "SDL_SetVideoMode: %s\n", SDL_GetError());
      std::abort();
    }
  }
  screen = test_screen;
  select_font_6x10();
  SDL_FillRect(screen, nullptr, 0);
}

void reset_all_state() {
  script::reset();
  reset_session();
  reset_main_loop_state();
  reset_input_state();
  reset_options_menu_state();
  reset_help_viewer_state();
  reset_screenshot_state();
  reset_draw_state();
  reset_pictures_state();
}

void install_run_files(const std::string& folder) {
  std::filesystem::copy(
      BANTORO_DATA_DIR, folder,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(folder) / "scr" / ".gitkeep", ignored);
}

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

bool file_exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

TempFolder* GameScreenSuite::run_folder_ = nullptr;

void GameScreenSuite::SetUpTestSuite() {
  run_folder_ = new TempFolder();
  install_run_files(run_folder_->path());
  open_test_screen();
  reset_pictures_state();
}

void GameScreenSuite::TearDownTestSuite() {
  reset_pictures_state();
  delete run_folder_;
  run_folder_ = nullptr;
}
