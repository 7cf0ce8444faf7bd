// Covers the placement caps: counts per frame from the player's first start on a manual clock, the done
// mark, the seeded chance draw, exact placement names, and the end-of-room decision by segment and purchase.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/storage/Preferences.h"
#include "game/ads/MediationUtils.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Stores placement rows, moves a manual clock and compares the answers of the placement check with
// the count, done mark and frame name kept in preferences. A frame is the number of whole paces
// since the player's first start, and a new one starts with a count of 0 and no mark. The check
// only decides: the caller reports a shown offer with IncreaseCount and ends a placement for its
// frame with SetMediationDone. The end-of-room tests reuse this fixture and add a segment value,
// and their decision keeps a running count of its own, apart from the placement's count.
class MediationUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
    }

    // The rows passed replace those stored before, so an empty list leaves no placement at all.
    // Each row is copied into a record of its own.
    static void placements(const std::vector<DBMediation>& rows) {
        RecordList<DBMediation> list;
        for (const DBMediation& row : rows)
            list.push_back(std::make_shared<DBMediation>(row));
        DBHelper::SaveConfigs(list);
    }
    // The pace is the frame's length in minutes, and the chance is out of 10000, so 5000 passes
    // about half of the draws.
    static DBMediation placementRow(int32_t id, const char* placement, int32_t cap, int32_t pace,
                                    int32_t chance) {
        return DBMediation{id, 1, placement, cap, pace, chance};
    }
    // Checks, counting every offer that shows as its caller does.
    static std::vector<bool> checkAndCount(const std::string& placement, int times) {
        std::vector<bool> shown;
        for (int i = 0; i < times; ++i) {
            shown.push_back(MediationUtils::CheckShowAdBox(placement));
            // Only a shown offer is counted. With a cap of 2 and three tries, the counts seen are
            // 0, 1 and 2, which gives true, true, false.
            if (shown.back()) MediationUtils::IncreaseCount(placement);
        }
        return shown;
    }
    void minutesAfterFirstStart(double minutes) {
        // Sets the time from the first start rather than adding to the current time, so calls in
        // one test do not add up. Going through seconds keeps fractions: 1439.9 minutes is 86394
        // seconds, six seconds short of a day.
        clock->setUtcNow(gameData->data->init_time.AddSeconds(minutes * 60.0));
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(MediationUtilsTest, TheCapHoldsPerFrameCountedFromTheFirstStart) {
    placements({placementRow(1, MediationUtils::StartChest, 2, 1440, 10000)});
    EXPECT_EQ(checkAndCount(MediationUtils::StartChest, 3), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::StartChest), 2);

    minutesAfterFirstStart(1439.9);
    EXPECT_FALSE(MediationUtils::CheckShowAdBox(MediationUtils::StartChest)) << "still the first frame";
    minutesAfterFirstStart(1440);
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::StartChest), 0);
    // The frame's index is part of the stored name: 1440 minutes at a pace of 1440 is frame 1.
    // Reading the count just above was enough to move the placement into it.
    EXPECT_EQ(GamePlayerPrefs::GetString("MEDIATION_RewardMenuChest_FRAME"), "game_time_1");
    EXPECT_EQ(checkAndCount(MediationUtils::StartChest, 3), (std::vector<bool>{true, true, false}));
}

TEST_F(MediationUtilsTest, ADonePlacementIsRefusedForTheRestOfItsFrameOnly) {
    placements({placementRow(1, MediationUtils::StartChest, 5, 60, 10000)});
    ASSERT_EQ(checkAndCount(MediationUtils::StartChest, 1), std::vector<bool>{true});
    // The row is fetched once and used across the mark and the change of frame. Its answers still
    // change, because the mark is kept in preferences and not in the row.
    const auto row = MediationUtils::GetMediation(MediationUtils::StartChest);
    ASSERT_TRUE(row);
    EXPECT_FALSE(MediationUtils::GetMediationDone(*row));
    MediationUtils::SetMediationDone(MediationUtils::StartChest);
    EXPECT_TRUE(MediationUtils::GetMediationDone(*row));
    EXPECT_EQ(checkAndCount(MediationUtils::StartChest, 2), (std::vector<bool>{false, false}))
        << "below the cap of 5, but done";

    minutesAfterFirstStart(59);
    EXPECT_FALSE(MediationUtils::CheckShowAdBox(MediationUtils::StartChest));
    minutesAfterFirstStart(60);
    EXPECT_FALSE(MediationUtils::GetMediationDone(*row)) << "the mark belongs to the old frame";
    EXPECT_TRUE(MediationUtils::CheckShowAdBox(MediationUtils::StartChest));
    // The form that takes a row marks the same placement as the one that takes a name.
    MediationUtils::SetMediationDone(*row);
    EXPECT_FALSE(MediationUtils::CheckShowAdBox(MediationUtils::StartChest));
}

