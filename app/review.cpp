#include "app/review.h"

#include <cstdio>
#include <vector>

#include "app/feedback.h"
#include "app/game_records.h"
#include "app/session.h"
#include "app/tally.h"
#include "display/draw.h"
#include "display/review_screen.h"
#include "game/sowing.h"
#include "input/input.h"
#include "menu/options_menu.h"

namespace {

// A held L or R steps on once this has passed, as the stick does in the menu.
constexpr uint32_t REPEAT_US = 150000;
constexpr uint32_t BACK_BUTTONS = BTN_L | BTN_LEFT;
constexpr uint32_t FORWARD_BUTTONS = BTN_R | BTN_RIGHT;
constexpr uint32_t LEAVE_BUTTONS = BTN_START | BTN_A | BTN_B | BTN_X | BTN_Y | BTN_SELECT;
constexpr int LINE_SIZE = 52;

const char* side_label(int32_t side) { return side == NORTH ? "North" : "South"; }

// Waits for the player to leave a page that shows no more than it did.
void wait_for_leave(Session& session) {
  InputPacing pacing{};
  drain_input(&session.input);
  for (;;) {
    InputEvent ev;
    take_paced_input(&session.input, &ev, &pacing, REPEAT_US);
    if ((ev.buttons & (LEAVE_BUTTONS | BACK_BUTTONS | FORWARD_BUTTONS)) || (ev.touch & TOUCH_TAP))
      break;
  }
  drain_input(&session.input);
}

void show_no_record(Session& session) {
  const char* lines[] = {"No game on record yet.", "", "Every finished or resigned game is kept",
                         "in games.txt, and shows here."};
  draw_text_page("Last game", lines, 4, review_keys_line(session.controls));
  present_screen();
  wait_for_leave(session);
}

// The tally's lines into `lines`; how many.
int format_tally_lines(const Tally& tally, char (*lines)[LINE_SIZE], int max) {
  int n = 0;
  std::snprintf(lines[n++], LINE_SIZE, "You against the computer:");
  std::snprintf(lines[n++], LINE_SIZE, "  rules    level  wins draws losses");
  bool any = false;
  for (int rules = 0; rules < TALLY_RULES; ++rules) {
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
      std::snprintf(lines[n++], LINE_SIZE, "  %-8s %6s %4d %5d %6d",
                    rules == rules_index(Rules::AWARI) ? "Awari" : "Bantoro", level_name,
                    static_cast<int>(r.wins), static_cast<int>(r.draws),
                    static_cast<int>(r.losses));
    }
  }
  if (!any) std::snprintf(lines[n++], LINE_SIZE, "  no game yet");
  std::snprintf(lines[n++], LINE_SIZE, "%s", "");
  const Results& h = tally.two_humans;
  std::snprintf(lines[n++], LINE_SIZE, "Human vs Human: South %d, North %d, draws %d",
                static_cast<int>(h.wins), static_cast<int>(h.losses), static_cast<int>(h.draws));
  const Results& c = tally.two_computers;
  std::snprintf(lines[n++], LINE_SIZE, "CPU vs CPU: South %d, North %d, draws %d",
                static_cast<int>(c.wins), static_cast<int>(c.losses), static_cast<int>(c.draws));
  return n;
}

void show_tally(Session& session) {
  char text[TEXT_PAGE_LINES][LINE_SIZE];
  const int count = format_tally_lines(session.tally.tally, text, TEXT_PAGE_LINES);
  const char* lines[TEXT_PAGE_LINES];
  for (int i = 0; i < count; ++i) lines[i] = text[i];
  draw_text_page("Tally", lines, count,
                 session.controls == Controls::CONSOLE ? "START: back" : "Escape: back");
  present_screen();
  wait_for_leave(session);
}

}  // namespace

void format_result_line(int winner, bool has_resigned, int32_t resigned_side, const int32_t* stores,
                        char* text, int size) {
  const int south = static_cast<int>(stores[SOUTH]);
  const int north = static_cast<int>(stores[NORTH]);
  const size_t room = static_cast<size_t>(size);
  if (winner == DRAW) {
    std::snprintf(text, room, "Draw %d-%d", south, north);
  } else if (has_resigned) {
    std::snprintf(text, room, "%s resigned: %s wins %d-%d", side_label(resigned_side),
                  side_label(winner), south, north);
  } else {
    std::snprintf(text, room, "%s wins %d-%d", side_label(winner), south, north);
  }
}

void review_record(Session& session, const GameRecord& record) {
  // Every position of the game, so that a step either way is a redraw and nothing more.
  std::vector<GameState> positions(static_cast<size_t>(record.move_count) + 1);
  GameState& start = positions[0];
  start = GameState{};
  new_game(&start, record.game_rules, record.init_stones);
  start.computer_side = record.computer_side;
  int32_t count = 0;
  for (; count < record.move_count; ++count) {
    GameState next = positions[static_cast<size_t>(count)];
    const int pit = record.moves[count];
    if (is_game_over(next) || is_opponent_pit(next.side_to_move, pit)) break;
    next.cursor[next.side_to_move] = pit_to_column(next, pit);
    if (!play_move(&next, pit, nullptr, nullptr)) break;
    positions[static_cast<size_t>(count) + 1] = next;
  }
  char result[LINE_SIZE];
  format_result_line(record.winner, record.has_resigned, record.resigned_side, record.stores,
                     result, sizeof result);
  const BoardScene scene{record.game_mode, record.game_rules, record.level,    Notice::NONE,
                         NO_HINT,          NO_COUNTDOWN,      session.controls};
  // From the end, where the player left the game.
  int32_t at = count;
  bool is_stale = true;
  InputPacing pacing{};
  drain_input(&session.input);
  for (;;) {
    if (is_stale) {
      if (!draw_review_screen(&session.board_pictures, session.storage,
                              positions[static_cast<size_t>(at)], scene, at, count,
                              at == count ? result : "")) {
        break;
      }
      present_screen();
      is_stale = false;
    }
    InputEvent ev;
    take_paced_input(&session.input, &ev, &pacing, REPEAT_US);
    if ((ev.buttons & BACK_BUTTONS) && at > 0) {
      --at;
      is_stale = true;
    } else if ((ev.buttons & FORWARD_BUTTONS) && at < count) {
      ++at;
      is_stale = true;
    } else if ((ev.buttons & LEAVE_BUTTONS) || (ev.touch & TOUCH_TAP)) {
      break;
    }
  }
  drain_input(&session.input);
}

void review_finished_game(Session& session) {
  GameRecord record;
  make_record(session, &record);
  if (!record.has_moves) return;
  review_record(session, record);
  session.redraw_requested = true;
}

void open_menu_page(void* context, int32_t item) {
  Session& session = *static_cast<Session*>(context);
  if (item == MENU_ITEM_TALLY) {
    show_tally(session);
    return;
  }
  GameRecord record;
  if (read_last_record(session.storage, &record) && record.has_moves) {
    review_record(session, record);
  } else {
    show_no_record(session);
  }
}
