/*
 * Replays a recorded game into a list of positions to step through, and builds the text pages for
 * the tally and for having no record. Opening a review does all the replaying, so drawing and
 * input only move an index through finished positions. Each screen has to be opened before it is
 * drawn, because opening fills what drawing reads. A drawing that fails is remembered, and the
 * next input or time call closes the review.
 */
#include "screens/review.h"

#include <cstdio>

#include "game/sowing.h"
#include "input/input.h"
#include "records/game_records.h"
#include "records/tally.h"

namespace {

constexpr uint32_t BACK_BUTTONS = BTN_L | BTN_LEFT;
constexpr uint32_t FORWARD_BUTTONS = BTN_R | BTN_RIGHT;
constexpr uint32_t LEAVE_BUTTONS = BTN_START | BTN_A | BTN_B | BTN_X | BTN_Y | BTN_SELECT;

const char* side_label(Side side) { return side == Side::NORTH ? "North" : "South"; }

}  // namespace

int format_tally_lines(const Tally& tally, char (*lines)[PAGE_LINE_SIZE], int max) {
  int n = 0;
  std::snprintf(lines[n++], PAGE_LINE_SIZE, "You against the computer:");
  std::snprintf(lines[n++], PAGE_LINE_SIZE, "  rules    level  wins draws losses");
  bool any = false;
  for (int rules = 0; rules < TALLY_RULES; ++rules) {
    // The bound leaves room for the blank line and the two closing lines: with a `max` of 20, rows
    // stop once `n` is 16 and the page ends at 19 lines. An empty tally takes six lines whatever
    // `max` is, so callers must offer at least six.
    for (int level = LEVEL_MIN; level <= TALLY_LEVELS && n < max - 4; ++level) {
      const Results& r = tally.against_computer[rules][level - 1];
      if (r.wins == 0 && r.draws == 0 && r.losses == 0) continue;
      any = true;
      char level_name[8];
      if (level == MASTER_LEVEL) {
        std::snprintf(level_name, sizeof level_name, "Master");
      } else {
        std::snprintf(level_name, sizeof level_name, "%d", level);
      }
      std::snprintf(lines[n++], PAGE_LINE_SIZE, "  %-8s %6s %4d %5d %6d",
                    rules == rules_index(Rules::AWARI) ? "Awari" : "Bantoro", level_name,
                    static_cast<int>(r.wins), static_cast<int>(r.draws),
                    static_cast<int>(r.losses));
    }
  }
  if (!any) std::snprintf(lines[n++], PAGE_LINE_SIZE, "  no game yet");
  std::snprintf(lines[n++], PAGE_LINE_SIZE, "%s", "");
  const Results& h = tally.two_humans;
  // With no player to count for, wins here are South's and losses are North's; the computer games
  // below read the same way.
  std::snprintf(lines[n++], PAGE_LINE_SIZE, "Human vs Human: South %d, North %d, draws %d",
                static_cast<int>(h.wins), static_cast<int>(h.losses), static_cast<int>(h.draws));
  const Results& c = tally.two_computers;
  std::snprintf(lines[n++], PAGE_LINE_SIZE, "CPU vs CPU: South %d, North %d, draws %d",
                static_cast<int>(c.wins), static_cast<int>(c.losses), static_cast<int>(c.draws));
  return n;
}

void format_result_line(Winner winner, bool has_resigned, Side resigned_side, const int32_t* stores,
                        char* text, int size) {
  const int south = static_cast<int>(stores[side_index(Side::SOUTH)]);
  const int north = static_cast<int>(stores[side_index(Side::NORTH)]);
  const size_t room = static_cast<size_t>(size);
  // Draws are settled first, so only a decided game has its winner turned into a side. Stores
  // print South first whoever won: 20 for South and 28 for North reads "North wins 20-28".
  if (winner == Winner::DRAW) {
    std::snprintf(text, room, "Draw %d-%d", south, north);
  } else if (has_resigned) {
    std::snprintf(text, room, "%s resigned: %s wins %d-%d", side_label(resigned_side),
                  side_label(winning_side(winner)), south, north);
  } else {
    std::snprintf(text, room, "%s wins %d-%d", side_label(winning_side(winner)), south, north);
  }
}

ReviewScreen::ReviewScreen() = default;

