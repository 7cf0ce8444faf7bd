// The facade core's lookups: error and language texts, random levels and bundles, the time to midnight,
// tutorials and their steps, and the quest, achievement and world row filters.
#include <gtest/gtest.h>

#include "SavedStateFixture.h"
#include "engine/random/Random.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/DBTables.h"

namespace {

// Passes the rows to the JSON loader of the table with this exact name. An unknown name marks the
// test as failed but only returns from this helper.
void saveLookupRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

// Every test starts from the same random seed, so the draws, and the counts checked against a
// tolerance, repeat from run to run.
class DBHelperLookupsTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        engine::random().reseed(42);
    }
};

TEST_F(DBHelperLookupsTest, ErrorTextsComeFromTheFileAndLanguagesFromTheCache) {
    saveLookupRows("DBErrorCode",
                   R"([{"id":1,"error_code":501,"msg":"first"},{"id":2,"error_code":501,"msg":"second"},
                               {"id":3,"error_code":7,"msg":"gold"}])");
    // Two rows share code 501 and the first one wins. An unknown code gives a null pointer, so
    // callers have to check before reading the message.
    EXPECT_EQ(DBHelper::GetError(501)->msg, "first");
    EXPECT_EQ(DBHelper::GetError(7)->msg, "gold");
    EXPECT_EQ(DBHelper::GetError(9999), nullptr);

    saveLookupRows("DBGameLanguage", R"([{"id":1,"name_code":"Notice","languages":{"en":"Notice"}},
                                  {"id":2,"name_code":"exit","languages":{"en":"Exit"}}])");
    // Language names match without regard to letter case. Empty, null and unknown names all give a
    // null pointer.
    EXPECT_EQ(DBHelper::GetLanguageByNameCode(std::string("NOTICE"))->id, 1);
    EXPECT_EQ(DBHelper::GetLanguageByNameCode(std::string("exit"))->id, 2);
    EXPECT_EQ(DBHelper::GetLanguageByNameCode(std::string("")), nullptr);
    EXPECT_EQ(DBHelper::GetLanguageByNameCode(std::nullopt), nullptr);
    EXPECT_EQ(DBHelper::GetLanguageByNameCode(std::string("retry")), nullptr);
}

// Without game data, or at account level 1, the result is fixed at 1. At level 2 the draw covers
// levels 1 to 9, each about equally often.
TEST_F(DBHelperLookupsTest, RandomLevelFollowsTheAccountLevel) {
    EXPECT_EQ(DBHelper::randomLevel(), 1);  // no game data
    auto gameData = OfflineMgr::InitData("p1");
    gameData->level = 1;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(DBHelper::randomLevel(), 1);
    gameData->level = 2;
    int seen[11] = {};
    // 2700 draws over nine levels average 300 each. The standard deviation is about 16, so a
    // tolerance of 80 still catches a skewed draw. The fatal range checks also keep the index
    // inside the array.
    for (int i = 0; i < 2700; ++i) {
        const int32_t level = DBHelper::randomLevel();
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 9);
        ++seen[level];
    }
    for (int level = 1; level <= 9; ++level)
        EXPECT_NEAR(seen[level], 300, 80) << level;
}

// Both draw functions share a signature, so one loop checks them. The names listed are the only
// ones allowed, and each list must also be complete, since its size is compared below.
TEST_F(DBHelperLookupsTest, RandomMaterialsAndFragmentsNeverDrawTheFirstMember) {
    struct Case {
        OrderedMap<std::string, int32_t> (*draw)(int32_t);
        std::vector<std::string> names;
    } cases[] = {
        {DBHelper::GetRandomMaterialEquipment,
         {"helmet", "gloves", "armor", "belt", "boots", "pet", "skill"}},
        {DBHelper::GetRandomAlchemyFragment, {"Archer", "Assassin", "Warrior", "Magician"}},
    };
    for (const auto& c : cases) {
        // A count of zero or less gives an empty map instead of an error.
        EXPECT_TRUE(c.draw(0).empty());
        EXPECT_TRUE(c.draw(-3).empty());
        // The count is the sum of the amounts, not the number of entries: a name drawn twice has
        // one entry with amount 2, so three draws may give fewer than three names.
        const auto three = c.draw(3);
        int32_t total = 0;
        for (const auto& [name, amount] : three) {
            EXPECT_NE(std::find(c.names.begin(), c.names.end(), name), c.names.end()) << name;
            total += amount;
        }
        EXPECT_EQ(total, 3);
        // 700 draws average 100 for each of seven names, or 175 for each of four, so a missing
        // name means it can't be drawn, not bad luck.
        const auto many = c.draw(700);
        EXPECT_EQ(many.size(), c.names.size());  // every allowed name shows up
    }
}

TEST_F(DBHelperLookupsTest, SecondsToLocalMidnight) {
    // The fixture's zone is UTC+2: 21:59:30 UTC is 23:59:30 local.
    clock->setUtcNow(engine::DateTime(2024, 3, 5, 21, 59, 30, 0, engine::DateTimeKind::Utc));
    EXPECT_NEAR(DBHelper::GetNextDayTimeRemainInSeconds(), 30.0, 1e-6);
    // 22:00:00.250 UTC is a quarter second past local midnight. The count runs to the next
    // midnight, 86400 - 0.25 = 86399.75, so fractions of a second are kept.
    clock->setUtcNow(engine::DateTime(2024, 3, 5, 22, 0, 0, 250, engine::DateTimeKind::Utc));
    EXPECT_NEAR(DBHelper::GetNextDayTimeRemainInSeconds(), 86399.75, 1e-6);
}

