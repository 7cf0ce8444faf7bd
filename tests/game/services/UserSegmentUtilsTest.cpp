// Covers the user segments: the threshold and formula rules with the formula's fallback, guests, test mode
// and the forced segment, the config lookups, the filter source, and the offline variant's clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/player/StartupCheck.h"
#include "game/server/APIHelper.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/UserSegmentUtils.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

class UserSegmentUtilsTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        fs::create_directories(folder / "package" / "Data");
        // The shipped filter has to stand in the test's package folder, because the table has
        // cases where the remote text gives no usable filter and the built-in one must answer.
        fs::copy_file(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "Data" / "user_segment_filter.json",
                      folder / "package" / "Data" / "user_segment_filter.json");
    }

    static void remote(platform::RemoteValues values) {
        platform::remoteConfigStandIn().activate(std::move(values));
    }
    static void filter(const std::string& json) { remote({{"user_segment_filter", json}}); }

    // The data part is allocated here because the counters live behind a pointer, while the level
    // sits on the record itself. Login is not part of the record; it comes from the token.
    static DBGameData record(int32_t purchases, int32_t ads, int32_t level) {
        DBGameData gameData;
        gameData.data = std::make_shared<DBUserProperty>();
        gameData.data->purchase_count = purchases;
        gameData.data->ad_watched = ads;
        gameData.level = level;
        return gameData;
    }
    static std::string segment(const DBGameData& gameData) {
        return UserSegmentUtils::GetUserSegment(&gameData);
    }
    // Hours count from the previous call, not from the start of the test: open(47) then open(48)
    // ends 95 hours after the first open. Fractions work too, so 0.01 is 36 seconds.
    void open(double hoursLater) {
        clock->advance(engine::TimeSpan::FromSeconds(hoursLater * 3600));
        UserSegmentUtils::CheckEnterSegmentOffline();
    }
    // The -1 default tells a flag that was never written from one written as 0, so expecting 0
    // also proves that the check ran.
    static int32_t offlineFlag() {
        return GamePlayerPrefs::GetInt(UserSegmentUtils::PREF_IN_SEGMENT_OFFLINE, -1);
    }
};

