// The shipped-database builder behind `vexbolt-tools make-db`.
#include "game/database/ShippedDatabase.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/database/DBTables.h"

namespace {

namespace fs = std::filesystem;

// Turns a folder of JSON row files into one database file. The builder points the shared DBService
// at a temporary file next to the target, walks the table registry to load the rows, then closes
// the service and renames the file. An exception on the way closes the service and removes the
// temporary file before it travels on to the caller.
OrderedJson readRows(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream contents;
    contents << in.rdbuf();
    std::string text = std::move(contents).str();
    // Parsing runs with exceptions off and yields a discarded value for bad text, so the error can
    // name the file.
    OrderedJson rows = OrderedJson::parse(text, nullptr, false);
    if (rows.is_discarded()) throw std::runtime_error(file.string() + " is not a JSON text");
    return rows;
}

void fillTables(const fs::path& dbFolder) {
    for (const TableEntry& table : AllTables()) {
        if (table.ops == nullptr) continue;
        const fs::path file = dbFolder / (std::string(table.name) + ".json");
        const bool present = fs::exists(file);
        if (table.kind == TableKind::Player) {
            if (present) throw std::runtime_error(file.string() + ": player tables ship empty");
            continue;
        }
        if (!present) {
            // A bookkeeping table may lack its file; when one is present, its rows are loaded like
            // configuration rows.
            if (table.kind == TableKind::Bookkeeping) continue;
            throw std::runtime_error("missing rows of configuration table " + std::string(table.name) + ": " +
                                     file.string());
        }
        try {
            table.ops->saveConfigsFromJson(readRows(file));
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    }
}

}  // namespace

void BuildShippedDatabase(const fs::path& assetsDir, const fs::path& outFile) {
    fs::path temp = outFile;
    temp += ".building";
    std::error_code ec;
    // A file left by an interrupted build would otherwise be opened with its old contents.
    fs::remove(temp, ec);
    // A bare file name has an empty parent path, which names no folder to create.
    if (!outFile.parent_path().empty()) fs::create_directories(outFile.parent_path());
    DBService& service = DBService::OpenAt(temp);
    try {
        DBHelper::ClearCache();
        fillTables(assetsDir / "db");
        // One self-contained file: no journal beside it in the package.
        service.GetConnection().exec("PRAGMA journal_mode = DELETE");
        // The connection is closed before the rename, so the file is complete and no longer in use
        // when it gets its final name.
        service.Close();
        DBHelper::ClearCache();
        fs::rename(temp, outFile);
    } catch (...) {
        service.Close();
        DBHelper::ClearCache();
        fs::remove(temp, ec);
        throw;
    }
}
