// Opening the working database (with its first-run copy), table creation, player wipe and typed queries.
#include "game/database/DBService.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/database/DBTables.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/TaskConstant.h"

namespace {

namespace fs = std::filesystem;

// Owns the single database connection and runs typed queries over it. On first use the shipped
// file is read, written to a temporary file, checked and renamed into place; then the connection
// is opened, configured and given its tables. Public methods share one mutex and take it again in
// nested calls, so it must be re-entrant. After a Close, the next getInstance opens the default
// file again.
std::string readWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DBException("The shipped database cannot be read: " + file.string());
    std::ostringstream contents;
    contents << in.rdbuf();
    std::string bytes = std::move(contents).str();
    if (in.bad()) throw DBException("The shipped database cannot be read: " + file.string());
    return bytes;
}

// Best effort: a path that cannot be opened is skipped and the result of the sync is ignored,
// since the data itself was already synced by writeDurably.
void fsyncPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void writeDurably(const fs::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw DBException(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes, so the loop resumes from the count already
        // written.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The error number is saved first because close may overwrite errno before the message
            // is built.
            int error = errno;
            ::close(fd);
            throw DBException(fmt::format("Cannot write {}: {}", file.string(), std::strerror(error)));
        }
        written += static_cast<size_t>(n);
    }
    // Sync and close are run as separate statements so that the descriptor is closed even when the
    // sync fails.
    bool synced = ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!synced || !closed) throw DBException("Cannot write " + file.string());
}

