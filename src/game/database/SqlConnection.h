// A thin RAII layer over SQLite (connection, prepared statement, savepoint) that fails with DBException.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class DBException : public std::runtime_error {
public:
    explicit DBException(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}
    // SQLite's result code, 0 when the failure is the mapper's own.
    int code() const { return code_; }

private:
    int code_;
};

// Storage classes of a column value, numbered as SQLite numbers them.
enum class SqlValueType { Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5 };

class SqlStatement {
public:
    // Compiles one statement; a text holding more than one is refused with DBException.
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;
    SqlStatement(const SqlStatement&) = delete;

    // Parameters are numbered from 1; texts are copied.
    void bindNull(int index);
    void bindInt64(int index, int64_t value);
    void bindDouble(int index, double value);
    void bindText(int index, std::string_view value);

    // True while a row is ready; false when done. Fails on any error.
    bool step();
    // Ready for the next run, with every parameter cleared to NULL.
    void reset();

    int columnCount() const;
    std::string_view columnName(int index) const;
    SqlValueType columnType(int index) const;
    int64_t columnInt64(int index) const;
    double columnDouble(int index) const;
    std::string_view columnText(int index) const;

private:
    [[noreturn]] void fail(int code) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqlConnection {
public:
    // Opens read-write with create, serialized threading, through the fault-injection VFS; fails with
    // "Could not open database file: <path> (<code>)".
    explicit SqlConnection(const std::filesystem::path& file);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Runs one statement to its end; a text of several statements is refused before any of them runs.
    void exec(std::string_view sql);
    SqlStatement prepare(std::string_view sql) { return SqlStatement(db_, sql); }
    int64_t lastInsertRowId() const;
    sqlite3* handle() { return db_; }

private:
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
};

// A nestable transaction: released by commit(), rolled back when left without it (also by an exception).
class SqlSavepoint {
public:
    explicit SqlSavepoint(SqlConnection& connection);
    ~SqlSavepoint();
    SqlSavepoint(const SqlSavepoint&) = delete;
    SqlSavepoint& operator=(const SqlSavepoint&) = delete;
    void commit();

private:
    SqlConnection& connection_;
    std::string name_;
    bool done_ = false;
};

// Whether a file opens as an SQLite database and passes SQLite's quick integrity check; `error` says why not.
bool isSoundDatabaseFile(const std::filesystem::path& file, std::string& error);
