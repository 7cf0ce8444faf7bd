// The shipped database file (the one in the build's package folder, and one built from the repository's rows)
// as an independent reader, the sqlite3 command, sees it: the table set in creation order and every column
// with its declared type, key and constraint, against the record registry.
// (SQLite reports the standard type names in capitals, "integer" as INTEGER, so types compare lower-cased.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "game/database/DBTables.h"
#include "game/database/ShippedDatabase.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

bool haveSqliteCommand() {
    return std::system("command -v sqlite3 > /dev/null 2>&1") == 0;
}

// The lines the sqlite3 command prints for `sql` on `file`, opened read-only; fields separated by "|".
std::vector<std::string> sqliteLines(const fs::path& file, const fs::path& scratch, const std::string& sql) {
    const fs::path script = scratch / "query.sql";
    std::ofstream(script) << sql << "\n";
    const std::string command = "sqlite3 -batch -readonly -noheader -separator '|' '" + file.string() +
                                "' < '" + script.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run sqlite3");
    std::string output;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    if (pclose(pipe) != 0) throw std::runtime_error("sqlite3 failed: " + output);
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Both the file the build lays into the package folder and one built here from the repository's rows.
enum class Source { Package, RepositoryRows };

class ShippedDatabaseSchemaTest : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override {
        if (!haveSqliteCommand())
            GTEST_SKIP() << "the sqlite3 command is not installed (scripts/setup installs it)";
        if (GetParam() == Source::Package) {
            file = fs::path(VEXBOLT_DEFAULT_PACKAGE_DIR) / "qel_database.db";
            ASSERT_TRUE(fs::exists(file)) << file << " is missing: build the vexbolt_shipped_db target";
            scratch = folders.package;
        } else {
            BuildShippedDatabase(fs::path(VEXBOLT_SOURCE_DIR) / "assets", folders.shippedFile());
            file = folders.shippedFile();
            scratch = file.parent_path();
        }
    }

    std::vector<std::string> lines(const std::string& sql) const { return sqliteLines(file, scratch, sql); }

    TempFolders folders;
    fs::path file;     // the database under test, opened read-only
    fs::path scratch;  // where the query script goes
};

INSTANTIATE_TEST_SUITE_P(Files, ShippedDatabaseSchemaTest,
                         ::testing::Values(Source::Package, Source::RepositoryRows),
                         [](const ::testing::TestParamInfo<Source>& param) {
                             return param.param == Source::Package ? "Package" : "RepositoryRows";
                         });

TEST_P(ShippedDatabaseSchemaTest, HoldsTheRegisteredTablesInCreationOrder) {
    std::vector<std::string> registered;
    std::set<std::string> unbuilt;
    for (const TableEntry& table : AllTables()) {
        if (table.ops != nullptr)
            registered.push_back(table.name);
        else
            unbuilt.insert(table.name);
    }
    const auto inFile = lines(
        "select name from sqlite_master where type = 'table' and name not like "
        "'sqlite_%' order by rowid;");
    EXPECT_EQ(inFile, registered);
    EXPECT_EQ(registered.size() + unbuilt.size(), 102u);
    // The key/value configuration table gets its record type beside the tuning values, in its own slot.
    EXPECT_TRUE(unbuilt.empty() || unbuilt == std::set<std::string>{"DBGameConfig"});
}

TEST_P(ShippedDatabaseSchemaTest, EveryColumnHasItsDeclaredTypeAndOnlyKeysAreConstrained) {
    std::vector<std::string> expected;
    for (const TableEntry& table : AllTables()) {
        if (table.ops == nullptr) continue;
        for (const FieldInfo& column : table.ops->columns())
            expected.push_back(std::string(table.name) + "|" + column.column + "|" + column.sqlType + "|" +
                               (column.isKey() ? "1|1" : "0|0"));
    }
    const auto inFile = lines(
        "select m.name, p.name, lower(p.type), p.pk, p.\"notnull\" from sqlite_master m join "
        "pragma_table_info(m.name) p "
        "where m.type = 'table' and m.name not like 'sqlite_%' order by m.rowid, p.cid;");
    EXPECT_EQ(inFile, expected);
    // No column carries a default value.
    EXPECT_EQ(lines("select count(*) from sqlite_master m join pragma_table_info(m.name) p where m.type = "
                    "'table' and p.dflt_value is not null;"),
              (std::vector<std::string>{"0"}));
}

TEST_P(ShippedDatabaseSchemaTest, ShipsTheRowsAFirstStartNeeds) {
    struct Case {
        const char* table;
        const char* condition;
        int atLeast;
    } cases[] = {
        {"DBErrorCode", "error_code in (7, 26, 501, 508, 1900, 2902, -1)", 7},
        {"DBErrorCode", "1", 120},
        {"DBGameLanguage", "name_code = 'notice'", 1},
        {"DBMissionConfig", "1", 1},
        {"DBPatrol", "minutes = 0", 1},
        {"DBShopCategory", "1", 3},
        {"DBShopItem", "name_code in ('BattlePassNormalPack', 'BattlePassPlusPack')", 2},
        {"DBGachaBox", "boxId = 'Chest_Gear'", 1},
        {"DBSummon", "level = 1", 1},
        {"DBMerchantShop", "1", 1},
        {"DBMerchantPrice", "1", 1},
        {"DBEquipment", "type = 'weapon'", 2},
        {"DBEquipmentStat", "type = 'armor' and level = 1", 1},
        {"DBEquipmentUpgrade", "level = 1", 1},
        {"DBGloves", "1", 2},
        {"DBGlovesUpgrade", "level = 0", 1},
        {"DBDailyQuest", "type = 'DailyQuest'", 3},
        {"DBDailyQuest", "type = 'DailyQuestChest'", 1},
        {"DBWeeklyQuest", "type = 'WeeklyQuest'", 3},
        {"DBGameAchievement", "1", 3},
        {"DBQuestQueue", "\"index\" = 1", 1},
        {"DBTutorial", "name_code = 'StoryMode'", 1},
        {"DBTutorialAction", "tutorialId = 1", 2},
        {"DBConfigVersion", "version >= 1", 54},
    };
    for (const auto& c : cases) {
        const auto count =
            lines(std::string("select count(*) from \"") + c.table + "\" where " + c.condition + ";");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_GE(std::stoi(count[0]), c.atLeast) << c.table << " where " << c.condition;
    }
    EXPECT_EQ(lines("select count(*) from \"DBLeaderBoardUser\";"), (std::vector<std::string>{"0"}));
}

}  // namespace
