// Temporary database files and fixture reading for the record-table tests.
#include "RecordsTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/database/DBHelper.h"
#include "support/TestFolders.h"

namespace fs = std::filesystem;

// Gives each test a private database file in a fresh folder and loads JSON from the source tree.
// The service and the record cache are shared by the whole process, so opening, reopening and
// destroying each clear the cache to keep rows of one file from answering for another.
TempDatabase::TempDatabase() {
    std::string pattern = (fs::temp_directory_path() / "vexbolt-records-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the string itself holds the real folder name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    file = folder / "records.db";
    DBHelper::ClearCache();
    service = &DBService::OpenAt(file);
}

TempDatabase::~TempDatabase() {
    service->Close();
    DBHelper::ClearCache();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder, ec);
}

void TempDatabase::reopen() {
    service->Close();
    DBHelper::ClearCache();
    service = &DBService::OpenAt(file);
}

OrderedJson readSourceJson(const fs::path& relative) {
    const fs::path path = fs::path(VEXBOLT_SOURCE_DIR) / relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return OrderedJson::parse(text.str());
}

OrderedJson readFixture(const std::string& name) {
    return readSourceJson(fs::path("tests/game/database/records/fixtures") / name);
}