TEST_F(DBHelperLookupsTest, TutorialsByFoldedNameAndStepsById) {
    saveLookupRows("DBTutorial", R"([{"id":1,"tutorialId":1,"name_code":"StoryMode","trigger":"first_battle"},
                              {"id":2,"tutorialId":2,"name_code":"MainUpgrade","trigger":"unlock_feature_MainUpgrade"}])");
    saveLookupRows("DBTutorialAction",
                   R"([{"id":14,"tutorialId":1,"action":"speak"},{"id":9,"tutorialId":1,"action":"wait"},
                                    {"id":3,"tutorialId":2,"action":"click"}])");
    // Names and triggers are both matched without regard to letter case; a null or unknown name
    // gives a null pointer.
    EXPECT_EQ(DBHelper::GetTutorialByNameCode(std::string("storymode"))->tutorialId, 1);
    EXPECT_EQ(DBHelper::GetTutorialByTrigger(std::string("UNLOCK_FEATURE_MAINUPGRADE"))->tutorialId, 2);
    EXPECT_EQ(DBHelper::GetTutorialByNameCode(std::nullopt), nullptr);
    EXPECT_EQ(DBHelper::GetTutorialByNameCode(std::string("Shop")), nullptr);
    // Steps are selected by tutorialId and come back ordered by their own id: the rows are saved
    // as 14, 9 and returned as 9, 14. Without that order a tutorial would play its steps out of
    // turn.
    const auto steps = DBHelper::GetTutorialActions(1);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->id, 9);
    EXPECT_EQ(steps[1]->id, 14);
    EXPECT_TRUE(DBHelper::GetTutorialActions(5).empty());
}

TEST_F(DBHelperLookupsTest, QuestAchievementAndWorldFilters) {
    saveLookupRows(
        "DBDailyQuest",
        R"([{"id":1,"questId":"a","type":"DailyQuest"},{"id":2,"questId":"b","type":"DailyQuestChest"},
                                {"id":3,"questId":"c","type":"DailyBonusQuest"},{"id":4,"questId":"d","type":"dailyquest"}])");
    saveLookupRows(
        "DBWeeklyQuest",
        R"([{"id":1,"questId":"a","type":"WeeklyQuestChest"},{"id":2,"questId":"b","type":"WeeklyQuest"}])");
    saveLookupRows(
        "DBGameAchievement",
        R"([{"id":1,"questId":"a","variable":"Login"},{"id":2,"questId":"b","variable":"KillEnemy"},
                                     {"id":3,"questId":"c","variable":"Login"},{"id":4,"questId":"d"}])");
    saveLookupRows("DBAchievement", R"([{"id":1,"achieveId":"World1_1"}])");
    saveLookupRows("DBWorldConfig", R"([{"id":1,"index":1,"type":"story"},{"id":2,"index":2,"type":"endless"},
                                 {"id":3,"index":3,"type":"event_story"},{"id":4,"index":4,"type":"event_endless"},
                                 {"id":5,"index":5,"type":"story"}])");
    // Keeps the order of the rows, so the comparisons below check order as well as membership.
    auto ids = [](const auto& rows) {
        std::vector<int32_t> list;
        for (const auto& r : rows)
            list.push_back(r->id);
        return list;
    };
    // The daily list takes the bonus quests too, while chests have a list of their own. Types are
    // case-sensitive, so row 4 with "dailyquest" is in neither.
    EXPECT_EQ(ids(DBHelper::GetListDailyQuest()), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(ids(DBHelper::GetListDailyQuestChest()), (std::vector<int32_t>{2}));
    EXPECT_EQ(ids(DBHelper::GetListWeeklyQuest()), (std::vector<int32_t>{2}));
    EXPECT_EQ(ids(DBHelper::GetListWeeklyQuestChest()), (std::vector<int32_t>{1}));
    // Each variable is listed once, in the order of its first row. The second "Login" adds
    // nothing, and neither does the row without a variable.
    EXPECT_EQ(DBHelper::GetGameAchievementVariables(), (std::vector<std::string>{"Login", "KillEnemy"}));
    EXPECT_EQ(DBHelper::GetAchievement(std::string("World1_1"))->id, 1);
    EXPECT_EQ(DBHelper::GetAchievement(std::nullopt), nullptr);
    // World types are compared as whole words, so "event_story" is not taken for "story". Each
    // world lands in exactly one of the four lists.
    EXPECT_EQ(ids(DBHelper::GetListWorldStorys()), (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(ids(DBHelper::GetListWorldEndless()), (std::vector<int32_t>{2}));
    EXPECT_EQ(ids(DBHelper::GetListWorldEventStory()), (std::vector<int32_t>{3}));
    EXPECT_EQ(ids(DBHelper::GetListWorldEventEndless()), (std::vector<int32_t>{4}));
}

}  // namespace
