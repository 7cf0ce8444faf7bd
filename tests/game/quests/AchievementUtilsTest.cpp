// Covers the achievement records on a real database file: the lookups by type and counter, the comparison
// table, the world test by counter alone, the recording kinds, the completed and notice marks and the
// clearing of a group.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperAchievements.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"

namespace {

// The defaults make a plain row: rtype 0, the summing kind, and no counter. A comparison of
// nullopt leaves the row without one, which is a different input from an empty string.
std::shared_ptr<DBAchievement> row(int32_t id, const std::string& achieveId,
                                   std::optional<std::string> comparison, int32_t value, int32_t rtype = 0,
                                   const std::string& type = "Login", const std::string& variable = "") {
    auto made = std::make_shared<DBAchievement>();
    made->id = id;
    made->achieveId = achieveId;
    made->type = type;
    made->variable = variable;
    made->comparison = std::move(comparison);
    made->value = value;
    made->rtype = rtype;
    return made;
}

// The action field carries the achievement id, and RecordAchievement finds the row by it. The
// other fields keep their defaults.
DBBattlePassTask taskFor(const std::string& achieveId) {
    DBBattlePassTask task;
    task.action = achieveId;
    return task;
}

// The guest is needed because achievement values live in the player's key/value data, where writes
// are dropped when there is no record.
class AchievementUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
    }
};

// The stored value is the left operand and the row's value of 10 the right one: "<=" with 11 asks
// whether 11 <= 10 and fails. Each operator is tried at its boundary, and a missing or empty
// comparison is not met even when the values are equal.
TEST_F(AchievementUtilsTest, TheComparisonOfARowDecidesWhetherItIsMet) {
    struct Case {
        std::optional<std::string> comparison;
        int32_t stored;
        bool met;
    } cases[] = {
        {"<=", 10, true},          {"<=", 11, false}, {"<", 9, true},    {"<", 10, false},
        {">", 11, true},           {">", 10, false},  {">=", 10, true},  {">=", 9, false},
        {"=", 10, true},           {"=", 11, false},  {"!=", 11, false}, {"!=", 10, false},
        {std::nullopt, 10, false}, {"", 10, false},
    };
    int32_t id = 0;
    for (const Case& c : cases) {
        // A new id per case keeps the value stored by one case from being read by the next.
        ++id;
        const std::string achieveId = "Login_" + std::to_string(id);
        DBHelper::SaveConfigs(RecordList<DBAchievement>{row(id, achieveId, c.comparison, 10)});
        UserData::SetDataInt(achieveId, c.stored);
        SCOPED_TRACE(c.comparison.value_or("<none>") + " at " + std::to_string(c.stored));
        EXPECT_EQ(AchievementUtils::CheckAchievementSuccess(achieveId), c.met);
        EXPECT_EQ(AchievementUtils::CheckValue(c.comparison.value_or(""), c.stored, 10), c.met);
    }
}

// The row asks for at least 0 and nothing is stored, so 0 >= 0 is met. The same unset value under
// an unknown id fails, which shows that the missing row decides.
TEST_F(AchievementUtilsTest, AnIdWithoutARowIsNotMet) {
    DBHelper::SaveConfigs(RecordList<DBAchievement>{row(1, "Login", ">=", 0)});
    EXPECT_TRUE(AchievementUtils::CheckAchievementSuccess("Login"));
    EXPECT_FALSE(AchievementUtils::CheckAchievementSuccess("NoSuchRow"));
    EXPECT_FALSE(AchievementUtils::CheckAchievementSuccess(""));
    EXPECT_EQ(AchievementUtils::GetAchivementValue("NoSuchRow"), 0);
}

// For a world row the counter named in variable must reach the value, and the row's "<" is
// ignored. With 300 required, 299 fails and 300 passes, whether the row is passed directly or
// looked up by id.
TEST_F(AchievementUtilsTest, AWorldIdIsMetByItsCounterWhateverItsComparison) {
    const auto world = row(1, "World3-300", "<", 300, 0, "World3", "World3.BestTime");
    DBHelper::SaveConfigs(RecordList<DBAchievement>{world});
    UserData::SetDataInt("World3-300", 0);  // its own value would pass "<"
    EXPECT_FALSE(AchievementUtils::CheckAchievementSuccess(*world));
    UserData::SetDataInt("World3.BestTime", 299);
    EXPECT_FALSE(AchievementUtils::CheckAchievementSuccess("World3-300"));
    UserData::SetDataInt("World3.BestTime", 300);
    EXPECT_TRUE(AchievementUtils::CheckAchievementSuccess("World3-300"));
    EXPECT_TRUE(AchievementUtils::CheckWorldLevelSuccess(*world));
    // The form with a value the caller read takes the comparison alone.
    EXPECT_TRUE(AchievementUtils::CheckAchievementSuccess(*world, 10));
    // The counter still holds 300 and would pass, but the given 400 is compared by the row's own
    // "<" against 300 and fails.
    EXPECT_FALSE(AchievementUtils::CheckAchievementSuccess(*world, 400));
}

