// A database file of its own in a temporary folder for the record-table tests, and fixture reading.
#pragma once

#include <filesystem>
#include <string>

#include "game/database/DBService.h"
#include "game/database/ValueCodecs.h"

class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    // Closes the file and opens it again with an empty record cache, as a restart does.
    void reopen();

    std::filesystem::path folder;
    std::filesystem::path file;
    DBService* service = nullptr;
};

// A JSON file under tests/game/database/records/fixtures/.
OrderedJson readFixture(const std::string& name);
// A JSON file at a path below the source folder.
OrderedJson readSourceJson(const std::filesystem::path& relative);