void ReviewScreen::open(const GameRecord& record, Controls controls, BoardPictures* pictures,
                        const Storage* storage) {
  pictures_ = pictures;
  storage_ = storage;
  has_failed_ = false;
  // Entry k is the board after k moves, so 40 moves need 41 entries, the first being the starting
  // position.
  positions_.assign(static_cast<size_t>(record.move_count) + 1, GameState{});
  GameState& start = positions_[0];
  new_game(&start, record.game_rules, record.init_stones);
  start.computer_side = record.computer_side;
  moves_kept_ = record.has_moves;
  if (!moves_kept_) {
    // The end alone, as the final count left it: every seed in the stores.
    for (int32_t& pit : start.pits) pit = 0;
    for (Side side : {Side::SOUTH, Side::NORTH}) {
      start.stores[side_index(side)] = record.stores[side_index(side)];
    }
    // Shown as a game that has ended (no side to play, no row lit), not yet with its end panel.
    start.end_state = EndState::RESIGNED;
    start.has_resigned = record.has_resigned ? 1 : 0;
    start.resigned_side = record.resigned_side;
  }
  int32_t count = 0;
  for (; count < record.move_count; ++count) {
    GameState next = positions_[static_cast<size_t>(count)];
    const int pit = record.moves[count];
    // The replay ends at the first move that does not fit the position, and the positions before
    // it stay viewable.
    if (is_game_over(next) || is_opponent_pit(next.side_to_move, pit)) break;
    // Set before the move is played, while `side_to_move` still names the player making it.
    next.cursor[side_index(next.side_to_move)] = pit_to_column(next, pit);
    if (!play_move(&next, pit, nullptr, nullptr)) break;
    positions_[static_cast<size_t>(count) + 1] = next;
  }
  // Counts the moves replayed, not those recorded: if the 31st of 40 is refused, the review ends
  // at 30 and shows the result there.
  count_ = count;
  // The result comes from the record, not from the replayed board, so it holds even when the
  // replay stopped early or no moves were kept.
  format_result_line(record.winner, record.has_resigned, record.resigned_side, record.stores,
                     result_, sizeof result_);
  scene_ = BoardScene{record.game_mode, record.game_rules, record.level, Notice::NONE,
                      NO_HINT,          NO_COUNTDOWN,      controls};
  // From the end, where the player left the game.
  at_ = count_;
}

void ReviewScreen::draw() {
  const int32_t move = moves_kept_ ? at_ : REVIEW_MOVES_NOT_KEPT;
  if (!draw_review_screen(pictures_, *storage_, positions_[static_cast<size_t>(at_)], scene_, move,
                          count_, at_ == count_ ? result_ : "")) {
    // Drawing returns nothing to its caller, so the failure is kept for `take_input` and
    // `take_time` to act on.
    has_failed_ = true;
  }
}

ScreenAnswer ReviewScreen::take_input(const InputEvent& ev) {
  ScreenAnswer answer;
  if (has_failed_) {
    // Back is tested before forward, so it wins when both are pressed, except at the start, where
    // forward still applies. Stepping past either end changes nothing and keeps the review open.
    answer.closed = true;
  } else if ((ev.buttons & BACK_BUTTONS) && at_ > 0) {
    --at_;
    answer.changed = true;
  } else if ((ev.buttons & FORWARD_BUTTONS) && at_ < count_) {
    ++at_;
    answer.changed = true;
  } else if ((ev.buttons & LEAVE_BUTTONS) || (ev.touch & TOUCH_TAP)) {
    answer.closed = true;
  }
  return answer;
}

ScreenAnswer ReviewScreen::take_time(uint32_t now_ms) {
  static_cast<void>(now_ms);
  ScreenAnswer answer;
  // Lets a failed drawing close the review without waiting for the player to press something.
  answer.closed = has_failed_;
  return answer;
}

TextPageScreen::TextPageScreen() = default;

void TextPageScreen::open_tally(const Tally& tally, Controls controls) {
  title_ = "Tally";
  // The counts are turned into text here, so the page keeps showing the tally as it was at
  // opening.
  count_ = format_tally_lines(tally, lines_, TEXT_PAGE_LINES);
  footer_ = controls == Controls::CONSOLE ? "START: back" : "Escape: back";
}

void TextPageScreen::open_no_record(Controls controls) {
  title_ = "Last game";
  const char* lines[] = {"No game on record yet.", "", "Every finished or resigned game is kept",
                         "in games.txt, and shows here."};
  count_ = 4;
  for (int i = 0; i < count_; ++i) std::snprintf(lines_[i], PAGE_LINE_SIZE, "%s", lines[i]);
  footer_ = review_keys_line(controls);
}

void TextPageScreen::draw() {
  // These pointers lead into the screen's own rows and are rebuilt for each drawing; only the
  // first `count_` are set.
  const char* lines[TEXT_PAGE_LINES];
  for (int i = 0; i < count_; ++i) lines[i] = lines_[i];
  draw_text_page(title_, lines, count_, footer_);
}

// The page shows no more than it did: any button the review would take leaves it.
ScreenAnswer TextPageScreen::take_input(const InputEvent& ev) {
  ScreenAnswer answer;
  answer.closed = (ev.buttons & (LEAVE_BUTTONS | BACK_BUTTONS | FORWARD_BUTTONS)) != 0 ||
                  (ev.touch & TOUCH_TAP) != 0;
  return answer;
}