// The rows pin both sides of the limits. With an empty filter object at level 7, one ad gives
// inter and two give reward, while level 5 gives reward even with one ad. The formula level*2
// expects 6 ads at level 3, so 5 fall short and 6 meet it.
TEST_F(UserSegmentUtilsTest, SegmentTable) {
    struct Case {
        const char* name;
        const char* filter;  // remote filter text
        bool loggedIn;
        int32_t purchases, ads, level;
        const char* segment;
    } cases[] = {
        {"threshold inter", "{}", true, 0, 1, 7, "inter"},
        {"enough ads", "{}", true, 0, 2, 7, "reward"},
        {"low level", "{}", true, 0, 1, 5, "reward"},
        {"a purchase", "{}", true, 1, 9, 9, "iap"},
        {"formula short of ads", R"({"ad_watch_func": "level*2"})", true, 0, 5, 3, "inter"},
        {"formula met", R"({"ad_watch_func": "level*2"})", true, 0, 6, 3, "reward"},
        {"empty formula is the threshold rule", R"({"ad_watch_func": ""})", true, 0, 1, 7, "inter"},
        {"guest", "{}", false, 0, 0, 9, "reward"},
        {"guest buyer", "{}", false, 3, 0, 9, "reward"},
        {"built-in filter", "", true, 0, 1, 7, "inter"},
        {"not JSON uses the built-in filter", "{oops", true, 0, 1, 7, "inter"},
        {"own thresholds", R"({"purchase_count": 5, "ad_watched": 10, "level": 2})", true, 4, 3, 2, "inter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One formula text in the table: the compiled formula is kept for the run.
        filter(c.filter);
        APIHelper::PLAYER_TOKEN = c.loggedIn ? "token" : "";
        const DBGameData gameData = record(c.purchases, c.ads, c.level);
        EXPECT_EQ(segment(gameData), c.segment);
    }
}

// At level 3 the formula gives 3 - 9 = -6, which no ad count can fall short of, so zero ads earn
// reward. At level 10 it gives 1 and zero ads are too few. No other formula may be compiled
// beforehand: level*2 would expect 6 ads at level 3 and turn the first answer into inter.
TEST_F(UserSegmentUtilsTest, AFormulaExpectingNoAdsGivesReward) {
    APIHelper::PLAYER_TOKEN = "token";
    filter(R"({"ad_watch_func": "level-9"})");
    EXPECT_EQ(segment(record(0, 0, 3)), "reward");
    EXPECT_EQ(segment(record(0, 0, 10)), "inter");
}

TEST_F(UserSegmentUtilsTest, ABrokenFormulaFallsBackAndTheCompiledOneStaysForTheRun) {
    APIHelper::PLAYER_TOKEN = "token";
    // (9 - 5.5) x 1.5 = 5.25: five ads expected.
    filter(R"({"ad_watch_func": "level*"})");
    EXPECT_EQ(segment(record(0, 4, 9)), "inter");
    EXPECT_EQ(segment(record(0, 5, 9)), "reward");
    // A call to an unknown function takes the same fallback as the unfinished expression above, so
    // 4 ads are still one short.
    filter(R"js({"ad_watch_func": "nosuch(level)"})js");
    EXPECT_EQ(segment(record(0, 4, 9)), "inter");

    filter(R"({"ad_watch_func": "level*2"})");
    // Inter proves that the formula is in use: it expects 6 ads, whereas the fallback gives (3 -
    // 5.5) x 1.5 = -3.75 at level 3 and would answer reward.
    EXPECT_EQ(segment(record(0, 5, 3)), "inter") << "compiled now: a failed compile kept nothing";
    filter(R"({"ad_watch_func": "level*3"})");
    // The kept level*2 is met by 6 ads; level*3 would expect 9 and answer inter.
    EXPECT_EQ(segment(record(0, 6, 3)), "reward") << "a new filter's formula waits for the next run";
}

// Checks the order of precedence from the bottom up: the computed segment with its offline suffix,
// then the forced segment, then test mode. Each step leaves the earlier settings in place, so a
// wrong order would show the lower answer.
TEST_F(UserSegmentUtilsTest, TestModeAndTheForcedSegmentComeFirst) {
    APIHelper::PLAYER_TOKEN = "token";
    const DBGameData gameData = record(0, 1, 7);
    GamePlayerPrefs::SetInt(UserSegmentUtils::PREF_IN_SEGMENT_OFFLINE, 1);
    EXPECT_EQ(segment(gameData), "inter_offline");
    EXPECT_EQ(UserSegmentUtils::GetUserSegment(nullptr), "");
    EXPECT_EQ(UserSegmentUtils::GetDefaultUserSegment(nullptr), "reward");

    remote({{"override_segment", "whale"}});
    EXPECT_EQ(segment(gameData), "whale") << "no offline suffix";
    // The forced name is returned before the record is needed, so even a null record gets it.
    EXPECT_EQ(UserSegmentUtils::GetUserSegment(nullptr), "whale");
    Constants::TEST_MODE = true;
    EXPECT_EQ(segment(gameData), Constants::IS_RELEASE_BUILD ? "whale" : "test")
        << "release builds refuse test mode";
}

TEST_F(UserSegmentUtilsTest, ConfigLookupsFallBackToDefault) {
    // The lookups take no record as an argument, so the player has to exist in the game's own data
    // and the changes go straight into that object.
    auto gameData = OfflineMgr::InitData("p1");
    APIHelper::PLAYER_TOKEN = "token";
    gameData->level = 7;
    gameData->data->ad_watched = 1;
    ASSERT_EQ(UserSegmentUtils::GetUserSegment(gameData.get()), "inter");
    EXPECT_EQ(UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::end_game), 1);
    EXPECT_EQ(UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::pause_game), 1);
    EXPECT_EQ(UserSegmentUtils::GetReviveType(), 1);
    const std::optional<SegmentConfig> reward = UserSegmentUtils::GetSegmentConfig("reward");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->time_inter_pause, 90);
    const std::optional<SegmentConfig> whale = UserSegmentUtils::GetSegmentConfig("whale");
    ASSERT_TRUE(whale);
    // No config is named whale, so the default one answers. Its end_game value of 2 differs from
    // the 1 that inter has, which tells the two apart.
    EXPECT_EQ(whale->GetValue(UserSegmentInterType::end_game), 2) << "the default config";
    EXPECT_FALSE(UserSegmentUtils::CheckEnterSegmentEvent());

    // The player stays in inter, since this filter leaves the thresholds alone. Its config now
    // sets nothing but the revive type, so the inter value drops to 0.
    filter(R"({"configs": {"inter": {"revive_type": 3}}})");
    EXPECT_EQ(UserSegmentUtils::GetReviveType(), 3);
    EXPECT_EQ(UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::end_game), 0) << "no inters";
    EXPECT_FALSE(UserSegmentUtils::GetSegmentConfig("reward")) << "neither its own nor a default";
    // With no configs at all the lookups still answer: 0 for inters and 1 for the revive type.
    // Both values go in through one call so that the forced segment and the filter hold together.
    remote({{"user_segment_filter", R"({"configs": {}})"}, {"override_segment", "reward"}});
    EXPECT_EQ(UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::end_game), 0);
    EXPECT_EQ(UserSegmentUtils::GetReviveType(), 1);
}

