// Bad input, tried as a hostile player would: the pictures in every shape that can go wrong, and
// the screenshot folder, through the game's real loaders and writers on files in a temporary
// folder. Each row says what the player sees and checks that no file was lost, replaced or left
// behind.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/feedback.h"
#include "app/lifecycle.h"
#include "app/main_loop.h"
#include "app/session.h"
#include "app/turns.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/pictures.h"
#include "display/screenshot.h"
#include "game/game_state.h"
#include "storage/storage.h"
#include "support/hostile_files.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

Session& session = test_session();

// A failing row is reported by its name, not by its bytes.
struct PictureRole;
struct PictureKind;
struct ScreenshotCase;
void PrintTo(const PictureRole& c, std::ostream* os);
void PrintTo(const PictureKind& c, std::ostream* os);
void PrintTo(const ScreenshotCase& c, std::ostream* os);

// ---- the pictures ----

enum class Role { BOARD, HELP, BACKGROUND, SPLASH, STONE, ARROW };

struct PictureKind {
  const char* name;
  PictureShape kind;
  bool usable;  // the game shows it; otherwise it counts as missing
};

struct PictureRole {
  const char* name;
  Role role;
  const char* path;
};

class PictureRow : public BadInput,
                   public ::testing::WithParamInterface<std::tuple<PictureRole, PictureKind>> {};

bool screen_is_black() {
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      if (*pixel_address(x, y) != 0) return false;
  return true;
}

