// The stored table lists of a configuration update, read into their row types before anything is written,
// and then written in two steps: the database file inside the caller's transaction, the record cache only
// once that transaction has committed, so a refresh that fails leaves both as they were.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/server/UpdateData.h"

// One present table list of the update, ready to replace its table.
struct StagedConfigTable {
    std::string name;  // the list's name in the update
    std::function<void()> writeFile;
    std::function<void()> replaceCache;
};

// The present lists in the order they are stored; absent lists are left out, the error texts and languages
// are never among them. Throws JsonFormError, naming the table and row, for a row that does not read.
std::vector<StagedConfigTable> StageConfigTables(const DataServices::API::Response::UpdateData& data);