// The shipped file reaches the working path whole and sound, or not at all.
void copyShippedDatabase(const fs::path& shipped, const fs::path& working) {
    std::error_code ec;
    if (!fs::is_regular_file(shipped, ec))
        throw DBException("The shipped database is missing: " + shipped.string());
    std::string bytes = readWholeFile(shipped);
    // The temporary file sits beside the working one, so the rename stays within one directory and
    // replaces the name in a single step. A process killed midway leaves only the ".copying" file,
    // and the next start copies again.
    fs::path temp = working;
    temp += ".copying";
    try {
        writeDurably(temp, bytes);
        std::string why;
        // The empty case is tested first, so the soundness check does not run on it and `why`
        // stays blank; the message then says "empty file" instead.
        if (bytes.empty() || !isSoundDatabaseFile(temp, why))
            throw DBException(fmt::format("The shipped database {} is damaged: {}", shipped.string(),
                                          bytes.empty() ? "empty file" : why));
        // Journal files left by an earlier working copy would otherwise be replayed into this one.
        fs::remove(fs::path(working.string() + "-wal"), ec);
        fs::remove(fs::path(working.string() + "-shm"), ec);
        fs::rename(temp, working);
    } catch (...) {
        // The error code overload does not throw, so a failed cleanup cannot replace the exception
        // being passed on.
        fs::remove(temp, ec);
        throw;
    }
    // Syncing the directory makes the rename itself last through a power loss; syncing the file
    // covers only its contents.
    fsyncPath(working.parent_path(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

DBService& DBService::instance() {
    static DBService service;
    // A static initializer runs once, so the reset action is registered a single time however
    // often this is called.
    static const bool registered = [] {
        engine::addReset("database service", engine::ResetStage::Services, [] { service.Close(); });
        return true;
    }();
    (void)registered;
    return service;
}

// Opens the default file only when no connection is held, so a database opened through OpenAt
// stays in use. The lock is held across InitDB, which keeps two threads from both doing the first
// open.
DBService& DBService::getInstance() {
    DBService& service = instance();
    std::lock_guard lock(service.mutex_);
    if (!service._connection) service.InitDB(DB_FILE_NAME);
    return service;
}

// Opens exactly the given file, with no copy of the shipped database, and replaces any connection
// held before.
DBService& DBService::OpenAt(const std::filesystem::path& file) {
    DBService& service = instance();
    std::lock_guard lock(service.mutex_);
    service.open(file);
    service.CreateDB();
    return service;
}

void DBService::Shutdown() {
    instance().Close();
}

void DBService::Init(const std::function<void()>& callback) {
    InitDB(DB_FILE_NAME);
    if (callback) callback();
}

void DBService::InitDB(const std::string& name) {
    std::lock_guard lock(mutex_);
    // A failed open leaves no connection behind, not the one held before.
    _connection.reset();
    const engine::Folders folders = engine::folders();
    const fs::path working = fmt::format("{}/{}", folders.dataDir.string(), name);
    // The shipped database is copied only when no working file exists; an existing one, with the
    // player's data, is left in place.
    if (!fs::exists(working)) {
        engine::log::info("Database not in Persistent path");
        std::error_code ec;
        // A failure here is not reported on its own; it surfaces when the copy cannot create its
        // temporary file.
        fs::create_directories(folders.dataDir, ec);
        copyShippedDatabase(folders.packageDir / name, working);
        engine::log::info("Database written");
    }
    open(working);
    engine::log::info("Final PATH: {}", working.string());
    CreateDB();
}

void DBService::open(const std::filesystem::path& file) {
    _connection.reset();
    auto connection = std::make_unique<SqlConnection>(file);
    // Waits up to 100 ms for a lock held by another connection before a statement fails as busy.
    connection->exec("PRAGMA busy_timeout = 100");
    connection->exec("PRAGMA journal_mode = WAL");
    // Every commit syncs the log before it returns, so a commit that returned (a purchase, a grant) survives
    // a power loss as well as a killed process; NORMAL would keep the file sound but could drop the last
    // commits.
    connection->exec("PRAGMA synchronous = FULL");
    _connection = std::move(connection);
}

// Runs at every open, also on a file that already has its tables, so each create must cope with an
// existing table. Entries without ops are passed over.
void DBService::CreateDB() {
    std::lock_guard lock(mutex_);
    for (const TableEntry& table : AllTables())
        if (table.ops != nullptr) table.ops->create(*this);
}

SqlConnection& DBService::connection() {
    if (!_connection) throw DBException("The database is not open");
    return *_connection;
}

// The raw connection is not guarded by the service's lock: for single-threaded tools and checks.
SqlConnection& DBService::GetConnection() {
    std::lock_guard lock(mutex_);
    return connection();
}

bool DBService::IsOpen() {
    std::lock_guard lock(mutex_);
    return _connection != nullptr;
}

void DBService::Close() {
    std::lock_guard lock(mutex_);
    _connection.reset();
}

// All deletes share one savepoint that is committed only after the last table, so an exception
// midway never reaches the commit. The tables themselves stay; only their rows go.
void DBService::ClearAllPlayerData() {
    std::lock_guard lock(mutex_);
    SqlConnection& db = connection();
    SqlSavepoint savepoint(db);
    for (const std::string& table : PlayerTablesInClearOrder()) {
        // A delete on a table that does not exist would fail and end the whole wipe, so each name
        // is looked up first.
        SqlStatement exists = db.prepare("select 1 from sqlite_master where type = 'table' and name = ?");
        exists.bindText(1, table);
        if (exists.step()) db.exec(fmt::format("delete from \"{}\"", table));
    }
    savepoint.commit();
}

std::vector<std::string> DBService::StoredPlayerIds() {
    std::lock_guard lock(mutex_);
    SqlConnection& db = connection();
    // The set drops ids repeated across tables and returns them sorted: "b", "a", "b" come back as
    // "a", "b".
    std::set<std::string> ids;
    for (const std::string& table : PlayerTablesInClearOrder()) {
        // DBPlayer names the player by its own uid; the other tables refer to the player through
        // playerUid.
        const std::string column = table == "DBPlayer" ? "uid" : "playerUid";
        SqlStatement has = db.prepare("select 1 from pragma_table_info(?) where name = ?");
        has.bindText(1, table);
        has.bindText(2, column);
        // Also skips tables that do not exist, as they report no columns. Without this check
        // SQLite could take the quoted unknown column name for a text literal and return it as an
        // id.
        if (!has.step()) continue;
        SqlStatement rows = db.prepare(
            fmt::format("select distinct \"{1}\" from \"{0}\" where \"{1}\" is not null and \"{1}\" <> ''",
                        table, column));
        while (rows.step())
            ids.emplace(rows.columnText(0));
    }
    return {ids.begin(), ids.end()};
}

RecordList<DBConfigVersion> DBService::GetConfigVersions() {
    return GetList<DBConfigVersion>();
}

std::shared_ptr<DBConfigVersion> DBService::GetConfigVersion(const std::optional<std::string>& name) {
    return QueryFirst<DBConfigVersion>(Where().eq("name", name));
}

void DBService::SaveConfigVersions(const RecordList<DBConfigVersion>& list) {
    if (!list.empty()) ReplaceItems(list);
}

std::shared_ptr<DBWatchAdReward> DBService::GetWatchAdReward(const std::optional<std::string>& location) {
    return QueryFirst<DBWatchAdReward>(Where().eqFolded("location", location));
}

RecordList<DBWatchAdReward> DBService::GetListWatchAdReward() {
    return GetList<DBWatchAdReward>();
}

namespace {
// A retryCount below 1 sets no limit. With 3, tasks whose retry_count is 0 to 3 match and one at 4
// is left out.
Where pendingTasks(int32_t retryCount) {
    Where where;
    where.eq("status", TaskConstant::TASK_STATUS_PENDING);
    if (retryCount >= 1) where.le("retry_count", retryCount);
    return where;
}
}  // namespace

RecordList<DBUpdateTask> DBService::GetPendingUpdateTask(int32_t retryCount) {
    return Query<DBUpdateTask>(pendingTasks(retryCount));
}

RecordList<DBUpdateTask> DBService::GetPendingTaskByNameCode(const std::optional<std::string>& name_code,
                                                             const std::optional<std::string>& type,
                                                             int32_t retryCount) {
    return Query<DBUpdateTask>(pendingTasks(retryCount).eq("name_code", name_code).eq("type", type));
}

// Narrows the overload above by the exact data as well, so tasks sharing a name code and type can
// be told apart by their payload.
RecordList<DBUpdateTask> DBService::GetPendingTaskByNameCode(const std::optional<std::string>& name_code,
                                                             const std::optional<std::string>& type,
                                                             const std::optional<std::string>& data,
                                                             int32_t retryCount) {
    return Query<DBUpdateTask>(
        pendingTasks(retryCount).eq("name_code", name_code).eq("type", type).eq("data", data));
}
