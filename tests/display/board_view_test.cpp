// The board's parts where their placing is the point: stone stacks, arrows and which pit each
// cell shows. Whole board screens are pinned by the golden screens.
#include "display/board_view.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "display/pictures.h"
#include "game/game_state.h"
#include "support/hostile_files.h"
#include "support/scripted_platform.h"
#include "support/test_support.h"

namespace {

Session& session = test_session();

GameState game_state;

using Pixels = std::vector<uint16_t>;

Pixels screen_copy() {
  const uint16_t* first = pixel_address(0, 0);
  return Pixels(first, first + SCREEN_WIDTH * SCREEN_HEIGHT);
}

// Equal screens, or the number of differing pixels and the first of them with both colours.
::testing::AssertionResult same_screen(const Pixels& drawn, const Pixels& expected) {
  int differing = 0;
  size_t first = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] == expected[i]) continue;
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, first at (" << first % SCREEN_WIDTH << ", "
         << first / SCREEN_WIDTH << "): drawn " << drawn[first] << ", expected " << expected[first];
}

void restore_screen(const Pixels& pixels) {
  std::copy(pixels.begin(), pixels.end(), pixel_address(0, 0));
}

// Blits a picture file straight from SDL_image and SDL's own conversion, so the game's drawing
// must come out the same.
void blit_file(const std::string& path, int x, int y, int w, int h) {
  SDL_Surface* decoded = IMG_Load(path.c_str());
  ASSERT_NE(decoded, nullptr) << path;
  // Laid out as the game keeps its stones and arrows, so that SDL blends with the same rounding.
  SDL_Surface* picture = SDL_DisplayFormatAlpha(decoded);
  SDL_FreeSurface(decoded);
  ASSERT_NE(picture, nullptr) << path;
  SDL_SetAlpha(picture, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  SDL_Rect source = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(picture, &source, screen, &place);
  SDL_FreeSurface(picture);
}

std::string stone_file(int n) {
  char path[64];
  std::snprintf(path, sizeof path, "./images/stone%02d-50x50.png", n);
  return path;
}

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    open_test_screen();
    install_run_files(folder_.path());
    new_game(&game_state, Rules::AWARI, 4);
  }

  // Replaces every stone picture by an opaque square of its own colour, so each cell shows
  // plainly which count it was drawn with.
  static Colour stone_colour(int n) { return map_colour(20 * n + 15, 255 - 20 * n, 100); }
  void use_plain_stones() {
    for (int n = 0; n < STONE_PICTURES; ++n) {
      write_plain_png(stone_file(n).c_str(), 50, 50, static_cast<uint8_t>(20 * n + 15),
                      static_cast<uint8_t>(255 - 20 * n), 100);
    }
  }

  TempFolder folder_;
};

// ---- pits -------------------------------------------------------------------------------------

std::string tens_file(int tens) {
  char path[64];
  std::snprintf(path, sizeof path, "./images/tens%02d-50x50.png", tens);
  return path;
}

struct PitCase {
  const char* name;
  int count;
  std::vector<std::string> layers;  // the picture files, bottom first
};

class PitStackTest : public BoardViewTest, public ::testing::WithParamInterface<PitCase> {};

TEST_P(PitStackTest, EmptyPitThenTensThenTheRest) {
  const PitCase& c = GetParam();
  load_board_pictures(&session.board_pictures, session.storage);
  show_board_image(session.board_pictures);
  const Pixels board = screen_copy();
  draw_pit(loaded_board_pictures(), 60, 106, c.count);
  const Pixels drawn = screen_copy();

  restore_screen(board);
  for (const std::string& layer : c.layers) blit_file(layer, 60, 106, 50, 50);
  EXPECT_TRUE(same_screen(drawn, screen_copy()));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PitStackTest,
    ::testing::Values(
        PitCase{"Empty", 0, {stone_file(0)}}, PitCase{"Seven", 7, {stone_file(0), stone_file(7)}},
        PitCase{"Nine", 9, {stone_file(0), stone_file(9)}},
        PitCase{"Ten", 10, {stone_file(0), tens_file(1)}},
        PitCase{"Eleven", 11, {stone_file(0), tens_file(1), stone_file(1)}},
        PitCase{"Twenty", 20, {stone_file(0), tens_file(2)}},
        PitCase{"TwentyFive", 25, {stone_file(0), tens_file(2), stone_file(5)}},
        PitCase{"NinetySix", 96, {stone_file(0), tens_file(9), stone_file(6)}},
        PitCase{"PastWhatThePicturesTell", 130, {stone_file(0), tens_file(9), stone_file(9)}},
        PitCase{"BelowZeroIsEmpty", -3, {stone_file(0)}}),
    [](const ::testing::TestParamInfo<PitCase>& info) { return info.param.name; });

// A pit's cell as drawn alone on the board picture, with no count label.
Pixels pit_cell(int count) {
  show_board_image(loaded_board_pictures());
  draw_pit(loaded_board_pictures(), 60, 106, count);
  Pixels cell;
  for (int y = 106; y < 106 + PIT_SIZE; ++y)
    for (int x = 60; x < 60 + PIT_SIZE; ++x) cell.push_back(*pixel_address(x, y));
  return cell;
}

// How clear each pixel of a picture file is: 0 clear, 255 solid.
std::vector<uint8_t> alpha_of(const std::string& path) {
  std::vector<uint8_t> alpha;
  SDL_Surface* picture = IMG_Load(path.c_str());
  if (picture == nullptr || picture->format->Amask == 0) return alpha;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel,
                  static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch +
                      x * picture->format->BytesPerPixel,
                  picture->format->BytesPerPixel);
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixel, picture->format, &r, &g, &b, &a);
      alpha.push_back(a);
    }
  }
  SDL_FreeSurface(picture);
  return alpha;
}

