// The player's key/value data: defaults of a fresh player, the two integer readers, the current world, mode
// levels, event rooms, tutorial flags, counters, and where the values are kept.
#include <gtest/gtest.h>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/BattleTables.h"
#include "game/player/UserData.h"
#include "game/services/SentAnalytics.h"

namespace {

// Gives each test a guest with an empty property map, so a default seen in a test comes from the
// reader and not from a leftover value.
class UserDataTest : public gamerules::GameRulesTest {
protected:
    // The emplace puts an engaged but empty map in place of whatever the guest came with. The
    // tutorial test dereferences user_property directly and relies on that.
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        // A fresh player: nothing stored under any key.
        gameData->data->user_property.emplace();
    }

    // Row ids count up from 1 in list order and are separate from the world index: worlds 1, 2 and
    // 1000 get ids 1, 2 and 3.
    static void setWorlds(std::initializer_list<std::pair<int32_t, const char*>> worlds) {
        RecordList<DBWorldConfig> rows;
        for (const auto& [index, type] : worlds) {
            auto row = std::make_shared<DBWorldConfig>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->index = index;
            row->type = type;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    // Reads the raw text past the UserData readers, so a test can tell an unset key from a stored
    // default. A missing map, a missing key and a null value all come back as nullopt. The record
    // itself must exist, so this can't be used after ClearAllPlayerData.
    static std::optional<std::string> stored(const std::string& key) {
        auto row = DBHelper::GetGameData();
        const auto& map = row->data->user_property;
        const auto* value = map ? map->get(key) : nullptr;
        return value ? *value : std::nullopt;
    }

    // Set once in SetUp and not refreshed, so after openDatabase or ClearAllPlayerData the tests
    // go through UserData and DBHelper instead.
    std::shared_ptr<DBGameData> gameData;
};

// Any event row: the rooms are keyed by its world.
struct EventRow {
    int32_t worldId = 0;
};

TEST_F(UserDataTest, AFreshPlayerReadsTheDefaults) {
    setWorlds({{1, "story"}, {2, "story"}});
    EXPECT_EQ(UserData::GetBestWorld(), 1);
    EXPECT_EQ(UserData::GetCurWorldID(), 1);
    EXPECT_EQ(UserData::GetUpgradeNumber(), -1);
    EXPECT_FALSE(UserData::GetIsFinishTut());
    EXPECT_EQ(UserData::GetPlayStoryModeCount(), 0);
    EXPECT_EQ(UserData::GetWorldLevelComplete(3), 0);
    EXPECT_EQ(UserData::GetBestTimeCurrentWorld(), 0);
    // Has to come before GetEndlessLevel, because that getter writes the key it finds unset.
    EXPECT_FALSE(stored("endless_level").has_value());
    EXPECT_EQ(UserData::GetEndlessLevel(), 1);
    EXPECT_EQ(stored("endless_level"), "1") << "reading an unset level stores 1";
    EXPECT_EQ(UserData::GetEventEndlessLevel(), 1);
    EXPECT_EQ(UserData::GetEventStoryLevel(), 1);
    EXPECT_EQ(stored("event_endless_story"), "1");
}

// Both readers accept surrounding spaces and a sign. For "letters" or "4.5" GetDataInt gives 0 and
// ignores the caller's default of 9, which it keeps for empty text, while GetBestWorld falls back
// to its own default of 1. Note that "4.5" is not cut down to 4.
TEST_F(UserDataTest, TheTwoIntegerReadersDifferOnANonNumber) {
    struct Case {
        const char* text;
        int32_t dataInt;    // GetDataInt with default 9
        int32_t bestWorld;  // GetBestWorld, through the property reader
    } cases[] = {
        {"4", 4, 4}, {" 4 ", 4, 4}, {"-2", -2, -2}, {"letters", 0, 1}, {"4.5", 0, 1}, {"", 9, 1},
    };
    for (const auto& c : cases) {
        UserData::SetDataString("best_world", c.text);
        EXPECT_EQ(UserData::GetDataInt("best_world", 9), c.dataInt) << '"' << c.text << '"';
        EXPECT_EQ(UserData::GetBestWorld(), c.bestWorld) << '"' << c.text << '"';
    }
    // The upgrade number follows the property reader too: text that is no number gives its own
    // default of -1, not 0.
    UserData::SetDataString("upgrade_number", "x");
    EXPECT_EQ(UserData::GetUpgradeNumber(), -1);
    EXPECT_EQ(UserData::GetDataString("absent", "d"), "d");
}

// World 3 comes back as stored although no row has that index, so up to 25 the value is not
// checked against the configured worlds. Above 25 the best world decides: with 30 stored, best 7
// gives 7, while best 26 is past the last story world and gives 1000.
TEST_F(UserDataTest, TheCurrentWorldFallsBackToEndlessOrTheBestWorld) {
    setWorlds({{1, "story"}, {2, "story"}, {1000, "endless"}});
    struct Case {
        int32_t worldType, bestWorld, current;
    } cases[] = {
        {3, 2, 3},       // at most the 25 worlds available: as stored
        {25, 2, 25},     //
        {30, 7, 7},      // beyond them, story not all cleared: the best world
        {30, 26, 1000},  // every story world cleared: endless
    };
    for (const auto& c : cases) {
        UserData::SaveStoryID(c.worldType);
        UserData::SetDataInt("best_world", c.bestWorld);
        EXPECT_EQ(UserData::GetCurWorldID(), c.current) << c.worldType << ", best " << c.bestWorld;
    }
    // Uses the best world of 26 left by the last case. A world counts as complete when it lies
    // below the best one, so 25 is and 26 is not.
    EXPECT_TRUE(UserData::IsWorldComplete(25));
    EXPECT_FALSE(UserData::IsWorldComplete(26));
    EXPECT_TRUE(UserData::CanPlayWorld(2));
    EXPECT_FALSE(UserData::CanPlayWorld(1000)) << "only story worlds are played as worlds";
}

// The chosen id goes into cur_world unchanged, while world_type takes it only for a story or
// endless world. World 999 has no row and world 7 is an event story, so both put 1 there.
TEST_F(UserDataTest, SavingTheChosenWorld) {
    setWorlds({{1, "story"}, {2, "story"}, {7, "event_story"}, {1000, "endless"}});
    struct Case {
        int32_t chosen, worldTypeAfter;
    } cases[] = {{2, 2}, {999, 1}, {7, 1}, {1000, 1000}};
    // Starts from a value that no case expects, so the first case passes only if world_type is
    // really written.
    UserData::SaveStoryID(5);
    for (const auto& c : cases) {
        UserData::SaveCurWorldID(c.chosen);
        EXPECT_EQ(stored("cur_world"), std::to_string(c.chosen));
        EXPECT_EQ(stored("world_type"), std::to_string(c.worldTypeAfter)) << c.chosen;
    }

    // Now the fallback world 1 has no row either. World_type must keep the 2 saved just before,
    // though cur_world still takes 999.
    setWorlds({{2, "story"}});
    UserData::SaveStoryID(2);
    UserData::SaveCurWorldID(999);
    EXPECT_EQ(stored("cur_world"), "999");
    EXPECT_EQ(stored("world_type"), "2") << "without world 1 nothing more happens";
}

// A room keeps its highest level: 5 followed by 3 stays 5, and another difficulty of the same
// world is counted apart.
TEST_F(UserDataTest, EventRoomsOnlyRiseAndClearByWorld) {
    UserData::SetEventRoomComplete(7, 2, 5);
    UserData::SetEventRoomComplete(7, 2, 3);
    EXPECT_EQ(stored("World7.2.Times"), "5");
    EXPECT_EQ(UserData::GetEventRoomComplete(7, 2), 5);
    EXPECT_EQ(UserData::GetEventRoomComplete(7, 1), 0);

    // Fills difficulties 0 to 3 so that the clearing below has a value to remove at each one.
    // Difficulty 2 already holds 5, which the 1 does not lower.
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty)
        UserData::SetEventRoomComplete(7, difficulty, 1);
    // This key has no difficulty part, and world 8 is a different world; both must survive the
    // clearing of world 7.
    UserData::SetDataInt("World7.Times", 4);
    UserData::SetEventRoomComplete(8, 0, 2);
    UserData::ClearEventRoomComplete(EventRow{7});
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty)
        EXPECT_FALSE(stored(UserData::EventRoomKey(7, difficulty)).has_value()) << difficulty;
    EXPECT_EQ(UserData::GetWorldLevelComplete(7), 4) << "the world's own level count stays";
    EXPECT_EQ(UserData::GetEventRoomComplete(8, 0), 2);
}

