/*
 * Checks how pictures travel from their files through the session to the screen, what happens when
 * one is missing, and whether the run-time files themselves have the form that the drawing code
 * relies on. The tests share one session, so the fixture resets it, opens the screen and installs
 * the run files before each test. Loading happens at first use and its outcome is remembered,
 * which is why a test that needs a missing picture removes the file before anything is drawn. The
 * last tests bypass the session and read the installed files directly.
 */
#include "display/pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "app/session.h"
#include "display/board_view.h"
#include "display/draw.h"
#include "display/screen_picture.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

// One session serves all the tests here, so pictures loaded by one would still be there for the
// next without the reset in SetUp.
Session& session = test_session();

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    install_run_files(folder_.path());
  }

  // Copies the screen as one run of pixels, which relies on its rows following each other without
  // padding.
  static std::vector<uint16_t> screen_copy() {
    const uint16_t* first = pixel_address(0, 0);
    return std::vector<uint16_t>(first, first + SCREEN_WIDTH * SCREEN_HEIGHT);
  }
  // The screen as the picture file itself gives it, blitted without any conversion of ours.
  static std::vector<uint16_t> screen_of_file(const char* path) {
    // SDL converts the file's pixels to the screen's format during the blit, which gives a result
    // independent of the code under test. The check is an EXPECT because ASSERT can't be used in a
    // function that returns a value. The picture stays on the screen afterwards, so a caller must
    // paint over it before testing what another call draws.
    SDL_Surface* picture = IMG_Load(path);
    EXPECT_NE(picture, nullptr) << path;
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    SDL_FreeSurface(picture);
    return screen_copy();
  }
  static bool is_black(const std::vector<uint16_t>& pixels) {
    for (uint16_t p : pixels)
      if (p != 0) return false;
    return true;
  }

  // Google Test makes a new fixture for each test, so a file removed in one test is back for the
  // next.
  TempFolder folder_;
};

// Describes one full-screen picture through function pointers, so that the same test bodies serve
// the board, the help and the menu although each keeps its picture in a different part of the
// session.
struct FullScreenCase {
  const char* name;
  const char* file;
  void (*show)(Session& session);
  // The surface that the session holds after show, or null when its file could not be loaded.
  SDL_Surface* (*shown)(const Session& session);
  // The picture that text is written over (the help's, the menu's); null for the board.
  FullScreenPicture* (*text_picture)(Session& session);
};

class FullScreenPictureTest : public PicturesTest,
                              public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FullScreenPictureTest, ShowsThePictureWhole) {
  const FullScreenCase& c = GetParam();
  const std::vector<uint16_t> expected = screen_of_file(c.file);
  // The screen still holds the expected picture from screen_of_file. Without this magenta, a show
  // that draws nothing would pass.
  fill_screen(map_colour(255, 0, 255));
  c.show(session);
  EXPECT_EQ(screen_copy(), expected);
  ASSERT_NE(c.shown(session), nullptr);
  if (c.text_picture != nullptr) {
    const SDL_Surface* backdrop = text_backdrop(c.text_picture(session));
    ASSERT_NE(backdrop, nullptr);
    // The loop below reads the backdrop as 16-bit pixels, which is only right once it is in the
    // screen's format.
    ASSERT_TRUE(is_in_screen_format(backdrop));
    // Text over image must find the picture's own colours at every screen position, as the
    // screen's format holds them.
    SDL_Surface* original = IMG_Load(c.file);
    ASSERT_NE(original, nullptr);
    const uint8_t* p = static_cast<const uint8_t*>(original->pixels);
    const int bpp = original->format->BytesPerPixel;
    // Compares a grid of samples, not each pixel. For the file, x is scaled by its bytes per
    // pixel: at 3 bytes, x = 11 starts at byte 33 of the row. For the backdrop, the pitch is in
    // bytes and is halved to step in 16-bit pixels.
    for (int y = 0; y < SCREEN_HEIGHT; y += 13) {
      for (int x = 0; x < SCREEN_WIDTH; x += 11) {
        const uint8_t* q = p + y * original->pitch + x * bpp;
        const uint16_t* row =
            static_cast<const uint16_t*>(backdrop->pixels) + y * (backdrop->pitch / 2);
        ASSERT_EQ(row[x], map_colour(q[0], q[1], q[2])) << x << "," << y;
      }
    }
    SDL_FreeSurface(original);
  }
}

