// The shipped-database builder: tables, configuration rows from JSON files, and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "DatabaseTestSupport.h"
#include "game/database/JsonForm.h"
#include "game/database/ShippedDatabase.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/ShopTables.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedDatabase, FillsConfigurationTablesFromTheirRowsAndLeavesPlayerTablesEmpty) {
    TempFolders folders;
    folders.writeRows("DBMediation", R"([{"id": 2, "placement": "home", "cap": 3},
                                         {"id": 1, "placement": "shop", "Pace": 4, "extra": true}])");
    folders.writeRows(
        "DBAdRewards",
        R"([{"id": 1, "reward_id": 7, "goal": 5, "rewards": [{"item_type": "ruby", "amount": 20}]}])");
    folders.buildShippedDatabase();
    ASSERT_TRUE(fs::exists(folders.shippedFile()));
    EXPECT_FALSE(fs::exists(folders.shippedFile().string() + ".building"));

    auto& db = DBService::getInstance();  // the first run copies the built file
    auto mediations = db.GetList<DBMediation>();
    ASSERT_EQ(mediations.size(), 2u);
    EXPECT_EQ(mediations[0]->placement, "shop");
    EXPECT_EQ(mediations[0]->pace, 4);
    EXPECT_EQ(mediations[1]->cap, 3);
    auto rewards = db.GetList<DBAdRewards>();
    ASSERT_EQ(rewards.size(), 1u);
    ASSERT_EQ(rewards[0]->rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->rewards[0].item_type, "ruby");
    EXPECT_EQ(rewards[0]->rewards[0].amount, 20);
    EXPECT_FALSE(rewards[0]->data.has_value());
    EXPECT_TRUE(db.GetList<DBUpdateTask>().empty());
}

TEST(ShippedDatabase, RefusesMissingBrokenOrPlayerRowsAndWritesNothing) {
    struct Case {
        const char* name;
        const char* table;
        const char* rows;
        const char* mentions;
    } cases[] = {
        {"a player table", "DBUpdateTask", "[]", "player tables ship empty"},
        {"not JSON", "DBMediation", "[{", "DBMediation.json"},
        {"not an array", "DBMediation", R"({"id": 1})", "not a JSON array"},
        {"a bad row", "DBMediation", R"([{"id": 1}, {"id": "x"}])", "DBMediation row 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolders folders;
        folders.writeRows(c.table, c.rows);
        try {
            folders.buildShippedDatabase();
            FAIL() << "built anyway";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        EXPECT_TRUE(fs::is_empty(folders.package));
    }

    TempFolders folders;
    try {
        BuildShippedDatabase(folders.assets, folders.shippedFile());  // no row files at all
        FAIL() << "built without rows";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("missing rows of configuration table DBWeaponConfig"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(fs::is_empty(folders.package));
}

TEST(ShippedDatabase, TheRepositoryRowsBuild) {
    TempFolders folders;
    BuildShippedDatabase(fs::path(VEXBOLT_SOURCE_DIR) / "assets", folders.shippedFile());
    EXPECT_TRUE(fs::exists(folders.shippedFile()));
}

}  // namespace

namespace {

// A shop row that is free or paid by an ad as its main price must have a counter that limits it: a daily
// deal's limit per day or a timed row's wait. A gold or ruby pack falls back to its main price once its
// free and ad claims are used, so that price must cost something.
TEST(ShippedDatabase, NoShopRowIsFreeOrForAnAdWithoutACountedLimit) {
    std::ifstream file(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBShopItem.json");
    ASSERT_TRUE(file);
    const nlohmann::json rows = nlohmann::json::parse(file);
    ASSERT_TRUE(rows.is_array());
    ASSERT_FALSE(rows.empty());
    for (const nlohmann::json& text : rows) {
        DBShopItem row;
        JsonForm::ReadTextInto(text.dump(), row);
        SCOPED_TRACE(row.name_code.value_or("(no name code)"));
        const ShopItemData data = row.data.value_or(ShopItemData{});
        const std::string unit = data.price_unit.value_or("");
        if (unit != "free" && unit != "ad") continue;
        const bool counted =
            (row.category.value_or("") == "Daily" && data.max_buy >= 1) || data.sale_time > 0;
        EXPECT_TRUE(counted) << "main price \"" << unit << "\" with no limit";
    }
}

}  // namespace
