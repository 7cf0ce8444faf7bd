// Covers the gameplay tracking: the play counters and their user properties, the first purchase, the world
// starts, the playthrough and crash events, and the aggregates of currency changes sent as
// "asset_change_new".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/RuleRecords.h"
#include "game/rules/OfflineLogic.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/GameTracking.h"
#include "game/services/SentAnalytics.h"
#include "game/services/SentAssetChanges.h"
#include "platform/analytics/Analytics.h"

namespace {

using sentanalytics::Event;
using sentassets::Change;
using Texts = std::vector<std::pair<std::string, std::string>>;

// Each test drives GameTracking, directly or through DBHelper and OfflineLogic, with a fresh guest
// record, and then compares what was captured: events, user properties and aggregated currency
// changes. Counters live in the guest's record, while currency changes gather in the static
// GameTracking::asset_change_comp until they are sent. That shared state outlives a single call,
// so tests that loop over cases reset the record, the captured events or the pending aggregates
// before each case.
class GameTrackingTest : public gamerules::GameRulesTest {
public:  // the table cases reach the fixture through a reference
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
    }

    // Replaces the whole chapter object. The values show up in events as world_level_chapter, so
    // (3, 1, 2) is sent as "3_1_2".
    void atChapter(int32_t world, int32_t level, int32_t chapter) {
        gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(world, level, chapter);
    }

    // Picks out the events of one name, so that a test does not depend on what else the same call
    // sends.
    static std::vector<Event> named(const std::string& name) {
        std::vector<Event> found;
        for (const Event& event : sentanalytics::Events())
            if (event.name == name) found.push_back(event);
        return found;
    }

