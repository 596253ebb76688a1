// The session's records and tally in the player's folder: the tally taken up at start-up, and
// at the end of each game its line in games.txt, its count in tally.txt and the saved game that
// becomes the next game. The files' texts are records/game_records.h's and records/tally.h's.
#pragma once

#include <cstdint>

struct GameRecord;
enum class TallyLoad : int32_t;
struct Session;

// Start-up: reads the player's tally into the session, and counts the last record when a kill
// cut it off from its count.
TallyLoad load_tally(Session& session);
// Counts the session's finished game and replaces the file; false when it could not be kept.
// `record_key`: the key of the game's line in games.txt, when it reached the file.
bool count_finished_game(Session& session, const uint64_t* record_key);
// The record of the session's game as it ended (after its final count).
void make_record(const Session& session, GameRecord* record);
// Appends the session's finished game to the player's record file, its line's key into *key;
// false when it could not.
bool record_finished_game(const Session& session, uint64_t* key);
// At the end of a game: its record, its count in the tally and the saved game (which becomes
// the next game); what could not be kept is said once a run.
void keep_finished_game(Session& session);