// Kind 0 adds up, kind 1 keeps the larger value and kind 2 the smaller; 7 stands for a kind the
// code does not know.
TEST_F(AchievementUtilsTest, RecordingFollowsTheRowsKind) {
    DBHelper::SaveConfigs(RecordList<DBAchievement>{row(1, "Sum", ">=", 0, 0), row(2, "Max", ">=", 0, 1),
                                                    row(3, "Min", "<=", 0, 2), row(4, "Odd", ">=", 0, 7)});
    // Starting at 999 rather than 0 lets the first real result win: 500 is below 999, but it would
    // not be below 0.
    EXPECT_EQ(AchievementUtils::GetAchivementValue("Min"), 999) << "unset, the smaller-wins kind reads 999";
    struct Step {
        const char* id;
        int32_t value;
        int32_t stored;
    } steps[] = {{"Min", 500, 500}, {"Min", 700, 500}, {"Min", 20, 20}, {"Max", 5, 5}, {"Max", 3, 5},
                 {"Max", 8, 8},     {"Sum", 4, 4},     {"Sum", 6, 10},  {"Odd", 9, 0}};
    // The steps build on each other, so their order matters. Min goes 500, stays 500 at 700, then
    // drops to 20; Max stays 5 at 3 and rises to 8; Sum goes from 4 to 4 + 6 = 10.
    for (const Step& step : steps) {
        AchievementUtils::RecordAchievement(taskFor(step.id), step.value);
        EXPECT_EQ(AchievementUtils::GetAchivementValue(step.id), step.stored)
            << step.id << " after " << step.value;
    }
    // The integer read gives 0 for an unset key, so only the text read with a marker default can
    // show that nothing was written.
    EXPECT_EQ(UserData::GetDataString("Odd", "<unset>"), "<unset>") << "an unknown kind stores nothing";
    AchievementUtils::RecordAchievement(taskFor("NoSuchRow"), 5);
    EXPECT_EQ(UserData::GetDataString("NoSuchRow", "<unset>"), "<unset>");
    // The hero screens' form records nothing.
    AchievementUtils::RecordAchievement("Sum", 100);
    // Still the 10 from the steps above; had the call been recorded, the sum would be 110.
    EXPECT_EQ(AchievementUtils::GetAchievementProgress("Sum"), 10);
}

// Row 4 differs from the others in the case of its type but shares the counter of rows 1 and 2.
// The type lookup must leave it out, while the counter lookup must include it.
TEST_F(AchievementUtilsTest, LookupsAndClearingGoByExactTypeAndCounter) {
    DBHelper::SaveConfigs(RecordList<DBAchievement>{
        row(1, "World1.0-5", ">=", 5, 1, "World1", "World1.0.Times"),
        row(2, "World1.0-10", ">=", 10, 1, "World1", "World1.0.Times"),
        row(3, "World1.1-5", ">=", 5, 1, "World1", "World1.1.Times"),
        row(4, "world1-x", ">=", 5, 1, "world1", "World1.0.Times"),
    });
    const auto byType = DBHelper::GetListAchievementByType("World1");
    ASSERT_EQ(byType.size(), 3u);
    EXPECT_EQ(byType[0]->id, 1);
    EXPECT_EQ(byType[2]->id, 3);
    const auto byCounter = DBHelper::GetListAchievementByVariable("World1.0.Times");
    ASSERT_EQ(byCounter.size(), 3u);
    EXPECT_EQ(byCounter[2]->id, 4);
    EXPECT_TRUE(DBHelper::GetListAchievementByType("World9").empty());

    // World1.0-10 gets no value, so the clearing also passes over a row of the group that has
    // nothing stored.
    for (const char* id : {"World1.0-5", "World1.1-5", "world1-x"})
        UserData::SetDataInt(id, 3);
    // Clearing goes by type, not by counter: World1.1-5 is cleared despite its other counter, and
    // world1-x stays although it shares one with World1.0-5.
    AchievementUtils::ClearAchievement("World1");
    EXPECT_EQ(UserData::GetDataString("World1.0-5", "<unset>"), "<unset>");
    EXPECT_EQ(UserData::GetDataString("World1.1-5", "<unset>"), "<unset>");
    EXPECT_EQ(AchievementUtils::GetAchievementProgress("world1-x"), 3) << "another type keeps its value";
}

// The completed mark is the id with "_rc" appended, holding "1". Resetting removes the key instead
// of storing "0", which is why the second read uses a marker default.
TEST_F(AchievementUtilsTest, CompletedAndNoticeMarks) {
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("Login"));
    AchievementUtils::SetAchievementComplete("Login");
    EXPECT_EQ(DBHelper::GetUserProperty("Login_rc", ""), "1");
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("Login"));
    AchievementUtils::ResetAchievementComplete("Login");
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("Login"));
    EXPECT_EQ(DBHelper::GetUserProperty("Login_rc", "<unset>"), "<unset>");

    // The notice mark works the other way round: unset or 0 means a notice may be shown, and 1
    // holds it back.
    EXPECT_TRUE(AchievementUtils::CanNoti("Login"));
    AchievementUtils::SetNoti("Login", 1);
    EXPECT_FALSE(AchievementUtils::CanNoti("Login"));
    AchievementUtils::SetNoti("Login", 0);
    EXPECT_TRUE(AchievementUtils::CanNoti("Login"));
}

}  // namespace