// A missing picture is black, and it is not looked for again when it turns up later.
TEST_P(FullScreenPictureTest, MissingPictureIsBlackUntilRestart) {
  const FullScreenCase& c = GetParam();
  ASSERT_EQ(std::remove(c.file), 0);
  // Magenta first, so that a black screen afterwards shows that the call painted it. The same is
  // done before the second show, which must not profit from the black left by the first.
  fill_screen(map_colour(255, 0, 255));
  c.show(session);
  EXPECT_TRUE(is_black(screen_copy()));
  EXPECT_EQ(c.shown(session), nullptr);
  if (c.text_picture != nullptr) {
    EXPECT_EQ(text_backdrop(c.text_picture(session)), nullptr);
  }

  install_run_files(folder_.path());
  fill_screen(map_colour(255, 0, 255));
  c.show(session);
  EXPECT_TRUE(is_black(screen_copy()));
  EXPECT_EQ(c.shown(session), nullptr);
}

// Each screen writes over its own picture: with the help's picture missing, the help's text must
// not sample the menu's picture, shown just before.
TEST_F(PicturesTest, MissingHelpPictureLeavesTheHelpTextNothingToRead) {
  show_background_picture(&session.menu.background, session.storage);
  // Makes sure there is a menu picture that the help could wrongly pick up; without one the last
  // check would prove nothing.
  ASSERT_NE(text_backdrop(&session.menu.background), nullptr);
  ASSERT_EQ(std::remove("./help.png"), 0);
  show_help_picture(&session.help.picture, session.storage);
  EXPECT_EQ(text_backdrop(&session.help.picture), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, FullScreenPictureTest,
    ::testing::Values(
        FullScreenCase{"Board", "./board.png",
                       [](Session& s) {
                         // The board is loaded and shown by two calls, while the help and the
                         // background do both in one. Each show repeats the load, so the test with
                         // a missing file also checks that a failed load isn't tried again.
                         load_board_pictures(&s.board_pictures, s.storage);
                         show_board_image(s.board_pictures);
                       },
                       [](const Session& s) { return s.board_pictures.board; }, nullptr},
        FullScreenCase{"Help", "./help.png",
                       [](Session& s) { show_help_picture(&s.help.picture, s.storage); },
                       [](const Session& s) { return s.help.picture.picture; },
                       [](Session& s) { return &s.help.picture; }},
        FullScreenCase{"Background", "./background.png",
                       [](Session& s) { show_background_picture(&s.menu.background, s.storage); },
                       [](const Session& s) { return s.menu.background.picture; },
                       [](Session& s) { return &s.menu.background; }}),
    [](const ::testing::TestParamInfo<FullScreenCase>& info) { return info.param.name; });

// A missing required picture is named in one line on standard error, and from then on the
// board reports that it cannot be drawn: the app ends the program with status 1 on that.
struct MissingCase {
  const char* name;
  // Removed before the first draw. With several files gone, the message shows which one the loader
  // reports.
  std::vector<const char*> removed;
  void (*draw)();
  // All that may appear on standard error, line feed included, so a second report would fail the
  // test.
  const char* message;
};

class MissingPictureTest : public PicturesTest,
                           public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPictureTest, IsNamedAndTheBoardCannotBeDrawn) {
  const MissingCase& c = GetParam();
  for (const char* path : c.removed) ASSERT_EQ(std::remove(path), 0) << path;
  // Still 1 although the file is already gone: nothing has tried to load it yet. The draw below
  // triggers the load through loaded_board_pictures(), and its failure turns the answer to 0.
  EXPECT_EQ(are_pictures_loaded(session.board_pictures), 1);
  testing::internal::CaptureStderr();
  c.draw();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
  EXPECT_EQ(are_pictures_loaded(session.board_pictures), 0);
}