TEST_F(UserDataTest, TutorialFlagsAndCounters) {
    struct Case {
        TutorialItem item;
        const char* key;
    } items[] = {{TutorialItem::Bomb, "is_finish_tut_bomb"},
                 {TutorialItem::Magnet, "is_finish_tut_magnet"},
                 {TutorialItem::HealingPotion, "is_finish_tut_potion"}};
    for (const auto& c : items) {
        EXPECT_FALSE(UserData::GetIsFinishTutItem(c.item));
        UserData::SaveIsFinishTutItem(c.item, true);
        EXPECT_EQ(stored(c.key), "1");
        EXPECT_TRUE(UserData::GetIsFinishTutItem(c.item));
        // Setting a flag to false stores "0" and leaves the key in place, so the map does not
        // shrink.
        UserData::SaveIsFinishTutItem(c.item, false);
        EXPECT_EQ(stored(c.key), "0");
    }
    // Counted after the loop, when the three item keys exist, so any growth could come only from
    // the EXP call.
    const size_t keys = gameData->data->user_property->size();
    UserData::SaveIsFinishTutItem(TutorialItem::EXP, true);
    EXPECT_FALSE(UserData::GetIsFinishTutItem(TutorialItem::EXP));
    EXPECT_EQ(gameData->data->user_property->size(), keys) << "EXP has no key";

    UserData::SaveIsFinishTut(true);
    EXPECT_TRUE(UserData::GetIsFinishTut());

    // The setter takes no number and adds one per call, so two calls read 2. The story counter has
    // its own value and stays 0.
    UserData::SetPlayChallengeModeCount();
    UserData::SetPlayChallengeModeCount();
    EXPECT_EQ(UserData::GetPlayChallengeModeCount(), 2);
    EXPECT_EQ(UserData::GetPlayStoryModeCount(), 0);
    UserData::SetUpgradeNumber(4);
    EXPECT_EQ(UserData::GetUpgradeNumber(), 4);
}

