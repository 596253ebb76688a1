/*
 * Opens the record pages in screens the session itself holds, so a screen handed back stays valid
 * after the call. After a game the review is run here until it closes; for the menu the page is
 * only opened and returned.
 */
#include "app/review.h"

#include "app/player_records.h"
#include "app/screen_loop.h"
#include "app/session.h"
#include "records/game_records.h"
#include "screens/options_menu.h"

namespace {

void open_review(Session& session, const GameRecord& record) {
  session.review.open(record, session.controls, &session.board_pictures, &session.storage);
}

}  // namespace

void review_record(Session& session, const GameRecord& record) {
  open_review(session, record);
  run_screen(&session.input, session.review);
}

void review_finished_game(Session& session) {
  GameRecord record;
  make_record(session, &record);
  if (!record.has_moves) return;
  review_record(session, record);
  // The review was drawn over the end of the game.
  session.redraw_requested = true;
}

Screen* open_menu_page(void* context, int32_t item) {
  Session& session = *static_cast<Session*>(context);
  if (item == MENU_ITEM_TALLY) {
    session.text_page.open_tally(session.tally.tally, session.controls);
    return &session.text_page;
  }
  GameRecord record;
  if (read_last_record(session.storage, &record)) {
    open_review(session, record);
    return &session.review;
  }
  // Without a readable record a page still opens, so null is never returned.
  session.text_page.open_no_record(session.controls);
  return &session.text_page;
}
