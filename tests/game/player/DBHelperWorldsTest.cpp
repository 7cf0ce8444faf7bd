// The world lookups: the story worlds, the world of an index, when endless opens and which worlds play.
#include <gtest/gtest.h>

#include <set>

#include "game/database/GameRulesFixture.h"
#include "game/player/DBHelperWorlds.h"
#include "game/player/UserData.h"

namespace {

// The tests write world rows, the max_world setting and the best world reached, then ask DBHelper
// which worlds exist and may be played. Type names are matched exactly, including their case.
class DBHelperWorldsTest : public gamerules::GameRulesTest {
protected:
    // Each tuple is id, index and type. A null type leaves the row's type as it was constructed,
    // which gives a world of no known kind.
    static void setWorlds(std::initializer_list<std::tuple<int32_t, int32_t, const char*>> worlds) {
        RecordList<DBWorldConfig> rows;
        for (const auto& [id, index, type] : worlds) {
            auto row = std::make_shared<DBWorldConfig>();
            row->id = id;
            row->index = index;
            if (type) row->type = type;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
};

// Ids and indexes are crossed on purpose: index 2 belongs to id 1, and id 4 has index 7. A lookup
// that used the id by mistake would return the wrong row for 2 and a row instead of null for 4.
TEST_F(DBHelperWorldsTest, StoryWorldsAndTheWorldOfAnIndex) {
    setWorlds({{1, 2, "story"},
               {2, 1, "story"},
               {3, 1000, "endless"},
               {4, 7, "Story"},
               {5, 9, nullptr},
               {6, 3, "event_story"}});
    auto stories = DBHelper::GetListWorldStorys();
    ASSERT_EQ(stories.size(), 2u) << "\"Story\" and a null type are not story worlds";
    // Compared as a set, so the order of the returned worlds does not matter.
    std::set<int32_t> indexes{stories[0]->index, stories[1]->index};
    EXPECT_EQ(indexes, (std::set<int32_t>{1, 2}));

    auto second = DBHelper::GetWorldByIndex(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, 1);
    auto event = DBHelper::GetWorldByIndex(3);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, "event_story");
    EXPECT_EQ(DBHelper::GetWorldByIndex(4), nullptr);
}

// The cases fit the rule best world > min(max_world, 25), with 25 also used when nothing is
// configured. A setting of 40 still opens endless at 26, while a setting of 3 needs world 4.
TEST_F(DBHelperWorldsTest, EndlessOpensBeyondTheStoryWorldsAvailable) {
    makeGuest();
    struct Case {
        const char* maxWorld;
        int32_t bestWorld;
        bool endless;
    } cases[] = {
        {nullptr, 25, false}, {nullptr, 26, true}, {"3", 4, true}, {"3", 3, false}, {"40", 26, true}};
    for (const auto& c : cases) {
        if (c.maxWorld)
            setConfig({{"max_world", c.maxWorld}});
        else
            setConfig({});
        UserData::SetDataInt(UserData::BEST_WORLD, c.bestWorld);
        EXPECT_EQ(DBHelper::CanPlayEndless(), c.endless)
            << (c.maxWorld ? c.maxWorld : "-") << ", " << c.bestWorld;
    }
}

TEST_F(DBHelperWorldsTest, EachKindOfWorldPlaysByItsOwnRule) {
    makeGuest();
    setWorlds({{1, 4, "story"},
               {2, 5, "story"},
               {3, 25, "story"},
               {4, 26, "story"},
               {5, 1000, "endless"},
               {6, 2001, "event_story"},
               {7, 2002, "event_endless"},
               {8, 3001, "Story"},
               {9, 3002, nullptr},
               {10, 3003, "boss"}});
    EXPECT_EQ(DBHelper::GetListWorlds().size(), 10u);
    EXPECT_TRUE(DBHelper::CanPlayEventStory());
    EXPECT_TRUE(DBHelper::CanPlayEventEndless());
    // A story world needs an index no higher than the best world and the limit, so 26 stays closed
    // even with a limit of 30 and a best world of 26. Endless needs a best world past the limit,
    // both event kinds play at any progress shown here, and a world of another type or without a
    // row never plays.
    struct Case {
        const char* maxWorld;
        int32_t bestWorld;
        int32_t world;
        bool plays;
    } cases[] = {
        {"25", 26, 25, true},   {"25", 26, 26, false},  {"25", 26, 1000, true}, {"25", 25, 1000, false},
        {"25", 25, 25, true},   {"30", 26, 26, false},  {"30", 26, 25, true},   {"30", 26, 1000, true},
        {"25", 4, 4, true},     {"25", 4, 5, false},    {"25", 4, 2001, true},  {"25", 4, 2002, true},
        {"25", 4, 3001, false}, {"25", 4, 3002, false}, {"25", 4, 3003, false}, {"25", 26, 9999, false},
    };
    for (const auto& c : cases) {
        setConfig({{"max_world", c.maxWorld}});
        UserData::SetDataInt(UserData::BEST_WORLD, c.bestWorld);
        EXPECT_EQ(DBHelper::CanPlayWorld(c.world), c.plays)
            << "max " << c.maxWorld << ", best " << c.bestWorld << ", world " << c.world;
    }
}

}  // namespace