TEST_F(UserDataTest, TheBestChapterIsAlsoAnAnalyticsProperty) {
    // World 3, 2 and 5 are joined with underscores in argument order. The stored key and the
    // analytics property have different names but must carry the same text.
    UserData::SetBestWorldRoom(3, 2, 5);
    EXPECT_EQ(stored("best_world_time"), "3_2_5");
    EXPECT_EQ(sentanalytics::Property("best_time"), "3_2_5");
}

TEST_F(UserDataTest, ValuesTravelWithTheProgressRecord) {
    UserData::SetDataInt("World2.Times", 6);
    // Clearing a key that was not set must disturb neither the other values nor the save that
    // follows.
    UserData::ClearKey("absent");
    // The save must come before openDatabase, since the value is then expected back from the saved
    // record. ASSERT ends the test here if saving fails, as the later reads would prove nothing.
    ASSERT_TRUE(DBHelper::PersitGameData());
    openDatabase();
    EXPECT_EQ(UserData::GetWorldLevelComplete(2), 6) << "the next start reads it from the saved record";
    UserData::ClearKey("World2.Times");
    EXPECT_EQ(UserData::GetWorldLevelComplete(2), 0);
}

TEST_F(UserDataTest, WithoutGameDataReadsGiveDefaultsAndWritesAreDropped) {
    DBHelper::ClearAllPlayerData();
    ASSERT_EQ(DBHelper::GetGameData(), nullptr);
    // The value 3 differs from the default 7 used below, so a write that had been kept would show
    // up.
    UserData::SetDataInt("k", 3);
    UserData::SaveIsFinishTut(true);
    EXPECT_EQ(UserData::GetDataInt("k", 7), 7);
    EXPECT_EQ(UserData::GetBestWorld(), 1);
    EXPECT_FALSE(UserData::GetIsFinishTut());
    // This getter normally stores 1 for an unset key; without a record it must still answer 1 and
    // must not create one, which the last check confirms.
    EXPECT_EQ(UserData::GetEndlessLevel(), 1);
    EXPECT_EQ(DBHelper::GetGameData(), nullptr) << "no record was made";
}

}  // namespace