TEST_F(MediationUtilsTest, TheChanceDrawPassesAboutHalfAtFiveThousandAndRefusalsCountNothing) {
    // The cap of a million keeps the first placement from ever running out during the thousand
    // checks, so only the draw can refuse it.
    placements({placementRow(1, MediationUtils::RewardHiddenTreasure, 1000000, 1440, 5000),
                placementRow(2, "never", 10, 1440, -1), placementRow(3, "always", 10, 1440, 9999)});
    ASSERT_EQ(MediationUtils::GetMediationCount(MediationUtils::RewardHiddenTreasure), 0)
        << "opens the frame";
    for (int i = 0; i < 3; ++i)
        MediationUtils::IncreaseCount(MediationUtils::RewardHiddenTreasure);
    ASSERT_EQ(MediationUtils::GetMediationCount(MediationUtils::RewardHiddenTreasure), 3);
    // The fixed seed makes the run repeatable. About 500 passes are expected from 1000 draws with
    // a deviation of about 16, so the bounds of 450 and 550 lie some three deviations out.
    engine::random().reseed(20241230);
    int32_t passed = 0;
    for (int i = 0; i < 1000; ++i)
        passed += MediationUtils::CheckShowAdBox(MediationUtils::RewardHiddenTreasure) ? 1 : 0;
    EXPECT_GE(passed, 450);
    EXPECT_LE(passed, 550);
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::RewardHiddenTreasure), 3)
        << "checks do not count, refused or not";

    int32_t neverPassed = 0;
    int32_t alwaysPassed = 0;
    for (int i = 0; i < 200; ++i) {
        neverPassed += MediationUtils::CheckShowAdBox("never") ? 1 : 0;
        alwaysPassed += MediationUtils::CheckShowAdBox("always") ? 1 : 0;
    }
    EXPECT_EQ(neverPassed, 0) << "a negative chance never passes";
    EXPECT_EQ(alwaysPassed, 200) << "9999 always passes";
}

TEST_F(MediationUtilsTest, PaceZeroStartsAFrameEverySecond) {
    // A pace of 0 cannot divide the elapsed minutes, so frames are counted in seconds: ten minutes
    // after the first start is frame 600, and one second later the cap of 1 is free again.
    placements({placementRow(1, MediationUtils::StartChest, 1, 0, 10000)});
    minutesAfterFirstStart(10.0);
    EXPECT_EQ(checkAndCount(MediationUtils::StartChest, 2), (std::vector<bool>{true, false}));
    EXPECT_EQ(GamePlayerPrefs::GetString("MEDIATION_RewardMenuChest_FRAME"), "game_time_600");
    clock->advanceSeconds(1.0);
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::StartChest), 0);
    EXPECT_TRUE(MediationUtils::CheckShowAdBox(MediationUtils::StartChest));
}

TEST_F(MediationUtilsTest, PlacementNamesMatchExactlyAndAMissingRowTouchesNoPreference) {
    placements({placementRow(1, MediationUtils::StartChest, 3, 1440, 10000)});
    // The names differ from the stored one by letter case, a trailing space, a missing end and
    // being empty. Both reading and writing calls run for each, since either could otherwise leave
    // a key behind for a placement that does not exist.
    for (const char* name : {"rewardmenuchest", "RewardMenuChest ", "RewardMenu", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MediationUtils::GetMediation(name), nullptr);
        EXPECT_FALSE(MediationUtils::CheckShowAdBox(name));
        EXPECT_EQ(MediationUtils::GetMediationCount(name), 0);
        MediationUtils::IncreaseCount(name);
        MediationUtils::SetMediationDone(name);
        EXPECT_FALSE(engine::preferences().HasKey("MEDIATION_" + std::string(name) + "_FRAME"));
        EXPECT_FALSE(engine::preferences().HasKey("MEDIATION_" + std::string(name) + "_COUNT"));
        EXPECT_FALSE(engine::preferences().HasKey("MEDIATION_" + std::string(name) + "_DONE"));
    }
    EXPECT_NE(MediationUtils::GetMediation("RewardMenuChest"), nullptr);
}