TEST_F(UserSegmentUtilsTest, WithOfflineStartZeroTheSecondOpenEntersTheOfflineVariant) {
    filter(R"({"offline_start": 0, "offline_end": 0})");
    const DBGameData gameData = record(0, 0, 1);
    open(0);
    EXPECT_EQ(offlineFlag(), 0);
    const std::string first = GamePlayerPrefs::GetString(UserSegmentUtils::PREF_LAST_OPEN_GAME, "");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), clock->utcNow());
    EXPECT_EQ(segment(gameData), "reward");

    open(0);
    EXPECT_EQ(offlineFlag(), 1) << "away 0 minutes is at least 0 hours";
    EXPECT_EQ(segment(gameData), "reward_offline");
    // Entering the variant must not rewrite the date, because the end of the window is measured
    // from the same stored open.
    EXPECT_EQ(GamePlayerPrefs::GetString(UserSegmentUtils::PREF_LAST_OPEN_GAME, ""), first)
        << "the clock stands";

    open(0.01);
    EXPECT_EQ(offlineFlag(), 0) << "any further time ends it";
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), clock->utcNow());
}

TEST_F(UserSegmentUtilsTest, TheOfflineVariantFollowsTheFilterHours) {
    filter(R"({"offline_start": 48, "offline_end": 72})");
    open(0);
    open(47);
    // An absence of 47 hours is below offline_start, so it counts as an ordinary open and the next
    // absence is measured from here.
    EXPECT_EQ(offlineFlag(), 0);
    const engine::DateTime restarted = clock->utcNow();
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), restarted)
        << "clock restarted";
    open(48);
    // Exactly 48 hours is enough to enter: the lower limit is inclusive.
    EXPECT_EQ(offlineFlag(), 1);
    open(72);  // 120 h after the last open: not more than 48 + 72
    EXPECT_EQ(offlineFlag(), 1);
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), restarted);
    open(0.5);
    EXPECT_EQ(offlineFlag(), 0);
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), clock->utcNow());

    // A stored date that does not read restarts the clock as a first open does.
    GamePlayerPrefs::SetInt(UserSegmentUtils::PREF_IN_SEGMENT_OFFLINE, 1);
    // The flag is set to 1 just before, so reading 0 afterwards shows that the unreadable date
    // cleared it.
    GamePlayerPrefs::SetString(UserSegmentUtils::PREF_LAST_OPEN_GAME, "not a date");
    open(1);
    EXPECT_EQ(offlineFlag(), 0);
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), clock->utcNow());
}

TEST_F(UserSegmentUtilsTest, EveryGameOpenChecksTheOfflineVariant) {
    OfflineMgr::InitData("p1");
    // Nothing here calls the segment check directly; the stored date and the flag can only come
    // from the startup path.
    StartupCheck::CheckOnOpenGame();
    EXPECT_EQ(GamePlayerPrefs::GetDate(UserSegmentUtils::PREF_LAST_OPEN_GAME), clock->utcNow());
    EXPECT_EQ(offlineFlag(), 0);
}

}  // namespace
