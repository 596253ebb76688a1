// The saved game's text: written from the session's game, read back and checked, and played
// again through the rules; no file and no screen here.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "game/sowing.h"
#include "records/line_reader.h"
#include "records/number_reader.h"
#include "records/saved_game.h"

namespace {

// Appends to *at what printf makes of the format; false once the room is used up.
bool append(char* out, size_t size, size_t* at, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
bool append(char* out, size_t size, size_t* at, const char* format, ...) {
  if (*at >= size) return false;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(out + *at, size - *at, format, args);
  va_end(args);
  if (n < 0 || static_cast<size_t>(n) >= size - *at) return false;
  *at += static_cast<size_t>(n);
  return true;
}

// A field's number; its range is checked with the others once the text is read.
bool read_number(const char* text, int32_t* value) {
  return read_bounded_number(text, INT32_MIN, INT32_MAX, value);
}

// Reads `count` numbers separated by commas.
bool read_numbers(char* text, int32_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    char* comma = std::strchr(text, ',');
    if ((comma == nullptr) != (i == count - 1)) return false;
    if (comma != nullptr) *comma = '\0';
    if (!read_number(text, &values[i])) return false;
    if (comma != nullptr) text = comma + 1;
  }
  return true;
}

bool is_in(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool are_settings_in_range(const Settings& s) {
  return is_in(static_cast<int32_t>(s.game_mode), 0, 2) &&
         is_in(static_cast<int32_t>(s.game_rules), 0, 1) && is_in(s.level, LEVEL_MIN, LEVEL_MAX) &&
         is_in(s.init_stones, INIT_STONES_MIN, INIT_STONES_MAX) &&
         is_in(s.pace, PACE_SLOW, PACE_INSTANT) &&
         is_in(s.sound, SOUND_VOLUME_OFF, SOUND_VOLUME_MAX);
}

// What one line says; false when it is damaged. Unknown keys are a later version's own.
bool read_line(char* line, SavedGame* saved, int32_t* version, bool* ended) {
  char* equals = std::strchr(line, '=');
  if (equals == nullptr) return false;
  *equals = '\0';
  const char* key = line;
  char* value = equals + 1;
  Settings& s = saved->settings;
  GameState& p = saved->position;
  int32_t numbers[BOARD_PITS];
  if (std::strcmp(key, "bantoro_save") == 0) return read_number(value, version);
  if (std::strcmp(key, "game_mode") == 0) {
    int32_t mode = 0;
    if (!read_number(value, &mode)) return false;
    s.game_mode = static_cast<GameMode>(mode);
    return true;
  }
  if (std::strcmp(key, "game_rules") == 0) {
    int32_t rules = 0;
    if (!read_number(value, &rules)) return false;
    s.game_rules = static_cast<Rules>(rules);
    return true;
  }
  if (std::strcmp(key, "level") == 0) return read_number(value, &s.level);
  if (std::strcmp(key, "init_stones") == 0) return read_number(value, &s.init_stones);
  if (std::strcmp(key, "pace") == 0) return read_number(value, &s.pace);
  if (std::strcmp(key, "sound") == 0) return read_number(value, &s.sound);
  if (std::strcmp(key, "computer_side") == 0) {
    int32_t side = 0;
    if (!read_number(value, &side)) return false;
    p.computer_side = static_cast<Side>(side);
    return true;
  }
  if (std::strcmp(key, "side_to_move") == 0) {
    saved->has_position = true;
    int32_t side = 0;
    if (!read_number(value, &side)) return false;
    p.side_to_move = static_cast<Side>(side);
    return true;
  }
  if (std::strcmp(key, "pits") == 0) {
    if (!read_numbers(value, numbers, BOARD_PITS)) return false;
    std::memcpy(p.pits, numbers, sizeof p.pits);
    return true;
  }
  if (std::strcmp(key, "stores") == 0) {
    if (!read_numbers(value, numbers, 2)) return false;
    p.stores[side_index(Side::SOUTH)] = numbers[0];
    p.stores[side_index(Side::NORTH)] = numbers[1];
    return true;
  }
  if (std::strcmp(key, "last_move") == 0) {
    if (!read_numbers(value, numbers, 3)) return false;
    p.has_last_move = numbers[0];
    p.last_move_pit = numbers[1];
    p.last_seed_place = numbers[2];
    return true;
  }
  if (std::strcmp(key, "moves") == 0 || std::strcmp(key, "redo") == 0) {
    const bool is_redo = key[0] == 'r';
    const int32_t from = is_redo ? saved->moves_played : 0;
    int32_t count = 0;
    if (!parse_moves(value, std::strlen(value), saved->moves + from, MAX_GAME_MOVES - from,
                     &count)) {
      return false;
    }
    if (is_redo) {
      saved->moves_known = from + count;
    } else {
      saved->moves_played = saved->moves_known = count;
    }
    return true;
  }
  if (std::strcmp(key, "moves_lost") == 0) {
    int32_t lost = 0;
    if (!read_number(value, &lost) || !is_in(lost, 0, 1)) return false;
    saved->moves_lost = lost == 1;
    return true;
  }
  if (std::strcmp(key, "end") == 0) {
    *ended = true;
    return true;
  }
  return true;
}

// Plays the saved moves from a new game in *game, each kept in `history`, then takes back those
// past the ones played; false when a move is refused or comes after the end.
bool rebuild_history(const SavedGame& saved, GameState* game, MoveHistory* history) {
  clear_history(history);
  // The redo goes only as far as the undo can come back.
  int32_t known = saved.moves_known;
  if (known - saved.moves_played >= HISTORY_LENGTH) known = saved.moves_played;
  for (int32_t i = 0; i < known; ++i) {
    if (is_game_over(*game)) return false;
    const GameState before = *game;
    const int pit = saved.moves[i];
    if (is_opponent_pit(game->side_to_move, pit)) return false;
    game->cursor[side_index(game->side_to_move)] = pit_to_column(*game, pit);
    if (!play_move(game, pit, nullptr, nullptr)) return false;
    game->computer_side = saved.position.computer_side;
    record_move(history, before, pit);
  }
  while (history->moves_played > saved.moves_played) {
    if (!undo_one_move(history, game)) return false;
  }
  return !is_game_over(*game);
}

bool is_same_position(const GameState& a, const GameState& b) {
  return std::memcmp(a.pits, b.pits, sizeof a.pits) == 0 && a.stores[0] == b.stores[0] &&
         a.stores[1] == b.stores[1] && a.side_to_move == b.side_to_move &&
         a.has_last_move == b.has_last_move &&
         (a.has_last_move == 0 ||
          (a.last_move_pit == b.last_move_pit && a.last_seed_place == b.last_seed_place));
}
}  // namespace

bool format_saved_game(const Settings& settings, const GameState& game, const MoveHistory& history,
                       char* out, size_t size) {
  size_t at = 0;
  if (size > 0) out[0] = '\0';
  const bool finished = game.end_state != EndState::PLAYING;
  GameState position = game;
  // An ended game is not taken up again: what is kept is the next game, with its settings.
  if (finished) new_game(&position, settings.game_rules, settings.init_stones);
  bool fits = append(out, size, &at,
                     "bantoro_save=%d\ngame_mode=%d\ngame_rules=%d\nlevel=%d\ninit_stones=%d\n"
                     "pace=%d\nsound=%d\ncomputer_side=%d\nside_to_move=%d\n",
                     static_cast<int>(SAVE_VERSION), static_cast<int>(settings.game_mode),
                     static_cast<int>(settings.game_rules), static_cast<int>(settings.level),
                     static_cast<int>(settings.init_stones), static_cast<int>(settings.pace),
                     static_cast<int>(settings.sound), static_cast<int>(position.computer_side),
                     static_cast<int>(position.side_to_move));
  fits = fits && append(out, size, &at, "pits=");
  for (int p = 0; fits && p < BOARD_PITS; ++p) {
    fits = append(out, size, &at, p == 0 ? "%d" : ",%d", static_cast<int>(position.pits[p]));
  }
  fits = fits &&
         append(out, size, &at, "\nstores=%d,%d\nlast_move=%d,%d,%d\n",
                static_cast<int>(position.stores[side_index(Side::SOUTH)]),
                static_cast<int>(position.stores[side_index(Side::NORTH)]),
                static_cast<int>(position.has_last_move), static_cast<int>(position.last_move_pit),
                static_cast<int>(position.last_seed_place));
  // The moves are of this game only while the history's positions are.
  const bool has_moves =
      !finished && history.moves_lost == 0 && is_history_of_game(history, game.game_number);
  char letters[MAX_GAME_MOVES + 1];
  if (has_moves) {
    fits = fits && write_moves(history.moves, history.moves_played, letters, sizeof letters) &&
           append(out, size, &at, "moves=%s\n", letters);
    fits = fits &&
           write_moves(history.moves + history.moves_played,
                       history.moves_known - history.moves_played, letters, sizeof letters) &&
           append(out, size, &at, "redo=%s\n", letters);
  } else if (!finished && (history.moves_lost != 0 || position.has_last_move != 0)) {
    fits = fits && append(out, size, &at, "moves_lost=1\n");
  }
  fits = fits && append(out, size, &at, "end=1\n");
  if (!fits && size > 0) out[0] = '\0';
  return fits;
}

bool parse_saved_game(const char* text, size_t length, SavedGame* saved) {
  *saved = SavedGame{};
  saved->settings = DEFAULT_SETTINGS;
  new_game(&saved->position, saved->settings.game_rules, saved->settings.init_stones);
  int32_t version = 0;
  bool ended = false;
  // The lines a position is written with; each is needed once a position is given.
  const char* const position_keys[] = {"computer_side=", "pits=", "stores=", "last_move="};
  bool has_key[4] = {};
  char line[SAVE_TEXT_SIZE];
  LineReader reader = start_reading_lines(text, length);
  TextLine found;
  bool first = true;
  while (read_next_line(&reader, &found)) {
    // A last line without its end was cut short.
    // After the end, only what an in-place save pads the old length with.
    if (ended && is_padding_line(found)) continue;
    if (!found.has_end || !copy_line(found, line, sizeof line)) return false;
    if (ended) return false;
    if (first && std::strncmp(line, "bantoro_save=", 13) != 0) return false;
    first = false;
    for (int k = 0; k < 4; ++k) {
      if (std::strncmp(line, position_keys[k], std::strlen(position_keys[k])) == 0) {
        has_key[k] = true;
      }
    }
    if (!read_line(line, saved, &version, &ended)) return false;
    if (version < 1 || version > SAVE_VERSION) return false;
  }
  if (!ended || !are_settings_in_range(saved->settings)) return false;
  // The file keeps the rule set among the settings: the position is played by it.
  saved->position.rules = saved->settings.game_rules;
  if (!is_side(saved->position.computer_side)) return false;
  // A position missing one of its lines would be taken up with that line's default, unnoticed:
  // a resumed game against the computer could hand it the other side.
  for (int k = 0; saved->has_position && k < 4; ++k) {
    if (!has_key[k]) return false;
  }
  // Each version's position is checked whatever the moves say.
  return !saved->has_position || is_possible_position(saved->position, saved->settings.init_stones);
}

bool restore_saved_game(const SavedGame& saved, GameState* game, MoveHistory* history) {
  const int32_t init_stones = saved.settings.init_stones;
  if (saved.moves_lost) {
    if (!saved.has_position || !is_possible_position(saved.position, init_stones)) return false;
    new_game(game, saved.settings.game_rules, init_stones);
    const int32_t number = game->game_number;
    *game = saved.position;
    game->end_state = EndState::PLAYING;
    game->has_resigned = 0;
    game->resigned_side = Side::SOUTH;
    game->game_number = number;
    clear_history(history);
    history->moves_lost = 1;
    return true;
  }
  GameState rebuilt = *game;
  new_game(&rebuilt, saved.settings.game_rules, init_stones);
  rebuilt.computer_side = saved.position.computer_side;
  if (!rebuild_history(saved, &rebuilt, history)) return false;
  if (saved.has_position && !is_same_position(rebuilt, saved.position)) return false;
  *game = rebuilt;
  return true;
}
