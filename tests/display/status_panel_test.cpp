// The words around the board: the rules and the level, whose turn it is (you or the computer
// against the computer, and nobody once the game is over), an extra turn, and the notice row.
#include "display/status_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "display/notices.h"
#include "game/game_state.h"

namespace {

// Compares each panel line word for word with the text a table of cases expects, then checks that
// it fits the columns given to it. The rules line and the notice row are built from a BoardScene,
// which this helper fills with no notice, no hint and no countdown, so that a test sets only what
// it is about. The turn and extra-turn lines are built from a GameState instead, made by new_game
// and then changed by hand.
BoardScene scene_of(GameMode mode, Rules rules = Rules::AWARI, int32_t level = 1) {
  return BoardScene{mode, rules, level, Notice::NONE, NO_HINT, NO_COUNTDOWN};
}

TEST(StatusPanel, NamesTheRulesAndTheLevel) {
  struct Case {
    Rules rules;
    int32_t level;
    const char* text;
  };
  // The last case casts 7, a value other than the two rule sets above it, and still expects a
  // readable line with the Bantoro name.
  for (const Case& c :
       {Case{Rules::AWARI, 3, "Awari - level 3"}, Case{Rules::BANTORO, 10, "Bantoro - level 10"},
        Case{static_cast<Rules>(7), 1, "Bantoro - level 1"}}) {
    char text[64];
    format_rules_line(scene_of(GameMode::HUMAN_VS_HUMAN, c.rules, c.level), text, sizeof text);
    EXPECT_STREQ(text, c.text);
    EXPECT_LE(std::string(text).size(), static_cast<size_t>(STATUS_COLUMNS));
  }
}

struct TurnCase {
  const char* name;
  GameMode mode;
  Side side_to_move;
  EndState end_state;
  const char* text;
};

class TurnLine : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnLine, SaysWhoIsToPlay) {
  const TurnCase& c = GetParam();
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  // Set after new_game, which puts South on the move and the game in progress and would overwrite
  // them. It also gives North to the computer, so against the computer South is "you".
  game.side_to_move = c.side_to_move;
  game.end_state = c.end_state;
  char text[64];
  format_turn_line(game, c.mode, text, sizeof text);
  EXPECT_STREQ(text, c.text);
  EXPECT_LE(std::string(text).size(), static_cast<size_t>(STATUS_COLUMNS));
}

// The two ended cases name a side that would have a text in a game still going, so their blank
// line can only come from the end state.
INSTANTIATE_TEST_SUITE_P(
    Modes, TurnLine,
    ::testing::Values(
        TurnCase{"HumansSouth", GameMode::HUMAN_VS_HUMAN, Side::SOUTH, EndState::PLAYING,
                 "South to play"},
        TurnCase{"HumansNorth", GameMode::HUMAN_VS_HUMAN, Side::NORTH, EndState::PLAYING,
                 "North to play"},
        TurnCase{"ComputersNorth", GameMode::COMPUTER_VS_COMPUTER, Side::NORTH, EndState::PLAYING,
                 "North to play"},
        TurnCase{"You", GameMode::HUMAN_VS_COMPUTER, Side::SOUTH, EndState::PLAYING,
                 "You to play (South)"},
        TurnCase{"Computer", GameMode::HUMAN_VS_COMPUTER, Side::NORTH, EndState::PLAYING,
                 "Computer to play (North)"},
        // Once the game has ended nobody is to play, whether counted or only resigned.
        TurnCase{"AfterTheEnd", GameMode::HUMAN_VS_HUMAN, Side::SOUTH, EndState::SHOWN, ""},
        TurnCase{"AfterAResignation", GameMode::HUMAN_VS_COMPUTER, Side::NORTH, EndState::RESIGNED,
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExtraTurnCase {
  const char* name;
  GameMode mode;
  Side side;          // the side that moved and whose store took the last seed
  // Pits and stores share one range of places: a pit goes by its own number, a store by
  // STORE_PLACE plus the index of its side.
  int32_t last_seed;  // its place
  const char* text;
};

class ExtraTurnLine : public ::testing::TestWithParam<ExtraTurnCase> {};

TEST_P(ExtraTurnLine, NamesTheStoreThatEarnedIt) {
  const ExtraTurnCase& c = GetParam();
  GameState game{};
  new_game(&game, Rules::AWARI, 4);
  // An extra turn leaves the mover on the move, so the side to move is also the one whose store is
  // named.
  game.side_to_move = c.side;
  game.has_last_move = 1;
  game.last_move_pit = c.side == Side::SOUTH ? 2 : 8;
  game.last_seed_place = c.last_seed;
  char text[64];
  format_extra_turn_line(game, c.mode, text, sizeof text);
  EXPECT_STREQ(text, c.text);
  EXPECT_LE(std::string(text).size(), static_cast<size_t>(NOTICE_COLUMNS));
}

// Only a game against the computer names the owner as "your" or "the computer's"; the other modes
// name the side. The longest text here, for the computer's store, takes 45 characters of the
// notice row.
INSTANTIATE_TEST_SUITE_P(
    Moves, ExtraTurnLine,
    ::testing::Values(ExtraTurnCase{"SouthsStore", GameMode::HUMAN_VS_HUMAN, Side::SOUTH,
                                    STORE_PLACE + side_index(Side::SOUTH),
                                    "Extra turn: last seed in South's store"},
                      ExtraTurnCase{"NorthsStore", GameMode::COMPUTER_VS_COMPUTER, Side::NORTH,
                                    STORE_PLACE + side_index(Side::NORTH),
                                    "Extra turn: last seed in North's store"},
                      ExtraTurnCase{"YourStore", GameMode::HUMAN_VS_COMPUTER, Side::SOUTH,
                                    STORE_PLACE + side_index(Side::SOUTH),
                                    "Extra turn: last seed in your store"},
                      ExtraTurnCase{"TheComputersStore", GameMode::HUMAN_VS_COMPUTER, Side::NORTH,
                                    STORE_PLACE + side_index(Side::NORTH),
                                    "Extra turn: last seed in the computer's store"},
                      // A last seed in a pit passes the turn: nothing to say.
                      ExtraTurnCase{"IntoAPit", GameMode::HUMAN_VS_HUMAN, Side::NORTH, 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The notice row: a refusal's reason first, else what a hint's mark means, else nothing.
TEST(StatusPanel, NoticeRowSaysTheNoticeThenTheHint) {
  struct Case {
    Notice notice;
    int32_t hinted_column;
    const char* text;
  };
  // MUST_FEED comes together with a hinted column, and the refusal wins. The last case hints
  // column 0, which must count as a hint: testing for a non-zero column would lose it.
  for (const Case& c :
       {Case{Notice::NONE, NO_HINT, ""}, Case{Notice::EMPTY_PIT, NO_HINT, "Empty pit"},
        Case{Notice::MUST_FEED, 3, "Must feed the opponent"},
        Case{Notice::NONE, 0, "Hint: the computer would play the marked pit"}}) {
    BoardScene scene = scene_of(GameMode::HUMAN_VS_COMPUTER);
    scene.notice = c.notice;
    scene.hinted_column = c.hinted_column;
    EXPECT_STREQ(notice_line(scene), c.text);
    EXPECT_LE(std::string(notice_line(scene)).size(), static_cast<size_t>(NOTICE_COLUMNS));
  }
}

}  // namespace
