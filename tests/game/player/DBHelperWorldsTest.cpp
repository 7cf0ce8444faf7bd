// The world lookups: the story worlds, the world of an index, and when endless opens.
#include <gtest/gtest.h>

#include <set>

#include "game/database/GameRulesFixture.h"
#include "game/player/DBHelperWorlds.h"
#include "game/player/UserData.h"

namespace {

class DBHelperWorldsTest : public gamerules::GameRulesTest {
protected:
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

TEST_F(DBHelperWorldsTest, StoryWorldsAndTheWorldOfAnIndex) {
    setWorlds({{1, 2, "story"},
               {2, 1, "story"},
               {3, 1000, "endless"},
               {4, 7, "Story"},
               {5, 9, nullptr},
               {6, 3, "event_story"}});
    auto stories = DBHelper::GetListWorldStorys();
    ASSERT_EQ(stories.size(), 2u) << "\"Story\" and a null type are not story worlds";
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

}  // namespace