    static void setStoryWorlds(const std::vector<std::pair<int32_t, std::string>>& worlds) {
        RecordList<DBWorldConfig> rows;
        for (const auto& [index, type] : worlds) {
            auto row = std::make_shared<DBWorldConfig>();
            // The size is read before the row is added, so ids run from 1 in list order. The id is
            // separate from the world's index: in {1, 4, 2, 3} the world with index 4 gets id 2.
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->index = index;
            row->type = type;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(GameTrackingTest, OnlyThePlayersFirstSinglePurchaseSendsFirstIap) {
    PurchaseItemData purchase("pack_small", "receipt", 0.99, "USD", "t-1");
    struct Call {
        int32_t count;
        float usd;
        // True only where the running total becomes exactly 1. A first call with a count of 2
        // skips that value, so the single purchase after it brings the total to 3 and sends no
        // first_iap either.
        bool firstIap;
        std::string purchaseSum;
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
    } cases[] = {
        {"first single, then later ones", {{1, 0.99f, true, "0.99"}, {1, 4.99f, false, "5.98"}}},
        {"a first call of two", {{2, 1.5f, false, "1.5"}, {1, 1.0f, false, "2.5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one guest record, so both totals go back to zero. Otherwise the second
        // case would start from 2 purchases and 5.98 spent.
        gameData->data->purchase_count = 0;
        gameData->data->usd_spent = 0;
        int32_t expectedCount = 0;
        for (const Call& call : c.calls) {
            // Clearing before each call ties the first_iap count to this call alone; an event left
            // from the call before would be counted again.
            sentanalytics::Clear();
            GameTracking::TrackPurchase(gameData.get(), call.count, "shop", purchase, call.usd);
            expectedCount += call.count;
            EXPECT_EQ(gameData->data->purchase_count, expectedCount);
            const std::vector<Event> sent = named("first_iap");
            ASSERT_EQ(sent.size(), call.firstIap ? 1u : 0u);
            if (call.firstIap) {
                // The two prices come from different places: priceUsd is the float argument of the
                // call widened to double, and price is the text of the purchase item's own 0.99.
                // The cast from 0.99f matters, because the widened float is not equal to the
                // double 0.99.
                const std::vector<platform::AnalyticsParameter> expected = {
                    {"iap", std::string("pack_small")},
                    {"location", std::string("shop")},
                    {"priceUsd", static_cast<double>(0.99f)},
                    {"price", std::string("0.99")},
                    {"world_level_chapter", std::string("1_1_1")},
                };
                EXPECT_EQ(sent[0].parameters, expected);
            }
            EXPECT_EQ(sentanalytics::Property("purchase_count"), std::to_string(expectedCount));
            EXPECT_EQ(sentanalytics::Property("purchase_sum"), call.purchaseSum);
        }
    }
    // Clear empties the user properties as well as the events, so the two checks below see only
    // what the call without a record does.
    sentanalytics::Clear();
    GameTracking::TrackPurchase(nullptr, 1, "shop", purchase, 1);
    EXPECT_TRUE(sentanalytics::Events().empty());
    EXPECT_TRUE(platform::analyticsStandIn().userProperties().empty());
}

TEST_F(GameTrackingTest, GainsOfOneSourceAndChapterGatherIntoOneEvent) {
    gameData->gold = 100;
    DBHelper::IncreaseGold(gameData, 10, "patrol", nullptr);
    DBHelper::IncreaseGold(gameData, 15, "patrol", nullptr);
    ASSERT_EQ(GameTracking::asset_change_comp.size(), 1u);
    EXPECT_TRUE(named("asset_change_new").empty()) << "nothing goes out before the battle moment";

    const std::vector<Event> before = sentanalytics::Events();
    GameTracking::TrackAssetChange();
    const std::vector<Event> sent = named("asset_change_new");
    ASSERT_EQ(sent.size(), 1u);
    // Two gains become one row: amount is the sum 10 + 15 = 25, change_before is the balance
    // before the first gain, change_after is 100 + 25 = 125, and time_change is the number of
    // gains.
    EXPECT_EQ(sentanalytics::Texts(sent[0]), (Texts{{"currency_type", "gold"},
                                                    {"location", "patrol"},
                                                    {"change_type", "earn"},
                                                    {"amount", "25"},
                                                    {"change_before", "100"},
                                                    {"change_after", "125"},
                                                    {"time_change", "2"},
                                                    {"world_level_chapter", "1_1_1"}}));
    EXPECT_EQ(sent[0].thread, std::this_thread::get_id()) << "sent at once on the calling thread";
    EXPECT_TRUE(GameTracking::asset_change_comp.empty());
    // Sending empties the aggregates, so the same gains cannot go out twice.
    EXPECT_TRUE(sentassets::Flush().empty()) << "a second send has nothing left";
}

TEST_F(GameTrackingTest, AggregatesTable) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything and get the fixture as
        // an argument instead.
        void (*gather)(GameTrackingTest&);
        // Fields in order: currency, source, earn or sink, amount, balance before, balance after,
        // number of changes, chapter.
        std::vector<Change> expected;
    } cases[] = {
        {"a spend",
         [](GameTrackingTest& t) {
             t.gameData->gold = 100;
             DBHelper::DecreaseGold(t.gameData, 30, "level_up_hero", nullptr);
         },
         {{"gold", "level_up_hero", "sink", "30", "100", "70", "1", "1_1_1"}}},
        {"one source in two chapters",
         [](GameTrackingTest& t) {
             // The balance runs 10, 15, 22, 23, but the first row ends at 16. Its after value is
             // its own first balance plus its own sum, 10 + 5 + 1, and not the real balance after
             // the last gain. Returning to chapter 1_2_3 adds to the existing row, and the rows
             // keep the order in which they were first seen.
             t.gameData->ruby = 10;
             t.atChapter(1, 2, 3);
             DBHelper::IncreaseRuby(t.gameData, 5, "mail", nullptr);
             t.atChapter(2, 1, 1);
             DBHelper::IncreaseRuby(t.gameData, 7, "mail", nullptr);
             t.atChapter(1, 2, 3);
             DBHelper::IncreaseRuby(t.gameData, 1, "mail", nullptr);
         },
         {{"ruby", "mail", "earn", "6", "10", "16", "2", "1_2_3"},
          {"ruby", "mail", "earn", "7", "15", "22", "1", "2_1_1"}}},
        {"halves round away from zero",
         [](GameTrackingTest& t) {
             // The gain of 2.5 is sent as 3 and the starting 0.5 as 1, while the result is the
             // exact 0.5 + 2.5 = 3. Each number is rounded by itself, so before plus amount need
             // not match after in the sent text.
             t.gameData->gold = 0.5;
             DBHelper::IncreaseGold(t.gameData, 2.5, "quest", nullptr);
         },
         {{"gold", "quest", "earn", "3", "1", "3", "1", "1_1_1"}}},
        {"large amounts have no separators",
         [](GameTrackingTest&) {
             // The balance before the change comes first and the amount second: 1234567 + 1000000
             // = 2234567.
             GameTracking::TrackAssetChangeElementIncrease("gold", "shop", 1234567, 1000000);
         },
         {{"gold", "shop", "earn", "1000000", "1234567", "2234567", "1", "1_1_1"}}},
        {"earn and sink of one source stay apart",
         [](GameTrackingTest&) {
             // The direction is part of what separates rows, so the same currency and source give
             // two rows here: 4 + 6 = 10 and 10 - 3 = 7.
             GameTracking::TrackAssetChangeElementIncrease("hero_material", "dismantle", 4, 6);
             GameTracking::TrackAssetChangeElementDecrease("hero_material", "dismantle", 10, 3);
         },
         {{"hero_material", "dismantle", "earn", "6", "4", "10", "1", "1_1_1"},
          {"hero_material", "dismantle", "sink", "3", "10", "7", "1", "1_1_1"}}},
        {"nothing gathered", [](GameTrackingTest&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever is still pending, so that Flush returns only the rows of this case. The
        // chapter is reset for the same reason: an earlier case leaves it at 1_2_3, and without a
        // chapter the rows carry 1_1_1.
        sentassets::Discard();
        gameData->data->current_story_mode_chapter.reset();
        c.gather(*this);
        EXPECT_EQ(sentassets::Flush(), c.expected);
    }
}

TEST_F(GameTrackingTest, ARewardEngineGrantOfGoldReachesTheAggregateThroughTheGoldIncrease) {
    gameData->gold = 40;
    OfferData offer;
    offer.gold = 60;
    ASSERT_TRUE(OfflineLogic::GetReward(offer, gameData, "weekly_gift", nullptr));
    // A single row with a change count of 1 shows that the grant is tracked once. If the reward
    // code also tracked the gold itself, the amount and the count would come out higher.
    EXPECT_EQ(sentassets::Flush(),
              (std::vector<Change>{{"gold", "weekly_gift", "earn", "60", "40", "100", "1", "1_1_1"}}));
}

TEST_F(GameTrackingTest, CountersTable) {
    struct Case {
        const char* name;
        void (*track)(DBGameData*);
        // A pointer to member lets one loop check a different counter in each case.
        int32_t DBUserProperty::*field;  // null: the record is not changed
        int32_t expected;
        const char* property;
        const char* sent;  // "<unset>": offered but not in the allow-list
        // False for the two calls that send their property without needing a record; the check
        // with a null record is skipped for them.
        bool needsRecord = true;
    } cases[] = {
        {"session", [](DBGameData* g) { GameTracking::TrackSession(g); }, &DBUserProperty::session_count, 4,
         "session_count", "4"},
        {"game over", [](DBGameData* g) { GameTracking::TrackGameOver(g); }, &DBUserProperty::game_over_count,
         4, "game_over_count", "4"},
        {"win", [](DBGameData* g) { GameTracking::TrackWinCount(g); }, &DBUserProperty::win_count, 4,
         "game_win_count", "<unset>"},
        {"rewarded ad", [](DBGameData* g) { GameTracking::TrackRewardAds(g, "reroll"); },
         &DBUserProperty::ad_watched, 4, "ad_watched", "4"},
        {"interstitial", [](DBGameData* g) { GameTracking::TrackInterAds(g, "end_room"); },
         &DBUserProperty::inter_watched, 4, "inter_watched", "4"},
        {"items collected", [](DBGameData* g) { GameTracking::TrackItemCollected(g, 5); },
         &DBUserProperty::item_collected, 8, "item_collected", "8"},
        {"core level", [](DBGameData* g) { GameTracking::TrackCoreLevel(g, 9); },
         &DBUserProperty::current_run_core_level, 9, "current_run_core_level", "9"},
        {"resume", [](DBGameData* g) { GameTracking::TrackCurrentResume(g, 2); },
         &DBUserProperty::current_resume, 2, "current_resume", "<unset>"},
        {"game plays", [](DBGameData* g) { GameTracking::TrackGameplayCount(g); }, nullptr, 0,
         "game_play_count", "7 | 3 | 3"},
        {"run time", [](DBGameData* g) { GameTracking::TrackingRunTime(g, 12.5f); }, nullptr, 0,
         "current_run_time", "12.5", false},
        {"mission cleared", [](DBGameData*) { GameTracking::ClearCurrentMission(); }, nullptr, 0,
         "current_run_core_level", "-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBUserProperty& progress = *gameData->data;
        progress.play_story_mode_count = 7;
        // Every counter starts at 3, so the expected value shows how the call works: 4 means one
        // was added, 8 means the 5 items were added, and 9 or 2 means the argument replaced the
        // old value. The play count is 7 to make it stand out in "7 | 3 | 3".
        for (int32_t DBUserProperty::*field :
             {&DBUserProperty::session_count, &DBUserProperty::game_over_count, &DBUserProperty::win_count,
              &DBUserProperty::ad_watched, &DBUserProperty::inter_watched, &DBUserProperty::item_collected,
              &DBUserProperty::current_run_core_level, &DBUserProperty::current_resume})
            progress.*field = 3;
        // Taken after the seeding, so that for cases without a field any change to the record
        // shows up as a difference in the text.
        const std::string before = JsonForm::ToText(progress);

        sentanalytics::Clear();
        if (c.needsRecord) {
            // Runs before the real call, while the properties are still empty from Clear. The call
            // must accept null and send nothing.
            c.track(nullptr);
            EXPECT_TRUE(platform::analyticsStandIn().userProperties().empty()) << "no record, nothing sent";
        }

        c.track(gameData.get());
        if (c.field != nullptr) {
            EXPECT_EQ(progress.*c.field, c.expected);
        } else {
            EXPECT_EQ(JsonForm::ToText(progress), before) << "the record is not changed";
        }
        // Checked apart from the record, because the two can differ: a win raises win_count to 4
        // although its property stays "<unset>", and clearing the mission sends "-1" while the
        // record keeps its 3.
        EXPECT_EQ(sentanalytics::Property(c.property), c.sent);
    }
}

TEST_F(GameTrackingTest, WorldStartsAreCountedAndOfferedOverTheStoryWorldsInTableOrder) {
    // The endless world sits between story worlds on purpose: it must be left out of the text
    // without shifting the places of the worlds after it.
    setStoryWorlds({{1, "story"}, {4, "endless"}, {2, "story"}, {3, "story"}});
    GameTracking::TrackWorldStart(gameData.get(), 2);
    GameTracking::TrackWorldStart(gameData.get(), 2);
    GameTracking::TrackWorldStart(gameData.get(), 4);
    // The map is looked into next, so the test has to stop here if the first start did not create
    // it.
    ASSERT_TRUE(gameData->data->world_start);
    EXPECT_EQ(*gameData->data->world_start->get("2"), 2);
    EXPECT_EQ(*gameData->data->world_start->get("4"), 1);
    // One number for each story world, here 1, 2 and 3. World 4 was counted under its key but is
    // endless, so its start does not appear.
    EXPECT_EQ(GameTracking::GetWorldStartText(*gameData->data), "0,2,0");
    EXPECT_EQ(sentanalytics::Property("world_start"), "<unset>") << "the key is not in the allow-list";

    // With no map at all, each story world still gets its zero, so the text keeps its length.
    gameData->data->world_start.reset();
    EXPECT_EQ(GameTracking::GetWorldStartText(*gameData->data), "0,0,0");
    GameTracking::TrackWorldStart(nullptr, 2);
    EXPECT_FALSE(gameData->data->world_start);
}

TEST_F(GameTrackingTest, PlaythroughEventsGoOutAtOnceWithTheCallersMap) {
    atChapter(3, 1, 2);
    const OrderedMap<std::string, std::string> data{{"world", "3"}, {"hero", "archer"}};
    GameTracking::TrackStartWorld(gameData.get(), &data);
    GameTracking::TrackWinWorld(gameData.get(), &data);
    GameTracking::TrackLoseWorld(gameData.get(), &data);
    // Without a record or without a map nothing is sent, which is why only three events are
    // expected below.
    GameTracking::TrackStartWorld(nullptr, &data);
    GameTracking::TrackStartWorld(gameData.get(), nullptr);

    const std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 3u);
    const char* names[] = {"game_play_pve", "game_win_pve", "game_lose_pve"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].name, names[i]);
        // The caller's entries come first and in their own order, and the chapter is added after
        // them. The map is passed as const, so the addition is not made in the caller's copy.
        EXPECT_EQ(sentanalytics::Texts(sent[i]),
                  (Texts{{"world", "3"}, {"hero", "archer"}, {"world_level_chapter", "3_1_2"}}));
        EXPECT_EQ(sent[i].thread, std::this_thread::get_id());
    }
}

TEST_F(GameTrackingTest, ACrashReportNeverFailsItsCaller) {
    GameTracking::TrackErrorCrash("PopupChestOpen2", "null reward");
    // Makes the next event fail inside the analytics service. The error must stay within
    // TrackErrorCrash, and the failed event is not captured, so only the first report remains.
    platform::analyticsStandIn().failNextEvent("service down");
    EXPECT_NO_THROW(GameTracking::TrackErrorCrash("PopupChestOpen2", "again"));
    const std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "Error Crash");
    // The first argument is used as the parameter's key and the message as its value. Unlike the
    // playthrough events, this one carries no chapter.
    EXPECT_EQ(sentanalytics::Texts(sent[0]), (Texts{{"PopupChestOpen2", "null reward"}}));
}

TEST_F(GameTrackingTest, ARewardedAdStoresTheTimeOfTheLastRewardedAd) {
    EXPECT_EQ(GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, 0), 0);
    GameTracking::TrackRewardAds(gameData.get(), "flying_box");
    // The stored value depends on the clock, so the test asks only that it is no longer the
    // default of 0 seen before the call.
    EXPECT_GT(GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, 0), 0);
}

}  // namespace
