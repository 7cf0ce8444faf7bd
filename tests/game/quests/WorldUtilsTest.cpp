// The world achievements: what can be claimed, what is received, the chapter-gift dot and a world done.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/quests/WorldUtils.h"

namespace {

// The tests place achievements, rooms and progress in the config tables and the player's UserData,
// then ask WorldUtils what follows from them. SetUp() saves three worlds: 1 and 2 are of type
// "story", 7 is "event_story", which lets a test tell the types apart. Progress and claims are
// separate entries: "World2.0.Rooms" holds the rooms reached, while "World2_1_rc" marks
// achievement 1 of world 2 as received.
class WorldUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
        RecordList<DBWorldConfig> worlds;
        // Only the first element names the pair type; the other braces are converted to it, so it
        // has to stay in front.
        for (const auto& [index, type] : {std::pair{1, "story"}, {2, "story"}, {7, "event_story"}}) {
            auto row = std::make_shared<DBWorldConfig>();
            row->id = index;
            row->index = index;
            row->type = type;
            worlds.push_back(row);
        }
        DBHelper::SaveConfigs(worlds);
    }

    // Builds the row without saving it. For example, achievement(1, 2, 5) has the id "World2_1",
    // the type "World2" and the variable "World2.0.Rooms", and is reached at 5. The tests write
    // these names out as literals, so a change to the pattern here has to be made there too.
    static std::shared_ptr<DBAchievement> achievement(int32_t id, int32_t world, int32_t value) {
        auto row = std::make_shared<DBAchievement>();
        row->id = id;
        row->achieveId = "World" + std::to_string(world) + "_" + std::to_string(id);
        row->type = "World" + std::to_string(world);
        row->variable = "World" + std::to_string(world) + ".0.Rooms";
        row->value = value;
        return row;
    }
    // Room ids are the world times 100 plus the number: rooms(1, 11) saves 101 to 111. Ids stay
    // unique between worlds as long as a world has fewer than 100 rooms.
    static void rooms(int32_t world, int32_t count) {
        RecordList<DBRoom> list;
        for (int32_t n = 1; n <= count; ++n) {
            auto room = std::make_shared<DBRoom>();
            room->id = world * 100 + n;
            room->worldId = world;
            room->room_number = n;
            list.push_back(room);
        }
        DBHelper::SaveConfigs(list);
    }
};

// Both questions must agree in each case. That works because the other achievement of world 2
// needs 10 and the cases stop at 9, and world 7 has no progress yet, so only the first one can
// light the dot.
TEST_F(WorldUtilsTest, AnAchievementIsClaimableFromItsValueUntilItIsComplete) {
    const auto first = achievement(1, 2, 5);
    DBHelper::SaveConfigs(RecordList<DBAchievement>{first, achievement(2, 2, 10), achievement(3, 7, 1)});
    struct Case {
        int32_t progress;
        bool complete;
        bool claimable;
    } cases[] = {{0, false, false}, {4, false, false}, {5, false, true}, {9, false, true}, {9, true, false}};
    // Progress and mark are both written on each pass, so no case inherits a value from the one
    // before.
    for (const auto& c : cases) {
        UserData::SetDataInt("World2.0.Rooms", c.progress);
        UserData::SetDataInt("World2_1_rc", c.complete ? 1 : 0);
        EXPECT_EQ(WorldUtils::CanReceiveAchievement(*first), c.claimable) << c.progress << " " << c.complete;
        EXPECT_EQ(WorldUtils::HasGiftButNotReceive(), c.claimable) << c.progress << " " << c.complete;
    }
    // Only story worlds ring the chapter-gift dot.
    UserData::SetDataInt("World7.0.Rooms", 3);
    // World 7 has progress 3 against a value of 1, so its achievement is reached. World 2 adds
    // nothing either, because the last case left its first achievement marked complete.
    EXPECT_FALSE(WorldUtils::HasGiftButNotReceive());
    UserData::SetDataInt("World7.0.Rooms", 0);

    // Claimed once its "_rc" mark is set; an unreadable mark is not complete.
    UserData::SetDataInt("World2.0.Rooms", 5);
    // Takes back the mark left by the loop; with progress 5 the gift is open again before it is
    // claimed properly.
    UserData::SetDataInt("World2_1_rc", 0);
    EXPECT_TRUE(WorldUtils::HasGiftButNotReceive());
    AchievementUtils::SetAchievementComplete("World2_1");
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World2_1"));
    EXPECT_FALSE(WorldUtils::HasGiftButNotReceive());
    // The text "yes" is not a number, so the mark cannot be read as one and counts as not set.
    UserData::SetDataString("World2_2_rc", "yes");
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("World2_2"));
}

// No room progress is stored for these achievements, so the received marks alone decide: one of
// two is not enough, both are.
TEST_F(WorldUtilsTest, AllReceivedNeedsEveryAchievementOfTheWorldAndAWorldIsDoneOneRoomShort) {
    DBHelper::SaveConfigs(RecordList<DBAchievement>{achievement(1, 2, 5), achievement(2, 2, 10)});
    // These rows are local and carry only an index, which is enough for the question to find the
    // world's achievements.
    DBWorldConfig second;
    second.index = 2;
    DBWorldConfig first;
    first.index = 1;
    EXPECT_TRUE(WorldUtils::HasReceiveAllAchievement(first)) << "a world without achievements";
    EXPECT_FALSE(WorldUtils::HasReceiveAllAchievement(second));
    AchievementUtils::SetAchievementComplete("World2_1");
    EXPECT_FALSE(WorldUtils::HasReceiveAllAchievement(second));
    AchievementUtils::SetAchievementComplete("World2_2");
    EXPECT_TRUE(WorldUtils::HasReceiveAllAchievement(second));

    // With 11 rooms the world counts as done from 10, one short of all: 9 is too few, and 10 and
    // 11 both pass.
    rooms(1, 11);
    struct Case {
        int32_t done;
        bool complete;
    } cases[] = {{0, false}, {9, false}, {10, true}, {11, true}};
    for (const auto& c : cases) {
        // World completion is read from "World1.Times", a different entry from the "Rooms"
        // progress used for the achievements above.
        UserData::SetDataInt("World1.Times", c.done);
        EXPECT_EQ(WorldUtils::HasWorldComplete(1), c.complete) << c.done;
    }
}

}  // namespace