// With the real pictures, 2, 12 and 22 seeds look apart without their digits, and 12 is the 2's
// stones over the mark of one ten: where the two stones lie it is the pit of 2, everywhere else
// the pit of 10; 22 in the same way the 2's stones over the mark of two tens.
TEST_F(BoardViewTest, TensShowApartFromTheRestWithTheRealPictures) {
  const Pixels two = pit_cell(2);
  const Pixels twelve = pit_cell(12);
  const Pixels twenty_two = pit_cell(22);
  EXPECT_NE(two, twelve);
  EXPECT_NE(twelve, twenty_two);
  EXPECT_NE(two, twenty_two);

  const std::vector<uint8_t> stones = alpha_of(stone_file(2));
  ASSERT_EQ(stones.size(), two.size());
  const struct {
    const char* name;
    const Pixels& pit;
    Pixels tens_alone;
  } rows[] = {{"12", twelve, pit_cell(10)}, {"22", twenty_two, pit_cell(20)}};
  for (const auto& row : rows) {
    EXPECT_NE(row.tens_alone, pit_cell(0)) << row.name << ": its tens leave no mark";
    for (size_t i = 0; i < stones.size(); ++i) {
      if (stones[i] == SDL_ALPHA_OPAQUE) {
        ASSERT_EQ(row.pit[i], two[i])
            << row.name << ": a stone of 2 hidden at " << i % PIT_SIZE << "," << i / PIT_SIZE;
      } else if (stones[i] == SDL_ALPHA_TRANSPARENT) {
        ASSERT_EQ(row.pit[i], row.tens_alone[i])
            << row.name << ": the mark of its tens not shown at " << i % PIT_SIZE << ","
            << i / PIT_SIZE;
      }
    }
  }
}

// ---- arrows -----------------------------------------------------------------------------------

struct ArrowCase {
  const char* name;
  int kind;
  int y;
  const char* file;
  int top;
};

class ArrowPlaceTest : public BoardViewTest, public ::testing::WithParamInterface<ArrowCase> {};

// Column 5's arrow is centred on x 275 and covers x 269 .. 280; the down arrow ends just above
// North's row, the up arrow begins on the row below South's.
TEST_P(ArrowPlaceTest, ArrowCoversItsTwelvePixels) {
  const ArrowCase& c = GetParam();
  fill_screen(map_colour(90, 60, 30));
  const Pixels before = screen_copy();
  draw_cursor_arrow(loaded_board_pictures(), 50 * 5 + 25, c.y, c.kind);
  const Pixels drawn = screen_copy();

  restore_screen(before);
  blit_file(c.file, 269, c.top, 12, 12);
  EXPECT_TRUE(same_screen(drawn, screen_copy()));
  bool changed = false;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (drawn[y * SCREEN_WIDTH + x] == before[y * SCREEN_WIDTH + x]) continue;
      changed = true;
      ASSERT_TRUE(x >= 269 && x <= 280 && y >= c.top && y < c.top + 12) << x << "," << y;
    }
  }
  EXPECT_TRUE(changed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ArrowPlaceTest,
    ::testing::Values(ArrowCase{"NorthDown", ARROW_DOWN, 56, "./images/down-12x12.png", 44},
                      ArrowCase{"SouthUp", ARROW_UP, 156, "./images/up-12x12.png", 156}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// ---- the board --------------------------------------------------------------------------------

// With opaque stone pictures each cell shows the count it was drawn with: North's row holds pit
// 11 - col, South's row pit col, and the frame's left edge is drawn again over column 0.
TEST_F(BoardViewTest, CellsShowTheirPitsAndTheFrameSurrounds) {
  use_plain_stones();
  for (int pit = 0; pit < 12; ++pit) game_state.pits[pit] = pit % 10;
  game_state.cursor[side_index(Side::NORTH)] = 3;
  game_state.cursor[side_index(Side::SOUTH)] = 1;
  draw_board(loaded_board_pictures(), game_state);

  for (int col = 0; col < 6; ++col) {
    for (int y : {NORTH_ROW_TOP + 1, NORTH_ROW_TOP + 25, NORTH_ROW_TOP + 49}) {
      ASSERT_EQ(*pixel_address(10 + 50 * col + 25, y), stone_colour((11 - col) % 10)) << col;
    }
    for (int y : {SOUTH_ROW_TOP, SOUTH_ROW_TOP + 25, SOUTH_ROW_TOP + 48}) {
      ASSERT_EQ(*pixel_address(10 + 50 * col + 25, y), stone_colour(col)) << col;
    }
    ASSERT_EQ(*pixel_address(10 + 50 * col + 49, NORTH_ROW_TOP + 25),
              stone_colour((11 - col) % 10));
  }
  // Column 0's corner under its count label still shows its stones.
  EXPECT_EQ(*pixel_address(11, 70), stone_colour(11 % 10));
  for (int y = 56; y <= 156; ++y) ASSERT_EQ(*pixel_address(10, y), 0u) << "left edge y " << y;
  for (int y = 55; y <= 156; ++y) ASSERT_EQ(*pixel_address(310, y), 0u) << "right edge y " << y;
  // The top and bottom edges, outside the two arrows (North's at column 3, South's at 1).
  for (int x = 10; x <= 310; ++x) {
    if (x < 169 || x > 180) {
      ASSERT_EQ(*pixel_address(x, 55), 0u) << "top edge x " << x;
    }
    if (x < 69 || x > 80) {
      ASSERT_EQ(*pixel_address(x, 156), 0u) << "bottom edge x " << x;
    }
  }
}

}  // namespace
