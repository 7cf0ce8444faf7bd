// SQLite calls behind the connection, statement and savepoint wrappers.
#include "game/database/SqlConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <atomic>

#include "game/database/SqlFaultVfs.h"

namespace {

// True when `rest` holds another statement (not only blanks, comments and semicolons).
bool holdsAnotherStatement(sqlite3* db, std::string_view rest) {
    // Blanks and semicolons are settled here without SQLite. Comments need the compiler, which
    // reports success with a null statement for them.
    if (rest.find_first_not_of(" \t\r\n;") == std::string_view::npos) return false;
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest.data(), static_cast<int>(rest.size()), &next, nullptr);
    sqlite3_finalize(next);
    // A rest that does not compile counts as a statement too, so a valid first statement followed
    // by garbage is refused as a whole.
    return rc != SQLITE_OK || next != nullptr;
}

}  // namespace

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        // The message is copied before any further SQLite call on this connection can replace it.
        std::string message = fmt::format("{} (in: {})", sqlite3_errmsg(db_), sql);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DBException(message, rc);
    }
    // SQLite compiles only the first statement of a text; one that holds more is refused, never cut short.
    const auto used = static_cast<size_t>(tail != nullptr ? tail - sql.data() : 0);
    // For "select 1; select 2" the tail starts after the semicolon, so used is 9 and " select 2"
    // is examined.
    if (tail != nullptr && used < sql.size() && holdsAnotherStatement(db_, sql.substr(used))) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DBException(fmt::format("A text of more than one statement is refused (in: {})", sql),
                          SQLITE_MISUSE);
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

// The source gives up its pointer, so the statement is finalized once; finalizing the null left
// behind does nothing.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
    other.stmt_ = nullptr;
}

// The text comes from the connection's latest error, so this must directly follow the failing
// call.
void SqlStatement::fail(int code) const {
    throw DBException(sqlite3_errmsg(db_), code);
}

void SqlStatement::bindNull(int index) {
    if (int rc = sqlite3_bind_null(stmt_, index); rc != SQLITE_OK) fail(rc);
}

void SqlStatement::bindInt64(int index, int64_t value) {
    if (int rc = sqlite3_bind_int64(stmt_, index, value); rc != SQLITE_OK) fail(rc);
}

void SqlStatement::bindDouble(int index, double value) {
    if (int rc = sqlite3_bind_double(stmt_, index, value); rc != SQLITE_OK) fail(rc);
}

void SqlStatement::bindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite take its copy during the call, so the caller's buffer may go
    // away before step(). The length is explicit and no terminator is needed. A view with a null
    // data pointer binds NULL, not an empty text.
    int rc = sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(rc);
}

bool SqlStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The statement must be reset before the next run even after a failure.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw DBException(message, rc);
}

void SqlStatement::reset() {
    // The result is ignored because sqlite3_reset only repeats the error of the last step, which
    // step() has already thrown. Bindings survive a reset, hence the separate clearing.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqlStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string_view SqlStatement::columnName(int index) const {
    const char* name = sqlite3_column_name(stmt_, index);
    return name ? std::string_view(name) : std::string_view();
}

// Ask for the type before reading the value: a getter that converts it leaves the reported type
// undefined.
SqlValueType SqlStatement::columnType(int index) const {
    return static_cast<SqlValueType>(sqlite3_column_type(stmt_, index));
}

int64_t SqlStatement::columnInt64(int index) const {
    return sqlite3_column_int64(stmt_, index);
}

double SqlStatement::columnDouble(int index) const {
    return sqlite3_column_double(stmt_, index);
}

// The text is fetched before its byte count, so that the count belongs to the UTF-8 form. The view
// points into SQLite's memory and ends with the next step, reset or conversion of this column.
// NULL gives an empty view; columnType tells it from an empty text.
std::string_view SqlStatement::columnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    if (text == nullptr) return {};
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
}

SqlConnection::SqlConnection(const std::filesystem::path& file) : path_(file) {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &db_, flags, SqlFaultVfsName());
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and the destructor does not
        // run after a throwing constructor, so it is closed here.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DBException(fmt::format("Could not open database file: {} ({})", file.string(), rc), rc);
    }
}

SqlConnection::~SqlConnection() {
    // With sqlite3_close_v2, statements that are still alive keep the underlying connection until
    // the last one is finalized.
    sqlite3_close_v2(db_);
}

void SqlConnection::exec(std::string_view sql) {
    SqlStatement statement = prepare(sql);
    while (statement.step()) {
    }
}

int64_t SqlConnection::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

namespace {
// Shared by all connections; being atomic, it gives savepoints made on different threads different
// names.
std::atomic<uint64_t> savepointCounter{0};
}

SqlSavepoint::SqlSavepoint(SqlConnection& connection)
    : connection_(connection), name_(fmt::format("sp{}", ++savepointCounter)) {
    // If this throws, the destructor does not run, and there is no savepoint to undo.
    connection_.exec(fmt::format("SAVEPOINT \"{}\"", name_));
}

SqlSavepoint::~SqlSavepoint() {
    if (done_) return;
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes it,
        // which ends the transaction if it was the outermost. Nothing may escape, since this can
        // run while another exception unwinds.
        connection_.exec(fmt::format("ROLLBACK TO \"{}\"", name_));
        connection_.exec(fmt::format("RELEASE \"{}\"", name_));
    } catch (const DBException&) {
        // A failed rollback leaves SQLite to undo the transaction when the connection closes.
    }
}

void SqlSavepoint::commit() {
    connection_.exec(fmt::format("RELEASE \"{}\"", name_));
    // Set only after the release went through: if that throws, the destructor still rolls back.
    // Changes released by an inner savepoint are still undone when an outer one rolls back.
    done_ = true;
}

// Opening read-only means a missing file is reported and not created. `error` is written only when
// the result is false.
bool isSoundDatabaseFile(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, SqlFaultVfsName());
    bool sound = false;
    if (rc != SQLITE_OK) {
        error = fmt::format("cannot open ({})", rc);
    } else {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // A sound file answers with the single row "ok"; otherwise the first row describes a
            // problem and becomes the error text.
            sound = result != nullptr && std::string_view(result) == "ok";
            if (!sound) error = result ? result : "no result";
        } else {
            error = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return sound;
}