TEST_P(PictureRow, ShowsItOrTreatsItAsMissing) {
  const PictureRole& r = std::get<0>(GetParam());
  const PictureKind& k = std::get<1>(GetParam());
  install_run_files(folder_.path());
  make_picture(r.path, k.kind);
  // A named pipe is never read, by the game or here.
  const auto content = [&r] { return fs::is_regular_file(r.path) ? read_text_file(r.path) : ""; };
  const std::string before = content();
  fill_screen(map_colour(0, 0, 255));
  testing::internal::CaptureStderr();
  const std::clock_t started = std::clock();
  switch (r.role) {
    case Role::BOARD:
      load_board_pictures(&session.board_pictures, session.storage);
      show_board_image(session.board_pictures);
      EXPECT_EQ(session.board_pictures.board != nullptr, k.usable);
      break;
    case Role::HELP:
      show_help_picture(&session.help.picture, session.storage);
      EXPECT_EQ(session.help.picture.picture != nullptr, k.usable);
      break;
    case Role::BACKGROUND:
      show_background_picture(&session.menu.background, session.storage);
      EXPECT_EQ(session.menu.background.picture != nullptr, k.usable);
      break;
    case Role::SPLASH: {
      FullScreenPicture splash;
      show_splash_picture(&splash, test_session().storage);
      free_full_screen_picture(&splash);
      break;
    }
    case Role::STONE:
    case Role::ARROW: {
      GameState game;
      new_game(&game, Rules::AWARI, 4);
      // A board without this picture cannot be played: the game ends with this line, on the
      // screen and on standard error.
      EXPECT_EQ(draw_board_and_status(&session.board_pictures, session.storage, game,
                                      board_scene(session)),
                k.usable ? 1 : 0);
      const std::string reason = r.role == Role::STONE
                                     ? std::string("unable to load ") + r.path + "\n"
                                     : "unable to load up/down arrows png\n";
      EXPECT_EQ(session.board_pictures.failure_reason, k.usable ? "" : reason);
      break;
    }
  }
  const double seconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
  const std::string said = testing::internal::GetCapturedStderr();
  // However the file was made, looking at it costs the processor no more than a tenth of a
  // second here (the compressed texts alone would cost seconds if decoded).
  EXPECT_LT(seconds, 0.1);
  // A picture refused by what it holds is named, with the reason, in one line.
  if (k.kind == PictureShape::MANY_COMPRESSED_TEXTS ||
      k.kind == PictureShape::LARGE_COMPRESSED_TEXT || k.kind == PictureShape::NOT_A_PNG) {
    const std::string name = fs::path(r.path).filename().string();
    EXPECT_NE(said.find(name + ": not a picture the game can show: "), std::string::npos) << said;
  }
  // A full-screen picture that counts as missing leaves a black screen.
  if (r.role != Role::STONE && r.role != Role::ARROW) {
    EXPECT_EQ(screen_is_black(), !k.usable);
  }
  EXPECT_EQ(content(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PictureRow,
    ::testing::Combine(
        ::testing::Values(PictureRole{"Board", Role::BOARD, "./board.png"},
                          PictureRole{"Help", Role::HELP, "./help.png"},
                          PictureRole{"Background", Role::BACKGROUND, "./background.png"},
                          PictureRole{"Splash", Role::SPLASH, "./splash.png"},
                          PictureRole{"Stone", Role::STONE, "./images/stone03-50x50.png"},
                          PictureRole{"Arrow", Role::ARROW, "./images/up-12x12.png"}),
        ::testing::Values(
            PictureKind{"Missing", PictureShape::MISSING, false},
            PictureKind{"Empty", PictureShape::EMPTY, false},
            PictureKind{"Truncated", PictureShape::TRUNCATED, false},
            PictureKind{"NotAPng", PictureShape::NOT_A_PNG, false},
            PictureKind{"SmallerThanTheScreen", PictureShape::SMALL, true},
            PictureKind{"Paletted", PictureShape::PALETTED, true},
            PictureKind{"SixteenBit", PictureShape::SIXTEEN_BIT, true},
            PictureKind{"EightThousandSquare", PictureShape::HUGE, false},
            PictureKind{"NamedPipe", PictureShape::NAMED_PIPE, false},
            // SDL_image would decode these by their content, whatever the name;
            // the game shows PNG files only.
            PictureKind{"JpegOf8000Square", PictureShape::JPEG_8000_SQUARE, false},
            PictureKind{"GifOf16000Square", PictureShape::GIF_16000_SQUARE, false},
            PictureKind{"BmpSmallerThanTheScreen", PictureShape::BMP_SMALL, false},
            // Refused before the decoder sees them, as it would inflate every
            // compressed chunk whole.
            PictureKind{"ManyCompressedTexts", PictureShape::MANY_COMPRESSED_TEXTS, false},
            PictureKind{"LargeCompressedText", PictureShape::LARGE_COMPRESSED_TEXT, false})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// ---- an end asked for while the pictures load ----

// The window closed, or SIGTERM (which SDL queues as its close), while the board's pictures are
// decoded: the load stops at the next picture, and the game ends as the close ends it, status 0,
// the game kept, however long the rest would have taken.
TEST_F(BadInput, AnEndAskedDuringTheLoadIsHeardAtTheNextPicture) {
  install_run_files(folder_.path());
  script::push_quit(script::now_ms());
  BoardPictures pictures;
  EXPECT_FALSE(load_board_pictures(&pictures, session.storage));
  EXPECT_TRUE(pictures.is_end_asked);
  EXPECT_NE(pictures.stones[0], nullptr);
  EXPECT_EQ(pictures.stones[1], nullptr) << "the load went on past the end asked for";
  EXPECT_STREQ(pictures.failure_reason, "") << "no picture is missing";
  free_board_pictures(&pictures);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        install_window_closed_action(&session);
        session.keeping.is_started = true;
        show_game_screen(session);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_TRUE(fs::exists("bantoro.sav")) << "the game was not kept";
}

// ---- the screenshots ----

struct ScreenshotCase {
  const char* name;
  void (*prepare)();
  bool as_player;
  int shots;   // screenshots asked for in a row
  bool saved;  // each says "Saved scr/screenshot_N.png", else "Can't save screenshot !"
  std::vector<std::string> left_in_scr;  // what scr/ holds afterwards (when it is a folder)
};

class ScreenshotRow : public BadInput, public ::testing::WithParamInterface<ScreenshotCase> {};

// The frame the player saw for a second after the screenshot: the board with the file it went
// to, or the failure, under the score line.
uint64_t notice_frame(bool saved, int number) {
  draw_board_and_status(&session.board_pictures, session.storage, session.game_state,
                        board_scene(session));
  char text[64];
  std::snprintf(text, sizeof text, "Saved scr/screenshot_%d.png", number);
  if (saved)
    draw_text(10, 200, text, map_colour(255, 255, 0));
  else
    draw_text(10, 200, "Can't save screenshot !", map_colour(255, 0, 0));
  return script::screen_digest();
}

TEST_P(ScreenshotRow, SaysTheResultAndWritesOverNothing) {
  const ScreenshotCase& c = GetParam();
  // Each result stays for a second of the scripted clock.
  script::set_time_limit_ms(60000 + c.shots * 2000);
  install_run_files(folder_.path());
  c.prepare();
  if (IsSkipped() || HasFatalFailure()) return;
  if (c.as_player) {
    // The player's own run, in a child: the result and the kept number come back as a code.
    const int code = run_as_player([] {
      int32_t number = 0;
      if (save_screenshot(session.storage, &session.next_screenshot, &number)) return 2;
      return next_screenshot_number(session.storage, &session.next_screenshot) == 0 ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "2: the screenshot was saved, 3: the number was used up";
  } else {
    new_game(&session.game_state, Rules::AWARI, 4);
    for (int n = 0; n < c.shots; ++n) {
      session.screenshot_requested = 1;
      session.redraw_requested = 0;
      script::touch(script::now_ms(), 0, 0);
      main_loop_pass(session);
      const std::vector<uint64_t>& frames = script::presented_frames();
      ASSERT_GE(frames.size(), 2u);
      const uint64_t shown = frames[frames.size() - 2];
      EXPECT_EQ(shown, notice_frame(c.saved, n)) << n;
      EXPECT_EQ(next_screenshot_number(session.storage, &session.next_screenshot),
                c.saved ? n + 1 : 0)
          << n;
    }
  }
  if (fs::is_directory("scr")) {
    std::vector<std::string> left = entries("scr");
    EXPECT_EQ(left, c.left_in_scr);
  }
}

std::vector<std::string> hundred_shots() {
  std::vector<std::string> names;
  for (int n = 0; n < 100; ++n) names.push_back("screenshot_" + std::to_string(n) + ".png");
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenshotRow,
    ::testing::Values(
        ScreenshotCase{"NoScrFolder", [] { fs::remove_all("scr"); }, false, 2, false, {}},
        ScreenshotCase{"ScrIsAFile",
                       [] {
                         fs::remove_all("scr");
                         write_text_file("scr", "a file");
                       },
                       false,
                       2,
                       false,
                       {}},
        ScreenshotCase{"ScrReadOnly",
                       [] {
                         chmod(".", 0755);
                         chmod("scr", 0555);
                       },
                       true,
                       1,
                       false,
                       {}},
        ScreenshotCase{"FullMedium",
                       [] {
                         if (!mount_small_medium("scr")) GTEST_SKIP() << "a tmpfs needs root";
                         fill_medium("scr");
                       },
                       false,
                       2,
                       false,
                       {"filler"}},
        ScreenshotCase{"HundredInARow", [] {}, false, 100, true, hundred_shots()}),
    row_name<ScreenshotCase>);

// ---- the screenshots cut short ----

class InterruptedScreenshot : public BadInput {
 protected:
  void SetUp() override {
    BadInput::SetUp();
    install_run_files(folder_.path());
    new_game(&session.game_state, Rules::AWARI, 4);
    fill_screen(map_colour(0, 0, 255));
  }
};

// A kill or a power cut before the picture is whole leaves no picture under a number, only the
// game's own temporary file, which the next start removes.
TEST_F(InterruptedScreenshot, KilledWhileWritingLeavesNoScreenshot) {
  EXPECT_TRUE(killed_during_save(false, [](const Storage& storage) {
    int32_t next = 0;
    int32_t number = 0;
    save_screenshot(storage, &next, &number);
  }));
  const std::vector<std::string> left = entries("scr");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind(".bantoro-", 0), 0u) << left[0];
  remove_interrupted_screenshots(session.storage);
  EXPECT_EQ(entries("scr"), std::vector<std::string>{});
  EXPECT_EQ(next_screenshot_number(session.storage, &session.next_screenshot), 0);
}

// An empty screenshot_N.png is what an older version left when it was cut short: no picture, so
// the next start takes it away and its number is free again. Every other file stays.
TEST_F(InterruptedScreenshot, AnOlderVersionsEmptyScreenshotIsNoScreenshot) {
  write_text_file("scr/screenshot_0.png", "");
  write_text_file("scr/screenshot_1.png", "earlier");
  write_text_file("scr/screenshot_2.png", "");
  symlink("screenshot_1.png", "scr/screenshot_3.png");
  write_text_file("scr/notes.txt", "");
  remove_interrupted_screenshots(session.storage);
  EXPECT_EQ(entries("scr"),
            (std::vector<std::string>{"notes.txt", "screenshot_1.png", "screenshot_3.png"}));
  int32_t number = -1;
  ASSERT_TRUE(save_screenshot(session.storage, &session.next_screenshot, &number));
  EXPECT_EQ(number, 0);
  EXPECT_EQ(read_text_file("scr/screenshot_1.png"), "earlier");
  EXPECT_EQ(next_screenshot_number(session.storage, &session.next_screenshot), 2);
}

void PrintTo(const PictureRole& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const PictureKind& c, std::ostream* os) { print_row(c, os); }
void PrintTo(const ScreenshotCase& c, std::ostream* os) { print_row(c, os); }

}  // namespace