// Sets the step between interstitials to 3 through the default segment. The high cap and full
// chance keep the placement row from interfering, so the room rule shows by itself.
class MediationEndRoomTest : public MediationUtilsTest {
protected:
    void SetUp() override {
        MediationUtilsTest::SetUp();
        platform::remoteConfigStandIn().activate(
            {{MyFirebase::USER_SEGMENT_FILTER(),
              R"({"configs": {"default": {"inters": {"end_room": 3}}}})"}});
        placements({placementRow(1, MediationUtils::InterstitialRoomEnd, 100, 1440, 10000)});
    }
    // Each call moves the running count of room ends forward, so the order and number of rooms
    // matter and a second list goes on where the first one stopped.
    static std::vector<bool> endRooms(const std::vector<int32_t>& roomIndexes) {
        std::vector<bool> asked;
        for (const int32_t room : roomIndexes)
            asked.push_back(MediationUtils::CheckShowAdEndRoom(room));
        return asked;
    }
};

// Count 3 with room 3 passes, count 6 fails because its room is 4, and count 9 with room 9 passes.
// The other counts are not multiples of 3, whatever their room.
TEST_F(MediationEndRoomTest, OnlyEveryThirdEndOfARoomWhoseIndexIsAMultipleOfThreeAboveOnePasses) {
    // Counts 1 to 9; the room index also has to be a multiple of 3 above 1.
    EXPECT_EQ(endRooms({3, 3, 3, 3, 3, 4, 3, 3, 9}),
              (std::vector<bool>{false, false, true, false, false, false, false, false, true}));
    EXPECT_EQ(endRooms({6, 6, 0}), (std::vector<bool>{false, false, false})) << "count 12 with room 0";
    EXPECT_EQ(endRooms({1, 1, 6}), (std::vector<bool>{false, false, true})) << "count 15 with room 6";
    EXPECT_EQ(MediationUtils::GetMediationCount(MediationUtils::InterstitialRoomEnd), 0)
        << "the decision does not count the interstitial";
}

TEST_F(MediationEndRoomTest, APayingPlayerNoSegmentValueOrNoRowNeverPasses) {
    // One purchase is enough to refuse. The sixth call has count 6 and room 6, which would pass
    // for a player who has not paid.
    gameData->data->purchase_count = 1;
    EXPECT_EQ(endRooms({3, 3, 3, 3, 3, 6}), std::vector<bool>(6, false));
    gameData->data->purchase_count = 0;
    EXPECT_EQ(endRooms({3, 3, 3}), (std::vector<bool>{false, false, true})) << "the count went on: 7 to 9";

    placements({});
    // Any three counts in a row hold a multiple of 3, so one of these calls would pass if a row
    // existed.
    EXPECT_EQ(endRooms({3, 3, 3}), std::vector<bool>(3, false)) << "no row";

    placements({placementRow(1, MediationUtils::InterstitialRoomEnd, 100, 1440, 10000)});
    // A step of 0 is taken as no value, so the rule turns off instead of dividing by zero.
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::USER_SEGMENT_FILTER(), R"({"configs": {"default": {"inters": {"end_room": 0}}}})"}});
    EXPECT_EQ(endRooms({3, 3, 3, 3, 3, 3}), std::vector<bool>(6, false)) << "no end_room value";
}

TEST_F(MediationEndRoomTest, TheCapOfTheEndOfRoomPlacementHolds) {
    placements({placementRow(1, MediationUtils::InterstitialRoomEnd, 1, 1440, 10000)});
    EXPECT_EQ(endRooms({3, 3, 3}), (std::vector<bool>{false, false, true}));
    // The decision does not count what it allows, so the test reports the interstitial as shown.
    // Count 6 below would then pass but for the cap.
    MediationUtils::IncreaseCount(MediationUtils::InterstitialRoomEnd);
    EXPECT_EQ(endRooms({3, 3, 3}), (std::vector<bool>{false, false, false})) << "capped at 1";
}

}  // namespace
