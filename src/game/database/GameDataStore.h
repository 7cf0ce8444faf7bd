// The cached game-data row and player row of the current player, and when the game-data row reaches the
// file: at the saving moments callers name, and at the latest a short while after any change handed to
// SaveGameData, so a killed process loses only its last moments of play.
#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"

struct BaseRewardData;

namespace DBHelper {

// The preference "game_player_id"; empty when unset.
std::string GetPlayerId();

// The stored player id held against the rows in the file, as start-up does before reading the save.
struct PlayerIdCheck {
    enum class Status {
        Stored,     // the stored id owns rows
        Recovered,  // the stored id was missing, empty or owned no rows: the one player's id was taken back
        NoPlayer,   // the player tables hold no player's rows
        NeedsAttention,  // rows of several players and the stored id names none: nothing was changed
    };
    Status status = Status::NoPlayer;
    std::string id;       // the player's id for Stored and Recovered
    std::string message;  // for NeedsAttention: what to show the player
};
// Takes back the id of the only player in the file into the preferences (saved, logged) when the stored id
// is missing, empty or owns no rows. Throws DBException when the file cannot be read.
PlayerIdCheck CheckStoredPlayerId();

// What reading the current player's game-data row found.
struct GameDataRead {
    enum class Status {
        Loaded,      // the row, read and cached
        Missing,     // no row for this player: a new guest may be made
        Unreadable,  // a stored row cannot be read: it must be kept, and no guest made over it
    };
    Status status = Status::Missing;
    std::shared_ptr<DBGameData> row;
    std::string error;  // for Unreadable: what failed
};

// Reads (or takes from the cache) the current player's row and tells a missing row from an unreadable one.
GameDataRead ReadGameData();
// The current player's row, cached; none when it is missing or cannot be read (the latter is logged as an
// error and remembered, see IsGameDataUnreadable).
std::shared_ptr<DBGameData> GetGameData();
// The current player's progress inside the cached row; null when there is none.
DBUserProperty* GetProgress();
// True once a read found the stored progress row unreadable. Until the row is repaired outside the game,
// nothing writes, replaces or deletes the game-data table.
bool IsGameDataUnreadable();
// The message of that read failure, for the player.
std::string GameDataUnreadableMessage();

// Makes the row the cached row (also an absent one); with `forceSaveDB` writes it at once, otherwise the
// write follows within the coalesced write delay.
void SaveGameData(std::shared_ptr<DBGameData> gameData, bool forceSaveDB);
void ForceSaveGameData();
void InvokeSaveGameData();
// Writes the cached row to the record cache and the file. A failed write is logged and the row stays
// cached, so the next saving moment tries again; true when the row was written (or there was none).
bool PersitGameData();
// Makes the row the cached row and the only row of the table (the player's data loaded from the server).
void ReplaceGameData(std::shared_ptr<DBGameData> gameData);

// Keeps a copy of the cached row as it stands now, so changes made to that row in place can be taken back
// by RestoreGameDataCopy. A later call replaces the copy; a new cached row (or none) drops it.
void KeepGameDataCopy();
// Puts the kept copy back into `gameData` in place and drops it. False, changing nothing, when no copy was
// kept of that row.
bool RestoreGameDataCopy(const std::shared_ptr<DBGameData>& gameData);
// Drops the kept copy: the changes since it was taken are stored.
void DropGameDataCopy();
// Makes these the cached player and game-data rows without writing them: rows the caller has just written
// itself, in a transaction of its own. A pending coalesced write of the earlier row is dropped.
void CacheStoredPlayerRows(std::shared_ptr<DBPlayer> player, std::shared_ptr<DBGameData> gameData);

// Stores the gear, gloves and heroes a grant created in one transaction, cached after it; throws then.
void SaveBaseReward(const BaseRewardData* data);
// Stores the gear and heroes of a grant on a worker thread (gloves are not stored by this variant). The file
// is written there; the record cache is brought up to date on the main thread afterwards.
engine::Task<void> SaveBaseRewardAsync(std::shared_ptr<BaseRewardData> data);

// The current player's row, cached; none on any failure.
std::shared_ptr<DBPlayer> GetPlayer();
// Makes the player the cached row and the only row of the table; an absent player clears the cached row
// and leaves the file. The session token is never stored in the file.
void SavePlayer(std::shared_ptr<DBPlayer> player);

// The longest a row handed to SaveGameData(row, false) waits before it is written (real seconds; 2 unless
// set). Zero or less writes at the next frame.
void SetGameDataWriteDelay(double seconds);
double GetGameDataWriteDelay();

// Forgets the cached game-data and player rows, any pending coalesced write and a remembered read failure
// (the player's data was cleared, or the database is closing).
void ForgetCachedPlayerRows();
// Throws DBException when the stored game-data table holds a row that cannot be read; used before anything
// that would delete or replace the table.
void EnsureStoredGameDataReadable();

}  // namespace DBHelper
