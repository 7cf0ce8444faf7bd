// Temporary folders and raw SQLite access for the database tests.
#include "DatabaseTestSupport.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/ResetRegistry.h"
#include "game/database/DBTables.h"
#include "game/database/ShippedDatabase.h"

namespace fs = std::filesystem;

// Gives a database test a folder tree of its own and plain SQLite access to the working file in
// it. TempFolders remembers the engine's folders, points them at the new tree, and on destruction
// puts them back and deletes the tree. SetUp builds the shipped file before the service's Init and
// clears the helper's cache last. The raw helpers go through the fixture's folders, so they work
// only between SetUp and TearDown; a call opens and closes its own connection.
TempFolders::TempFolders() : previous_(engine::folders()) {
    engine::resetProcessState();
    std::string pattern = (fs::temp_directory_path() / "vexbolt-db-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer.
    char* made = mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root = made;
    assets = root / "assets";
    package = root / "package";
    data = root / "data";
    fs::create_directories(assets / "db");
    fs::create_directories(package);
    fs::create_directories(data);
    engine::setFolders(engine::Folders{package, data});
}

TempFolders::~TempFolders() {
    engine::resetProcessState();
    engine::setFolders(previous_);
    // With an error code, remove_all reports a failed deletion without throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void TempFolders::writeRows(const std::string& table, const std::string& json) const {
    std::ofstream(assets / "db" / (table + ".json")) << json;
}

void TempFolders::buildShippedDatabase() const {
    for (const TableEntry& table : AllTables()) {
        if (table.ops == nullptr || table.kind == TableKind::Player) continue;
        fs::path file = assets / "db" / (std::string(table.name) + ".json");
        if (!fs::exists(file)) writeRows(table.name, "[]");
    }
    BuildShippedDatabase(assets, shippedFile());
}

void DatabaseTest::SetUp() {
    folders = std::make_unique<TempFolders>();
    folders->buildShippedDatabase();
    DBService::getInstance().Init();
    DBHelper::ClearCache();
}

void DatabaseTest::TearDown() {
    folders.reset();
}

namespace {
struct RawDb {
    explicit RawDb(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        // Waits up to two seconds for a lock held by the service's connection before giving up as
        // busy.
        sqlite3_busy_timeout(db, 2000);
    }
    ~RawDb() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};
}  // namespace

void DatabaseTest::rawExec(const std::string& sql) const {
    RawDb raw(folders->workingFile());
    char* error = nullptr;
    if (sqlite3_exec(raw.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is SQLite's memory: copy it first, then free it, then throw.
        std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + sql);
    }
}

std::vector<std::string> DatabaseTest::rawColumn(const std::string& sql) const {
    RawDb raw(folders->workingFile());
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(raw.db)) + " in " + sql);
    std::vector<std::string> values;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // The pointer is valid only until the next step, so the text is copied at once.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        values.emplace_back(text ? text : "NULL");
    }
    sqlite3_finalize(stmt);
    return values;
}
