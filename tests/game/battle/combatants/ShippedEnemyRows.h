// The enemy rows the package ships, saved into a test's database: fights whose groups need their
// enemies' records.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "support/TestFolders.h"

namespace enemytest {

inline void SaveShippedEnemyRows() {
    const auto file = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBEnemy.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RecordList<DBEnemy> rows;
    JsonForm::ReadTextInto(text, rows);
    DBHelper::SaveConfigs(rows);
}

}  // namespace enemytest
