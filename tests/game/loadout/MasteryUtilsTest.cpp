// Covers the mastery rules over rows in a real database file: the tree accessors, the unlock test, the
// level-up status with its first-match errors, node values, and the tier-by-tier walk of the upgrade test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/MasteryUtils.h"
#include "game/server/ErrorCode.h"

namespace {

// The text key joins the tree and the number, so ("common", 2) gives "common_2", the name the
// lookups below use; the row id is independent of that number. A condition of std::nullopt stays
// empty in the row.
std::shared_ptr<DBMastery> masteryUtilsRow(int32_t id, const std::string& tree, int32_t number,
                                           const std::string& boost, int32_t max_level, const std::string& fn,
                                           int32_t cost, std::optional<MasteryCondition> condition) {
    auto row = std::make_shared<DBMastery>();
    row->id = id;
    row->version = "1";
    row->mastery_id = tree + "_" + std::to_string(number);
    row->type = tree;
    row->boost = boost;
    row->max_level = max_level;
    row->value_fn = fn;
    row->cost = cost;
    row->condition = std::move(condition);
    return row;
}

// The required entries are node numbers within the node's own tree, not row ids: {0, 1} on a
// "common" row means common_0 and common_1. Left out, the list is empty and the node asks for no
// other node.
MasteryCondition masteryUtilsTier(int32_t group, std::vector<int32_t> require = {}) {
    MasteryCondition condition;
    condition.group = group;
    condition.require = std::move(require);
    return condition;
}

class MasteryUtilsTest : public gamerules::GameRulesTest {
protected:
    // The guest is made after the base set-up. data() below dereferences the player record without
    // a check, so it relies on this step.
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
    }
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // The whole map is replaced first, so levels from an earlier table case cannot leak into the
    // next one. A node missing from the argument then reads as level 0.
    static void setLevels(const std::map<std::string, int32_t>& levels) {
        data().mastery_level = OrderedMap<std::string, int32_t>{};
        for (const auto& [node, level] : levels)
            data().SetMasteryLevel(node, level);
    }
};

