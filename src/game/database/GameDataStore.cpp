// The cached game-data and player rows, their reads and their writes.
#include "game/database/GameDataStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/Constants.h"
#include "game/core/GameTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/AnalyticsCalls.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/PlayerIdCalls.h"
#include "game/database/SqlConnection.h"
#include "game/database/StorageCalls.h"
#include "game/database/records/BaseRewardData.h"

namespace DBHelper {

namespace {

// Empty on purpose: only the lifetime of an instance matters, as the sign that a scheduled write
// still exists.
struct PendingWrite {};

// Declared early because the reset registered in state() calls it, while its own body needs
// state().
void cancelPendingWrite();

// Everything this store remembers between calls. The cached row is the live game data that callers
// change in place; the database catches up when PersitGameData runs.
struct State {
    std::shared_ptr<DBGameData> cache_gameData;
    std::shared_ptr<DBPlayer> cache_player;
    // Set when the stored rows fail to read; while it is set, PersitGameData refuses to write over
    // them.
    bool unreadable = false;
    std::string unreadableError;
    // Seconds between the first unforced save and the write it schedules.
    double writeDelay = 2.0;
    // Held by the scheduled write's closure: expired once it ran, was cancelled or its scheduler is gone.
    std::weak_ptr<PendingWrite> pending;
    // A plain pointer, to be used only while `pending` has not expired; after that the scheduler
    // may be gone.
    engine::Scheduler* pendingScheduler = nullptr;
    engine::DelayedCallId pendingId;
    // The current streak of failed writes: its length, the distinct errors logged in it and whether the
    // player was told that the storage is full.
    int32_t failedWrites = 0;
    std::vector<std::string> loggedFailures;
    bool toldStorageFull = false;
    // KeepGameDataCopy's copy, and the cached row it was taken of.
    std::optional<OrderedJson> copy;
    // Weak, so that keeping a copy does not keep a replaced row alive.
    std::weak_ptr<DBGameData> copyOf;
};

// Main thread only, like the record cache.
State& state() {
    static State s;
    // The static makes the registration happen once, on first use. In the reset the pending write
    // is cancelled first, because assigning a fresh State loses the scheduler and call id needed
    // to cancel it.
    static const bool registered = [] {
        engine::addReset("game-data store", engine::ResetStage::Caches, [] {
            cancelPendingWrite();
            s = State{};
        });
        return true;
    }();
    (void)registered;
    return s;
}

// A copy of one row says nothing about another.
void cacheRow(State& s, std::shared_ptr<DBGameData> row) {
    // Compares pointers, not contents: saving the same row again after changing it keeps the copy,
    // which is what makes a later restore possible.
    if (row != s.cache_gameData) {
        s.copy.reset();
        s.copyOf.reset();
    }
    s.cache_gameData = std::move(row);
}

// One row that does not parse fails the whole read, even if it belongs to another player. The rows
// reach the record cache only after a complete read, so a failure is never cached and the next
// call tries the file again.
RecordList<DBGameData> readGameDataTable() {
    if (auto cached = memoryCache.GetListItems<DBGameData>()) return std::move(*cached);
    RecordList<DBGameData> rows = DBService::getInstance().GetList<DBGameData>(RowErrors::Throw);
    memoryCache.AddItems(rows);
    return rows;
}

void markUnreadable(const std::string& error) {
    State& s = state();
    // Every read retries the file: one line per failure, not per read.
    if (!s.unreadable || s.unreadableError != error) {
        engine::log::error("The saved game could not be read and is kept as it is: {}", error);
        SimpleLog::LogError("GameData fail: " + error);
    }
    s.unreadable = true;
    s.unreadableError = error;
}

// While the token lives its closure lives, and so does the scheduler that holds the closure.
void cancelPendingWrite() {
    State& s = state();
    // The order matters: the expiry test guards the use of pendingScheduler.
    if (!s.pending.expired()) s.pendingScheduler->cancel(s.pendingId);
    s.pending.reset();
    s.pendingScheduler = nullptr;
}

void scheduleWrite() {
    State& s = state();
    // A write already on its way is left at its time, so saves are gathered, not postponed. With a
    // delay of 2.0, saves at 0, 0.5 and 1.9 seconds give one write at about 2.0, holding the row
    // as it is then.
    if (!s.pending.expired()) return;
    cancelPendingWrite();
    auto token = std::make_shared<PendingWrite>();
    engine::Scheduler& scheduler = engine::Scheduler::current();
    s.pending = token;
    s.pendingScheduler = &scheduler;
    s.pendingId = scheduler.callDelayed(s.writeDelay, engine::TimeKind::Real, [token] {
        // The running closure still holds its token, so without this reset scheduleWrite would see
        // a pending write and return, and a failed write would not be retried.
        state().pending.reset();
        if (!PersitGameData()) scheduleWrite();
    });
}

bool isStorageFull(const std::exception& failure) {
    const auto* database = dynamic_cast<const DBException*>(&failure);
    // SQLite keeps the primary result code in the low byte of an extended code, so the mask
    // handles both forms. For example, 266 (SQLITE_IOERR_READ) gives 10, SQLITE_IOERR, which is
    // not SQLITE_FULL (13).
    return database != nullptr && (database->code() & 0xff) == SQLITE_FULL;
}

// A streak logs each distinct error once, and tells the player once that the storage is full.
void noteFailedWrite(State& s, const std::exception& failure) {
    ++s.failedWrites;
    const std::string error = failure.what();
    if (std::find(s.loggedFailures.begin(), s.loggedFailures.end(), error) == s.loggedFailures.end()) {
        engine::log::error("Game data could not be saved: {}", error);
        s.loggedFailures.push_back(error);
    }
    if (!s.toldStorageFull && isStorageFull(failure)) {
        s.toldStorageFull = true;
        StorageCalls::TellsStorageFull.callIfAny();
    }
}

void noteWriteSucceeded(State& s) {
    if (s.failedWrites == 0) return;
    engine::log::info("Game data saved again after {} failed write{}", s.failedWrites,
                      s.failedWrites == 1 ? "" : "s");
    // Read before the streak is cleared, and the call comes last, so whatever it triggers already
    // finds a fresh streak.
    const bool told = s.toldStorageFull;
    s.failedWrites = 0;
    s.loggedFailures.clear();
    s.toldStorageFull = false;
    if (told) StorageCalls::SavesAgain.callIfAny();
}

// Game time counts its frames from the player's first start.
const UpCallInstall storedInitTime(GameTime::StoredInitTime, []() -> std::optional<engine::DateTime> {
    const std::shared_ptr<DBGameData> gameData = GetGameData();
    if (gameData == nullptr || gameData->data == nullptr) return std::nullopt;
    return gameData->data->init_time;
});

}  // namespace

std::string GetPlayerId() {
    return PlayerIdCalls::Stored.callOr(std::string());
}

// Compares the stored id with the owners found in the player tables. No owners gives NoPlayer; a
// match gives Stored; several owners without a match gives NeedsAttention and changes nothing. A
// single owner is adopted: an empty stored id and the owners {"a"} give Recovered with "a".
PlayerIdCheck CheckStoredPlayerId() {
    const std::string stored = GetPlayerId();
    const std::vector<std::string> ids = DBService::getInstance().StoredPlayerIds();
    if (ids.empty()) return {PlayerIdCheck::Status::NoPlayer, stored, {}};
    if (std::find(ids.begin(), ids.end(), stored) != ids.end())
        return {PlayerIdCheck::Status::Stored, stored, {}};
    if (ids.size() > 1) {
        engine::log::error(
            "The saved game holds the rows of {} players and the stored player id ({}) names none "
            "of them; nothing was changed",
            ids.size(), stored.empty() ? "none" : stored);
        return {
            PlayerIdCheck::Status::NeedsAttention,
            {},
            fmt::format("Your save needs attention: it holds the data of {} players and the game cannot tell "
                        "which one is yours. Nothing has been changed; please contact support.",
                        ids.size())};
    }
    // The preferences were lost or damaged (or name a player who left no rows): the file's only player is the
    // player, and a new guest made here would wipe them.
    engine::log::warn("The player id {} was taken back from the saved game (the stored id was {})",
                      ids.front(), stored.empty() ? "missing" : stored);
    // A failed store, or no handler installed, is only logged; the caller still gets the recovered
    // id.
    if (!PlayerIdCalls::Store.callOr(false, ids.front()))
        engine::log::error("The recovered player id could not be saved yet");
    return {PlayerIdCheck::Status::Recovered, ids.front(), {}};
}

GameDataRead ReadGameData() {
    State& s = state();
    const std::string id = GetPlayerId();
    // The id is compared on each call, so a change of player makes the cached row miss and leads
    // to a new search.
    if (s.cache_gameData && s.cache_gameData->playerUid == id)
        return {GameDataRead::Status::Loaded, s.cache_gameData, {}};
    try {
        std::shared_ptr<DBGameData> found;
        for (const auto& row : readGameDataTable())
            if (row->playerUid == id) {
                found = row;
                break;
            }
        // Reached only after a successful read. With no row for this id it caches null and the
        // result is Missing; after an exception the earlier cached row stays and the result is
        // Unreadable.
        cacheRow(s, found);
        s.unreadable = false;
        s.unreadableError.clear();
        if (!found) return {GameDataRead::Status::Missing, nullptr, {}};
        return {GameDataRead::Status::Loaded, found, {}};
    } catch (const std::exception& e) {
        markUnreadable(e.what());
        return {GameDataRead::Status::Unreadable, nullptr, e.what()};
    }
}

// Null stands for both Missing and Unreadable; use ReadGameData where the difference matters, such
// as before creating a new player.
std::shared_ptr<DBGameData> GetGameData() {
    return ReadGameData().row;
}

// The pointer belongs to the cached row. Do not hold it across calls that may replace or drop that
// row.
DBUserProperty* GetProgress() {
    const std::shared_ptr<DBGameData> gameData = GetGameData();
    return gameData ? gameData->data.get() : nullptr;
}

bool IsGameDataUnreadable() {
    return state().unreadable;
}

std::string GameDataUnreadableMessage() {
    const State& s = state();
    if (!s.unreadable) return {};
    return "Your saved game could not be read. It has been kept unchanged; please contact support. (" +
           s.unreadableError + ")";
}

// Caches the row first, then writes at once when forced or schedules a write otherwise. A null row
// clears the cache and writes nothing in either case.
void SaveGameData(std::shared_ptr<DBGameData> gameData, bool forceSaveDB) {
    State& s = state();
    cacheRow(s, std::move(gameData));
    if (forceSaveDB && s.cache_gameData && s.cache_gameData->data)
        AnalyticsCalls::CheckUserSegment.callIfAny(*s.cache_gameData);
    if (forceSaveDB) {
        InvokeSaveGameData();
    } else if (s.cache_gameData) {
        scheduleWrite();
    }
}

void ForceSaveGameData() {
    SaveGameData(GetGameData(), true);
}

// Drops the result of the write; a failure shows only in the log and the failure streak.
void InvokeSaveGameData() {
    if (Constants::SHOW_LOG) SimpleLog::Log(std::string("Call save game save!"));
    PersitGameData();
}

bool PersitGameData() {
    State& s = state();
    if (Constants::SHOW_LOG) SimpleLog::Log(std::string("Persit gamedata"));
    // Nothing to write counts as success, which keeps the scheduled write from rescheduling itself
    // forever.
    if (!s.cache_gameData) return true;
    if (s.unreadable) {
        engine::log::error("Game data not saved: the stored saved game could not be read and is kept");
        // False makes a scheduled write try again after the delay, so saving resumes once a later
        // read succeeds and clears the flag.
        return false;
    }
    try {
        AddNewItem(s.cache_gameData);
        cancelPendingWrite();  // the row just written is what it would write
        noteWriteSucceeded(s);
        return true;
    } catch (const std::exception& e) {
        noteFailedWrite(s, e);
        return false;
    }
}

void ReplaceGameData(std::shared_ptr<DBGameData> gameData) {
    // Must come first: it throws while the cache and the table are still untouched.
    EnsureStoredGameDataReadable();
    State& s = state();
    cacheRow(s, gameData);
    RecordList<DBGameData> rows;
    if (gameData) rows.push_back(std::move(gameData));
    ReplaceItems(rows);
}

void CacheStoredPlayerRows(std::shared_ptr<DBPlayer> player, std::shared_ptr<DBGameData> gameData) {
    State& s = state();
    // A scheduled write saves whichever row is cached when it fires, so it is cancelled before the
    // rows are exchanged. Nothing is written here.
    cancelPendingWrite();
    s.cache_player = std::move(player);
    cacheRow(s, std::move(gameData));
}

void KeepGameDataCopy() {
    State& s = state();
    if (!s.cache_gameData) {
        DropGameDataCopy();
        return;
    }
    // Taken as JSON so that later changes to the live row cannot reach the copy.
    s.copy = JsonForm::ToJson(*s.cache_gameData);
    s.copyOf = s.cache_gameData;
}

bool RestoreGameDataCopy(const std::shared_ptr<DBGameData>& gameData) {
    State& s = state();
    // The null test also covers an expired copyOf, whose lock() gives null and would otherwise
    // equal a null argument.
    if (!gameData || !s.copy || s.copyOf.lock() != gameData) return false;
    // Read into a separate record first: if the read throws, the live row is unchanged. The
    // assignment then fills the same object, so other holders of the pointer see the restored
    // values. The copy is spent afterwards.
    DBGameData restored;
    JsonForm::ReadInto(*s.copy, restored);
    *gameData = restored;
    DropGameDataCopy();
    return true;
}

void DropGameDataCopy() {
    State& s = state();
    s.copy.reset();
    s.copyOf.reset();
}

namespace {

// Rows the file holds now into the record cache: a store never filled is filled from the file.
template <DBRecord T>
void cacheStored(const RecordList<T>& rows) {
    if (rows.empty()) return;
    // GetList goes to the file for an unfilled store, so this must run after the rows are
    // committed.
    if (memoryCache.NeedReloadCache<T>())
        GetList<T>();
    else
        memoryCache.AddItems(rows);
    DBWriteHooks<T>::AfterAdd(rows);
}

}  // namespace

void SaveBaseReward(const BaseRewardData* data) {
    if (data == nullptr) return;
    DBService& db = DBService::getInstance();
    // The cache is touched only after the transaction returns; if it throws, the rows are rolled
    // back and the cache never shows them. AddNewItems locks again inside it, which the service's
    // recursive mutex allows.
    db.RunInTransaction([&] {
        db.AddNewItems(data->equipments);
        db.AddNewItems(data->gloves);
        if (data->unlock_heros) db.AddNewItems(*data->unlock_heros);
    });
    cacheStored(data->equipments);
    cacheStored(data->gloves);
    if (data->unlock_heros) cacheStored(*data->unlock_heros);
}

engine::Task<void> SaveBaseRewardAsync(std::shared_ptr<BaseRewardData> data) {
    if (!data) co_return;
    // Captures the shared pointer by value, so the data outlives the caller's reference while the
    // worker uses it.
    auto write = [data] {
        DBService& db = DBService::getInstance();
        db.RunInTransaction([&] {
            db.AddNewItems(data->equipments);
            if (data->unlock_heros) db.AddNewItems(*data->unlock_heros);
        });
    };
    co_await engine::runOnWorker(write);
    // The record cache is the main thread's.
    cacheStored(data->equipments);
    if (data->unlock_heros) cacheStored(*data->unlock_heros);
}

// Queries again when the cached player has another uid. A missing row is not remembered, so each
// call asks the database until one exists; an exception is logged and gives null.
std::shared_ptr<DBPlayer> GetPlayer() {
    State& s = state();
    try {
        const std::string id = GetPlayerId();
        if (!s.cache_player || s.cache_player->uid != id)
            s.cache_player = DBService::getInstance().QueryFirst<DBPlayer>(Where().eq("uid", id));
        return s.cache_player;
    } catch (const std::exception& e) {
        SimpleLog::LogError("Player fail: " + std::string(e.what()));
        return nullptr;
    }
}

void SavePlayer(std::shared_ptr<DBPlayer> player) {
    State& s = state();
    s.cache_player = player;
    if (!player) return;
    // Clears the token on the caller's own object, which is also the cached one, so it is not
    // stored; read it beforehand if it is still needed.
    player->session_token.reset();
    DBService::getInstance().ReplaceItems(RecordList<DBPlayer>{player});
}

// Applies from the next scheduled write; one already pending keeps its time.
void SetGameDataWriteDelay(double seconds) {
    state().writeDelay = seconds;
}

double GetGameDataWriteDelay() {
    return state().writeDelay;
}

// Unsaved changes in the cached row are given up, since the pending write is cancelled and not
// run. The write delay and the failure streak stay.
void ForgetCachedPlayerRows() {
    State& s = state();
    cancelPendingWrite();
    cacheRow(s, nullptr);
    s.cache_player.reset();
    s.unreadable = false;
    s.unreadableError.clear();
}

// Reads the table itself, not the caches, and discards the rows: only whether every row parses
// matters. Success does not clear an earlier unreadable mark; ReadGameData does that.
void EnsureStoredGameDataReadable() {
    try {
        DBService::getInstance().GetList<DBGameData>(RowErrors::Throw);
    } catch (const std::exception& e) {
        markUnreadable(e.what());
        throw DBException("The saved game could not be read, so the player's data is kept: " +
                          std::string(e.what()));
    }
}

}  // namespace DBHelper
