// The game's one record of state, made by run() and handed by reference to the main loop, the
// turns, the player's aids, the end of a game and (in parts) the menu: the live game, the
// settings it plays by, its history, the requests the passes answer, and what each screen keeps
// between two showings.
#pragma once

#include <cstdint>

#include "ai/computer_player.h"
#include "app/board_feedback.h"
#include "display/control_names.h"
#include "display/pictures.h"
#include "game/game_state.h"
#include "input/input.h"
#include "records/game_records.h"
#include "records/history.h"
#include "records/saved_game.h"
#include "records/tally.h"
#include "screens/help_viewer.h"
#include "screens/options_menu.h"
#include "screens/review.h"
#include "settings/settings.h"
#include "sound/move_sounds.h"
#include "sound/sound_player.h"
#include "storage/storage.h"

// What the main loop remembers of the input it dispatched: B and X play once per press, and a
// held stick repeats at its own pace.
struct TurnInput {
  uint32_t last_dispatched = 0;
  uint32_t repeat_buttons = 0;
  uint32_t repeat_time = 0;
};

struct Session {
  // Where the player's files and the game's data lie.
  Storage storage = run_folder_storage();
  // The lowest number the next screenshot may take; taken numbers are walked past.
  int32_t next_screenshot = 0;
  GameState game_state{};
  Settings active_settings = DEFAULT_SETTINGS;
  // The game screen is stale: the next pass redraws and presents it.
  bool redraw_requested = true;
  // The options menu asked for a screenshot: the next pass redraws the board and saves it.
  bool screenshot_requested = false;
  // The moves of this game, for undo and redo.
  MoveHistory history{};
  // The game as last kept in the player's folder.
  GameKeeping keeping{};
  // The human's results, as the tally file holds them.
  TallyKeeping tally{};
  RecordKeeping records{};
  // When the end of the game was shown, so that two computers start their next game after a
  // pause.
  uint32_t game_shown_at_ms = 0;
  // What the board says besides the position: a notice, a hint's mark, the seconds to the next
  // game.
  BoardFeedback feedback;
  // The machine whose controls the game's words name: the build's own (the golden screens pin
  // the desktop's words in either build).
  Controls controls = GAME_CONTROLS;
  InputPoller input{};
  TurnInput turn_input;
  BoardPictures board_pictures;
  OptionsMenu menu;
  HelpPager help;
  // The review and the pages of text over the records, as last opened.
  ReviewScreen review;
  TextPageScreen text_page;
  // The computer player's search: its positions and what it keeps between its nodes.
  ComputerPlayer computer{};
  // The sounds and the device they play on, and what the move being played has sounded so far.
  SoundPlayer sound;
  MoveSounds move_sounds;

  Session() = default;
  // The pictures and the help's lines go back, and the sound device closes, when the session
  // ends.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};
