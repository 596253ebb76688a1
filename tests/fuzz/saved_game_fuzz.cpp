// Feeds arbitrary bytes to the saved game's reader as the text of "./bantoro.sav", in memory:
// whatever the file holds, the reader must not crash, and a game it takes up must be one the
// rules can reach (its seeds adding up, a game still going), which it writes back to the same
// text it would read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/game_keeping.h"
#include "records/saved_game.h"

namespace {

MoveHistory history;
SavedGame saved;
SavedGame again;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!parse_saved_game(reinterpret_cast<const char*>(data), size, &saved)) return 0;
  GameState game{};
  if (!restore_saved_game(saved, &game, &history)) return 0;
  if (!is_possible_position(game, saved.settings.init_stones) || is_game_over(game)) std::abort();
  char text[SAVE_TEXT_SIZE];
  if (!format_saved_game(saved.settings, game, history, text, sizeof text)) std::abort();
  if (!parse_saved_game(text, std::strlen(text), &again)) std::abort();
  GameState back{};
  if (!restore_saved_game(again, &back, &history)) std::abort();
  if (std::memcmp(back.pits, game.pits, sizeof game.pits) != 0) std::abort();
  return 0;
}
