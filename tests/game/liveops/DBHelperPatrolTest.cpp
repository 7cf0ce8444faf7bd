// Covers the patrol's hourly gold (base list, formula, best world, bad configuration) and the chapter gold
// scale.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/BattleTables.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/player/UserData.h"

namespace {

// Sets config values and chapter rows, then checks the gold worked out from them. For the hourly
// rate, the first two entries of the base list each go through the formula with the player's best
// world, and the rate is their difference. Config, formula caches and best world are all set again
// for each case, so no case depends on the one before.
class DBHelperPatrolTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest("p1");
    }
};

TEST_F(DBHelperPatrolTest, TheHourlyGoldIsTheSecondLevelMinusTheFirst) {
    // With "gold*world" and world 3, the levels 400 and 1000 become 1200 and 3000, a rate of 1800.
    // In "100.5|900" the first entry counts as 0, so the whole 900 remains.
    struct Case {
        const char* baseGold;  // null: the default list
        const char* formula;   // null: the default formula
        int32_t bestWorld;
        int32_t hourly;
    } cases[] = {
        {nullptr, nullptr, 1, 3000},     {nullptr, nullptr, 2, 3300},  // 6600 - 3300
        {"400|1000|x", nullptr, 1, 600}, {"400|1000", "gold*world", 3, 1800},
        {"100.5|900", nullptr, 1, 900},  // an entry that does not read is 0
        {"1000", nullptr, 1, 0},         // one level only
        {"400|1000", "gold*", 1, 600},   // a formula that does not compile falls back to the default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.baseGold ? c.baseGold : "<default>") + " / " +
                     (c.formula ? c.formula : "<default>"));
        gamerules::ConfigRows rows;
        // A null leaves the key out of the config altogether, which is what brings in the default.
        if (c.baseGold) rows.emplace_back("patrol_base_gold", c.baseGold);
        if (c.formula) rows.emplace_back("fn_patrol_gold", c.formula);
        setConfig(rows);
        // The caches must be emptied after the config changes, or a formula kept from an earlier
        // case could be used here.
        MyUtils::ResetFormulaCaches();
        DBHelper::SetUserProperty(UserData::BEST_WORLD, std::to_string(c.bestWorld));
        engine::log::Capture capture;
        EXPECT_EQ(DBHelper::GetGoldPatrolHourly(), c.hourly);
    }
    // The config of the last case, "400|1000", is still in force here.
    EXPECT_EQ(PatrolUtils::GetListPatrolGold().size(), 2u);
    setConfig({});
    const auto defaults = PatrolUtils::GetListPatrolGold();
    ASSERT_EQ(defaults.size(), 24u);
    EXPECT_EQ(defaults.front(), 3000);
    EXPECT_EQ(defaults.back(), 72000);
}

TEST_F(DBHelperPatrolTest, TheChapterGoldScaleReadsItsSuffixOrIsZeroWithoutARow) {
    RecordList<DBChapter> chapters;
    // The three numbers passed to the lookup, joined by underscores, form the row's name_code: 1,
    // 2, 3 finds "1_2_3".
    for (auto [id, name, scale] : {std::tuple{1, "1_2_3", "1.5"}, {2, "2_1_1", "2K"}, {3, "3_1_1", "abc"}}) {
        auto row = std::make_shared<DBChapter>();
        row->id = id;
        row->name_code = name;
        row->gold_scale = scale;
        chapters.push_back(row);
    }
    DBHelper::SaveConfigs(chapters);
    EXPECT_EQ(DBHelper::GetChapterGoldScale(1, 2, 3), 1.5);
    EXPECT_EQ(DBHelper::GetChapterGoldScale(2, 1, 1), AbbrevationUtils::StringToNumber("2K"));
    // This shows that the suffix really scales the number; the comparison above would also hold if
    // both sides ignored it.
    EXPECT_GT(DBHelper::GetChapterGoldScale(2, 1, 1), 2);
    // An unreadable scale gives the same 0 as a missing row, so the result does not tell the two
    // apart.
    EXPECT_EQ(DBHelper::GetChapterGoldScale(3, 1, 1), 0);
    EXPECT_EQ(DBHelper::GetChapterGoldScale(9, 9, 9), 0);
}

}  // namespace