// With stones 03 and 07 both missing only 03 is named, so loading stops at the first failure. The
// other rows show that any draw needs the whole set: a pit drawn with 0 fails for want of stone09
// or tens09, and the up arrow fails when only the down arrow is missing. The arrows share one
// message that doesn't say which is absent.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingPictureTest,
    ::testing::Values(
        MissingCase{"FirstMissingStone",
                    {"./images/stone03-50x50.png", "./images/stone07-50x50.png"},
                    [] { draw_pit(loaded_board_pictures(), 10, 56, 4); },
                    "unable to load ./images/stone03-50x50.png\n"},
        MissingCase{"LastStone",
                    {"./images/stone09-50x50.png"},
                    [] { draw_pit(loaded_board_pictures(), 10, 56, 0); },
                    "unable to load ./images/stone09-50x50.png\n"},
        MissingCase{"LastMarkOfTens",
                    {"./images/tens09-50x50.png"},
                    [] { draw_pit(loaded_board_pictures(), 10, 56, 0); },
                    "unable to load ./images/tens09-50x50.png\n"},
        MissingCase{"DownArrow",
                    {"./images/down-12x12.png"},
                    [] { draw_cursor_arrow(loaded_board_pictures(), 25, 56, ARROW_UP); },
                    "unable to load up/down arrows png\n"},
        MissingCase{"UpArrow",
                    {"./images/up-12x12.png"},
                    [] { draw_cursor_arrow(loaded_board_pictures(), 25, 56, ARROW_UP); },
                    "unable to load up/down arrows png\n"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

// Drawing loads the pictures once; a file removed afterwards changes nothing.
TEST_F(PicturesTest, StonesAndArrowsAreLoadedOnceAtFirstUse) {
  draw_pit(loaded_board_pictures(), 10, 56, 3);
  draw_cursor_arrow(loaded_board_pictures(), 25, 56, ARROW_DOWN);
  // A single pit with 3 and one arrow are enough to load every stone, every mark of tens and both
  // arrows.
  for (int n = 0; n < STONE_PICTURES; ++n)
    ASSERT_NE(session.board_pictures.stones[n], nullptr) << n;
  for (int n = 0; n < TENS_PICTURES; ++n) ASSERT_NE(session.board_pictures.tens[n], nullptr) << n;
  ASSERT_NE(session.board_pictures.arrows[ARROW_DOWN], nullptr);
  ASSERT_NE(session.board_pictures.arrows[ARROW_UP], nullptr);
  SDL_Surface* first_stone = session.board_pictures.stones[0];
  ASSERT_EQ(std::remove("./images/stone00-50x50.png"), 0);
  ASSERT_EQ(std::remove("./images/up-12x12.png"), 0);
  draw_pit(loaded_board_pictures(), 10, 56, 0);
  draw_cursor_arrow(loaded_board_pictures(), 25, 156, ARROW_UP);
  // The same address as before the files were removed, so the later draws used the surface already
  // in memory.
  EXPECT_EQ(session.board_pictures.stones[0], first_stone);
}

// ---- the run-time picture set -----------------------------------------------------------------

struct PictureFile {
  const char* path;
  int width;
  int height;
  bool alpha;
};

class PictureSetTest : public PicturesTest, public ::testing::WithParamInterface<PictureFile> {};

TEST_P(PictureSetTest, HasItsSizeAndFormat) {
  const PictureFile& f = GetParam();
  SDL_Surface* picture = IMG_Load(f.path);
  ASSERT_NE(picture, nullptr) << f.path;
  EXPECT_EQ(picture->w, f.width);
  EXPECT_EQ(picture->h, f.height);
  // Stones, marks and arrows need an alpha channel to let the board show around them; the
  // full-screen pictures must have none.
  if (f.alpha) {
    EXPECT_NE(picture->format->Amask, 0u);
  } else {
    // Text over image reads three bytes red, green, blue per pixel.
    EXPECT_EQ(picture->format->BytesPerPixel, 3);
    EXPECT_EQ(picture->format->Amask, 0u);
  }
  SDL_FreeSurface(picture);
}

// Lists the 25 pictures to check: four for the full screen, two arrows and 19 for the pits.
std::vector<PictureFile> run_time_pictures() {
  std::vector<PictureFile> files = {
      {"./board.png", 320, 240, false},          {"./background.png", 320, 240, false},
      {"./help.png", 320, 240, false},           {"./splash.png", 320, 240, false},
      {"./images/down-12x12.png", 12, 12, true}, {"./images/up-12x12.png", 12, 12, true}};
  // The size comes from the constants, so too many names won't compile. Too few would leave null
  // pointers at the end, which the code that builds the test names can't read, so the list must
  // grow with the constants.
  static const char* const pits[STONE_PICTURES + TENS_PICTURES] = {
      "./images/stone00-50x50.png", "./images/stone01-50x50.png", "./images/stone02-50x50.png",
      "./images/stone03-50x50.png", "./images/stone04-50x50.png", "./images/stone05-50x50.png",
      "./images/stone06-50x50.png", "./images/stone07-50x50.png", "./images/stone08-50x50.png",
      "./images/stone09-50x50.png", "./images/tens01-50x50.png",  "./images/tens02-50x50.png",
      "./images/tens03-50x50.png",  "./images/tens04-50x50.png",  "./images/tens05-50x50.png",
      "./images/tens06-50x50.png",  "./images/tens07-50x50.png",  "./images/tens08-50x50.png",
      "./images/tens09-50x50.png"};
  for (const char* pit : pits) files.push_back({pit, 50, 50, true});
  return files;
}

INSTANTIATE_TEST_SUITE_P(RunFiles, PictureSetTest, ::testing::ValuesIn(run_time_pictures()),
                         [](const ::testing::TestParamInfo<PictureFile>& info) {
                           // Google Test accepts no dots, slashes or hyphens in these names, so
                           // they are dropped: "./images/up-12x12.png" becomes "imagesup12x12png".
                           // Two paths that differ only in such characters would clash.
                           std::string name;
                           for (const char* p = info.param.path; *p != 0; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// The status texts stand on the board picture: under them it must stay dark enough for yellow,
// white and cyan glyphs to read.
TEST_F(PicturesTest, BoardIsDarkUnderTheStatusTexts) {
  SDL_Surface* board = IMG_Load("./board.png");
  ASSERT_NE(board, nullptr);
  // Areas in pixels, for glyphs of 6 x 10. "Human vs Human" has 14 characters, so it takes 84
  // pixels, and 30 rows hold three lines of text; the 102 pixels of the score line hold 17
  // characters.
  struct Area {
    int x, y, w, h;
  };
  // The longest texts: "Human vs Human", "CPU Thinking", "North to play", the score line.
  for (const Area& a : {Area{10, 10, 84, 30}, Area{10, 180, 102, 10}}) {
    for (int y = a.y; y < a.y + a.h; ++y) {
      for (int x = a.x; x < a.x + a.w; ++x) {
        // Steps 3 bytes per pixel, which holds because the picture set test requires that format
        // of board.png.
        const uint8_t* p = static_cast<const uint8_t*>(board->pixels) + y * board->pitch + x * 3;
        // The three channels together must stay under 192, an average below 64 of 255. One channel
        // may be brighter if the others make up for it: 150, 20, 20 passes with 190.
        ASSERT_LT(p[0] + p[1] + p[2], 3 * 64) << x << "," << y;
      }
    }
  }
  SDL_FreeSurface(board);
}

// The help pager shows 53 columns and draws bytes as Latin-1 glyphs: the text stays plain ASCII
// within that width so no line is cut.
TEST_F(PicturesTest, HelpTextFitsThePager) {
  const std::string text = read_text_file("./help.txt");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  int line = 1;
  size_t width = 0;
  for (char c : text) {
    // A line feed ends the line and isn't counted in its width.
    if (c == '\n') {
      ++line;
      width = 0;
      continue;
    }
    // Tabs and carriage returns fail here too, so the file must use plain line feeds.
    ASSERT_TRUE(c >= 32 && c < 127) << "line " << line;
    ++width;
    // The width already includes the current character, so the 53rd passes and the 54th fails.
    ASSERT_LE(width, 53u) << "line " << line;
  }
}

}  // namespace