TEST_F(MasteryUtilsTest, AccessorsFindRowsByNameNumberTreeAndTierExactly) {
    // Number 0 occurs in both trees, so a lookup by number must also match the tree. "Common"
    // differs from "common" only in case, so a lookup that ignored case would return row 5 as
    // well.
    DBHelper::SaveConfigs(RecordList<DBMastery>{
        masteryUtilsRow(1, "common", 0, "ATK", 3, "level", 1, masteryUtilsTier(0)),
        masteryUtilsRow(2, "promotion", 0, "HP", 3, "level", 1, masteryUtilsTier(0)),
        masteryUtilsRow(3, "common", 1, "HP", 3, "level", 1, std::nullopt),
        masteryUtilsRow(4, "common", 2, "ASPD", 3, "level", 1, masteryUtilsTier(1, {0})),
        masteryUtilsRow(5, "Common", 3, "ASPD", 3, "level", 1, masteryUtilsTier(0)),
    });
    ASSERT_NE(DBHelper::GetDBMasteryByNamecode("common_2"), nullptr);
    EXPECT_EQ(DBHelper::GetDBMasteryByNamecode("common_2")->id, 4);
    EXPECT_EQ(DBHelper::GetDBMasteryByNamecode("COMMON_2"), nullptr);
    EXPECT_EQ(DBHelper::GetDBMasteryByNamecode(std::nullopt), nullptr);
    EXPECT_EQ(DBHelper::GetDBMasteryById(0, "promotion")->id, 2);
    EXPECT_EQ(DBHelper::GetDBMasteryById(9, "common"), nullptr);

    const auto ids = [](const RecordList<DBMastery>& rows) {
        std::vector<int32_t> found;
        for (const auto& row : rows)
            found.push_back(row->id);
        return found;
    };
    EXPECT_EQ(ids(DBHelper::GetListDBMasteryByType("common")), (std::vector<int32_t>{1, 3, 4}));
    // A row without a condition sits in tier 0.
    EXPECT_EQ(ids(DBHelper::GetListDBMasteryByGroup("common", 0)), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(ids(DBHelper::GetListDBMasteryByGroup("common", 1)), (std::vector<int32_t>{4}));
    EXPECT_TRUE(DBHelper::GetListDBMasteryByGroup("promotion", 1).empty());
}

TEST_F(MasteryUtilsTest, TheLevelUpStatusReportsTheFirstErrorThatApplies) {
    DBHelper::SaveConfigs(RecordList<DBMastery>{
        masteryUtilsRow(1, "common", 0, "ATK", 3, "0.1*level", 2, masteryUtilsTier(0)),
        masteryUtilsRow(2, "common", 1, "HP", 5, "0.05*level + 0.5", 2, masteryUtilsTier(0)),
        masteryUtilsRow(3, "common", 2, "GoldObtain", 5, "level*level", 1, masteryUtilsTier(1, {0, 1})),
        // Requires node 7, which has no row.
        masteryUtilsRow(4, "common", 3, "SkillDmg", 5, "level", 1, masteryUtilsTier(1, {7})),
        masteryUtilsRow(5, "common", 4, "Unheard", 5, "level", 1, masteryUtilsTier(0)),
    });
    struct Case {
        const char* what;
        std::map<std::string, int32_t> levels;
        int32_t points;
        const char* node;
        bool can;
        // In these cases 2000 goes with a locked or unknown node, 2001 with a node at its maximum,
        // 2002 with too few points and 0 with no error. With common_1 at 4 of 5, common_2 at 5 of
        // 5 is both locked and full, and it reports 2000.
        int32_t error;
        int32_t level;
        // Level 0 gives 0 even where the formula would not: common_1 works out to 0.05*0 + 0.5 =
        // 0.5, yet 0 is expected.
        float current;
        // The next value is the formula one level up and is not held to the maximum: common_0 at 3
        // of 3 expects 0.1*4 = 0.4, and common_2 at 5 of 5 expects 6*6 = 36. Without a row it is
        // 0.
        float next;
        bool unlocked;
    } cases[] = {
        {"at its max with points", {{"common_0", 3}}, 10, "common_0", false, 2001, 3, 0.3f, 0.4f, true},
        {"a stored level above the max is capped",
         {{"common_0", 9}},
         10,
         "common_0",
         false,
         2001,
         3,
         0.3f,
         0.4f,
         true},
        {"level 0 is worth 0 whatever the formula", {}, 10, "common_1", true, 0, 0, 0.0f, 0.55f, true},
        {"fewer points than the cost", {}, 1, "common_1", false, 2002, 0, 0.0f, 0.55f, true},
        {"locked wins over max level",
         {{"common_0", 3}, {"common_1", 4}, {"common_2", 5}},
         10,
         "common_2",
         false,
         2000,
         5,
         25.0f,
         36.0f,
         false},
        {"both requirements maxed",
         {{"common_0", 3}, {"common_1", 5}},
         10,
         "common_2",
         true,
         0,
         0,
         0.0f,
         1.0f,
         true},
        {"a required node without a row", {}, 10, "common_3", false, 2000, 0, 0.0f, 1.0f, false},
        {"no name code row", {}, 10, "common_9", false, 2000, 0, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevels(c.levels);
        data().mastery_point_common = c.points;
        const MasteryLevelUpStatus status = MasteryUtils::GetLevelUpStatus(c.node);
        EXPECT_EQ(status.namecode, c.node);
        EXPECT_EQ(status.can_levelup, c.can);
        EXPECT_EQ(status.error_code, c.error);
        EXPECT_EQ(status.current_level, c.level);
        EXPECT_FLOAT_EQ(status.current_value, c.current);
        EXPECT_FLOAT_EQ(status.next_value, c.next);
        EXPECT_EQ(status.is_unlocked, c.unlocked);
        EXPECT_EQ(MasteryUtils::IsMasteryUnlock(c.node), c.unlocked);
    }
    // These checks depend on what the last table case left behind: 10 common points and no levels.
    const MasteryLevelUpStatus full = MasteryUtils::GetLevelUpStatus("common_1");
    EXPECT_EQ(full.boost, MasteryBoost::HP);
    EXPECT_EQ(full.max_level, 5);
    EXPECT_EQ(full.require_point, 2);
    EXPECT_EQ(full.current_point, 10);
    // A kind that names no member reads as None.
    EXPECT_EQ(MasteryUtils::GetLevelUpStatus("common_4").boost, MasteryBoost::None);
}

TEST_F(MasteryUtilsTest, ANodeValueIsItsFormulaAtTheLevelAndZeroWhenThereIsNone) {
    // At level 3 this is 0.02*3 + 0.01 = 0.07. The constant term gives the level-0 check below its
    // meaning, since the bare formula would yield 0.01 there.
    auto row = masteryUtilsRow(1, "common", 0, "ATK", 5, "0.02*level + 0.01", 1, masteryUtilsTier(0));
    auto broken = masteryUtilsRow(2, "common", 1, "HP", 5, "level +", 1, masteryUtilsTier(0));
    DBHelper::SaveConfigs(RecordList<DBMastery>{row, broken});
    EXPECT_FLOAT_EQ(MasteryUtils::GetMasteryValue(row, 3), 0.07f);
    EXPECT_FLOAT_EQ(MasteryUtils::GetMasteryValue("common_0", 3), 0.07f);
    EXPECT_EQ(MasteryUtils::GetMasteryValue(row, 0), 0.0f);
    // The typed null pointer selects the overload that takes a row; the next line uses the name
    // overload with a name that has no row. Both end in 0.
    EXPECT_EQ(MasteryUtils::GetMasteryValue(std::shared_ptr<DBMastery>(), 3), 0.0f);
    EXPECT_EQ(MasteryUtils::GetMasteryValue("common_7", 3), 0.0f);
    // "level +" lacks its right operand, so there is nothing to evaluate and the value is 0 at a
    // non-zero level, through either overload.
    EXPECT_EQ(MasteryUtils::GetMasteryValue(broken, 2), 0.0f);
    EXPECT_EQ(MasteryUtils::GetMasteryValue("common_1", 4), 0.0f);
}

TEST_F(MasteryUtilsTest, TheUpgradeTestWalksATreeTierByTierWithItsOwnPoints) {
    DBHelper::SaveConfigs(RecordList<DBMastery>{
        masteryUtilsRow(1, "common", 0, "ATK", 3, "level", 1, masteryUtilsTier(0)),
        masteryUtilsRow(2, "promotion", 0, "ATK", 2, "level", 9, masteryUtilsTier(0)),
        masteryUtilsRow(3, "promotion", 1, "HP", 2, "level", 7, masteryUtilsTier(0)),
        // No requirement: only the walk keeps it out until a tier-0 node is at its max.
        masteryUtilsRow(4, "promotion", 2, "ASPD", 3, "level", 1, masteryUtilsTier(1)),
        masteryUtilsRow(5, "promotion", 3, "HP", 3, "level", 1, masteryUtilsTier(2, {2})),
    });
    data().mastery_point_common = 0;
    // Points are counted per tree. With 5 promotion points the tier-0 nodes at 9 and 7 are out of
    // reach, while promotion_2 at 1 would be affordable, so a false result shows that the walk
    // stopped before tier 1.
    data().mastery_point_promotion = 5;
    EXPECT_FALSE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Common)) << "no common points";
    EXPECT_FALSE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion))
        << "tier 0 all below max and too dear; tier 1 is never examined";

    // This fills promotion_1, whose maximum is 2. One full node is enough to open the next tier,
    // as promotion_0 is still at level 0. The 5 points then cover promotion_2, which costs 1.
    data().SetMasteryLevel("promotion_1", 2);
    EXPECT_TRUE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion))
        << "a maxed tier-0 node opens tier 1";

    // Tier 1 maxed opens tier 2, whose node requires it.
    data().SetMasteryLevel("promotion_2", 3);
    EXPECT_TRUE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion));
    // promotion_0 is still at level 0 here, but its cost of 9 is above the 5 points, so it does
    // not turn the result to true.
    data().SetMasteryLevel("promotion_3", 3);
    EXPECT_FALSE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion))
        << "everything reachable is maxed";

    data().mastery_point_common = 1;
    EXPECT_TRUE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Common));
    // The point is still unspent, but the only node of the common tree is now at its maximum of 3.
    data().SetMasteryLevel("common_0", 3);
    EXPECT_FALSE(MasteryUtils::IsMasteryUpgradeAble(MasteryType::Common));
}

}  // namespace
