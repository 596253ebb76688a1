// The review of a game's moves, back and forth with L and R (Left and Right on the desktop),
// each position shown as it was, board, counts and last-move marks; and the pages of text the
// menu opens over the records (the tally, the word that no game is on record), left by any
// button the review would take.
#pragma once

#include <cstdint>
#include <vector>

#include "display/board_scene.h"
#include "display/control_names.h"
#include "display/pictures.h"
#include "display/review_screen.h"
#include "game/game_state.h"
#include "screens/screen.h"

struct GameRecord;
struct Storage;
struct Tally;

// Room for one line of a text page.
constexpr int PAGE_LINE_SIZE = 52;

// "South wins 25-23", "Draw 24-24", "North resigned: South wins 30-18" for a game that ended
// with the stores `stores` (South's, then North's).
void format_result_line(Winner winner, bool has_resigned, Side resigned_side, const int32_t* stores,
                        char* text, int size);
// The tally's lines into `lines`, at most `max`; how many.
int format_tally_lines(const Tally& tally, char (*lines)[PAGE_LINE_SIZE], int max);

class ReviewScreen : public Screen {
 public:
  ReviewScreen();
  // Ready to show `record` from its last move, on `pictures` loaded from `storage`.
  void open(const GameRecord& record, Controls controls, BoardPictures* pictures,
            const Storage* storage);
  void draw() override;
  ScreenAnswer take_input(const InputEvent& ev) override;
  ScreenAnswer take_time(uint32_t now_ms) override;

 private:
  // Every position of the game, so that a step either way is a redraw and nothing more.
  std::vector<GameState> positions_;
  int32_t count_ = 0;
  int32_t at_ = 0;
  // False for a game past the moves a record keeps: its final position alone is shown.
  bool moves_kept_ = true;
  char result_[PAGE_LINE_SIZE] = "";
  BoardScene scene_{};
  BoardPictures* pictures_ = nullptr;
  const Storage* storage_ = nullptr;
  // A picture of the board could not be loaded: the review closes at once.
  bool has_failed_ = false;
};

// A page of lines under a title on black, with the keys that leave it on the last row.
class TextPageScreen : public Screen {
 public:
  TextPageScreen();
  // The tally's page, or the page of "Last game" when no game is on record.
  void open_tally(const Tally& tally, Controls controls);
  void open_no_record(Controls controls);
  void draw() override;
  ScreenAnswer take_input(const InputEvent& ev) override;

 private:
  const char* title_ = "";
  char lines_[TEXT_PAGE_LINES][PAGE_LINE_SIZE] = {};
  int count_ = 0;
  const char* footer_ = "";
};
