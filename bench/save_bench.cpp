// What keeping the game after a move costs on the desktop: the saved game's text alone, and the
// whole save as the game makes it after every move (the text, a temporary file written and
// synced, the rename over bantoro.sav, the folder synced), on the disk of the working folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "records/history.h"
#include "app/game_keeping.h"
#include "records/saved_game.h"
#include "game/sowing.h"
#include "settings/settings.h"
#include "storage/careful_replace.h"

namespace {

// A game of `moves` moves of Awari: the first playable pit from a column that moves along.
void play_game(int moves, GameState* game, MoveHistory* history) {
  clear_history(history);
  new_game(game, Rules::AWARI, 4);
  for (int i = 0; i < moves && !is_game_over(*game); ++i) {
    const int pit = column_to_pit(*game, first_playable_column(*game, i % ROW_PITS));
    const GameState before = *game;
    play_move(game, pit, nullptr, nullptr);
    record_move(history, before, pit);
  }
}

MoveHistory history;

void BM_SaveText(benchmark::State& state) {
  GameState game{};
  play_game(static_cast<int>(state.range(0)), &game, &history);
  char text[SAVE_TEXT_SIZE];
  for (auto _ : state) {
    benchmark::DoNotOptimize(format_saved_game(DEFAULT_SETTINGS, game, history, text, sizeof text));
  }
}
BENCHMARK(BM_SaveText)->Arg(10)->Arg(40)->Arg(150);

void BM_SaveAfterAMove(benchmark::State& state) {
  GameState game{};
  play_game(static_cast<int>(state.range(0)), &game, &history);
  char folder[] = "/var/tmp/bantoro-save-bench.XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/bantoro.sav";
  char text[SAVE_TEXT_SIZE];
  for (auto _ : state) {
    format_saved_game(DEFAULT_SETTINGS, game, history, text, sizeof text);
    if (!replace_file_carefully(path.c_str(), text, std::strlen(text), nullptr)) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  std::remove(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_SaveAfterAMove)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
