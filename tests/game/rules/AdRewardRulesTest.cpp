// Covers the rules that pay for ads and achievements: their source tags and custom data, the watched-ad
// count, the achievement mark, the interstitial reward's event and the uploads each queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/ads/AdStandIn.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"

namespace {

// Rewards are claimed through OfflineLogic on the game data the base fixture holds, and the tests
// compare the reply, the balances, the captured log and the upload queue. Most claims here answer
// at once with a returned reply. The ad ladder answers through a callback after an ad has played,
// so its derived fixture adds a network, an ad set-up and an engine whose frames the test must run
// before it looks at the result.
class AdRewardRulesTest : public rulestest::RulesTest {
protected:
    // The base set-up comes first because the lines after it write through gameData. Starting from
    // zero, a balance can be read directly as the amount granted.
    void SetUp() override {
        RulesTest::SetUp();
        gameData->gold = 0;
        gameData->ruby = 0;
    }

    static std::shared_ptr<EquipmentItem> sword() {
        return std::make_shared<EquipmentItem>(EquipmentItem{"sword", 1, ItemRarity::Rare, {}, {}});
    }
};

TEST_F(AdRewardRulesTest, AnAchievementGrantsUnderItsIdAndIsMarkedComplete) {
    DBAchievement achievement;
    achievement.achieveId = "World1_kill";
    ItemRewardDataConfig ruby;
    ruby.item_type = "ruby";
    ruby.amount = 30;
    achievement.rewards = std::vector<ItemRewardDataConfig>{ruby};
    const engine::log::TestModeLog testModeLog;
    // Opened before the claim, since the check below looks for a line written during it.
    engine::log::Capture log;
    auto reply = OfflineLogic::ReceiveAchievement(achievement);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->ruby, 30);
    EXPECT_EQ(gameData->ruby, 30);
    EXPECT_TRUE(log.contains("asset_type=ruby location=achievement_World1_kill"));
    // The mark is a user property named after the achievement's id with "_rc" appended.
    EXPECT_EQ(DBHelper::GetUserProperty("World1_kill_rc", ""), "1");
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    // The same achievement object is claimed again below, so paying it must not alter its reward
    // list.
    EXPECT_EQ((*achievement.rewards)[0].item_type, "ruby") << "the configuration row is not changed";

    // Received once: a second claim grants nothing.
    auto again = OfflineLogic::ReceiveAchievement(achievement);
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(again->error_code, 0);
    EXPECT_FALSE(again->data);
    EXPECT_EQ(gameData->ruby, 30);
}

TEST_F(AdRewardRulesTest, GoldForAnAdCountsTheAdAndGrantsTheGold) {
    // Gold carries over between the cases: 500 is added once, then 0 and -10 add nothing and the
    // balance stays at 500. The ad still counts in all three, giving 1, 2 and 3.
    struct Case {
        int32_t gold;
        double after;
        int32_t watched;
    } cases[] = {{500, 500, 1}, {0, 500, 2}, {-10, 500, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // The queue is emptied per case, so one upload is expected from this call even when no
        // gold was added.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto reply = OfflineLogic::BuyGoldAdPopup(c.gold);
        EXPECT_EQ(reply->success, 1);
        ASSERT_TRUE(reply->data);
        EXPECT_EQ(reply->data->gold, c.gold) << "the amount asked, also when nothing was added";
        EXPECT_EQ(gameData->gold, c.after);
        EXPECT_EQ(gameData->data->ad_watched, c.watched);
        EXPECT_EQ(queuedGameDataUploads(), 1u);
    }
}

TEST_F(AdRewardRulesTest, AnAdRewardGrantsAtItsPlacementAndCountsTheAd) {
    OfferData offer;
    offer.gold = 80;
    // The gear is stored as a row of its own, which is why this grant queues two uploads where
    // plain gold queues one.
    offer.equipments.push_back(sword());
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture log;
    auto reply = OfflineLogic::WatchAdReward("shop_chest", offer);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 80);
    EXPECT_EQ(reply->data->equipments.size(), 1u);
    EXPECT_EQ(gameData->gold, 80);
    EXPECT_EQ(gameData->data->ad_watched, 1);
    // The custom data's "location" keeps its place, and the change's own location overwrites it.
    EXPECT_TRUE(log.contains("Currency change: location=watch_ad_reward asset_type=gold change_type=earn"));
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerEquipmentItem>().size(), 1u);
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 2u)
        << "the gear row and the game data";
}

TEST_F(AdRewardRulesTest, AnInterstitialRewardLogsItsPlacementAndUploadsOnlyTheRowsItLists) {
    OfferData gold;
    gold.gold = 25;
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture log;
    auto reply = OfflineLogic::ReceiveInterReward(gold, "after_fight");
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 25);
    EXPECT_EQ(gameData->gold, 25);
    EXPECT_TRUE(log.contains("Currency change: location=inter_reward asset_type=gold change_type=earn"));
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 1u) << "the game data only";
    EXPECT_EQ(gameData->data->ad_watched, 0) << "an interstitial is no rewarded ad";
    // The flag is needed because the loop checks nothing when no matching event was recorded.
    bool logged = false;
    for (const auto& event : sentanalytics::Events())
        if (event.name == "inter_reward") {
            logged = true;
            EXPECT_EQ(sentanalytics::Param(event, "location"), "after_fight");
        }
    EXPECT_TRUE(logged);

    // The queue is not emptied between the two rewards. Its growth from one row to two shows that
    // the second reward added the gear row without queueing the game data twice.
    OfferData gear;
    gear.equipments.push_back(sword());
    auto withGear = OfflineLogic::ReceiveInterReward(gear, "after_fight");
    ASSERT_EQ(withGear->success, 1);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerEquipmentItem>().size(), 1u);
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 2u) << "and now the gear row";
}

class AdLadderRulesTest : public AdRewardRulesTest {
protected:
    // The network and the remote configuration are set before the ads start, so the start already
    // finds them. The step pays 250 gold and belongs to ladder level 10, its goal.
    void SetUp() override {
        AdRewardRulesTest::SetUp();
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        platform::remoteConfigStandIn().activate({{"retry_ad_time", "0"}});
        adtest::startAds();
        step.id = 1;
        step.reward_id = 4;
        step.goal = 10;
        ItemRewardDataConfig gold;
        gold.item_type = "gold";
        gold.amount = 250;
        step.rewards = {gold};
    }
    // Reachability is reached through a free function and outlives the fixture, so it is switched
    // off again for the tests that follow.
    void TearDown() override {
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        AdRewardRulesTest::TearDown();
    }

    // As a member it exists before SetUp starts the ads and is destroyed after TearDown.
    engine::Engine engine;
    DBAdRewards step;
};

TEST_F(AdLadderRulesTest, TheLadderStepIsPaidOnlyWhenTheAdPaidAndWhileItIsStillTheCurrentStep) {
    // A claim is tested against the step's goal of 10 twice: at the tap and again when the ad
    // closes. At level 9 no ad is shown. If the level moves from 10 to 11 during the ad, the ad
    // has been shown but nothing is paid and the level stays at 11.
    struct Case {
        const char* what;
        int32_t level;  // the ladder's step when tapped
        bool adPays;
        int32_t movedTo;  // the step set while the ad plays; 0 leaves it
        bool adShown;
        bool paid;
    } cases[] = {
        {"the ad fails", 10, false, 0, true, false},
        {"the ad pays", 10, true, 0, true, true},
        {"not the current step", 9, true, 0, false, false},
        {"paid meanwhile", 10, true, 11, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case that shows no ad leaves its outcome unused. The case after it queues the same
        // outcome, so a leftover makes no difference; keep that in mind when reordering the table.
        adtest::queueRewarded({c.adPays});
        // The list of shown placements grows over the cases, so the check compares against its
        // size before the tap.
        const size_t shownBefore = adtest::shownPlacements(adtest::AdFormat::Rewarded).size();
        gameData->gold = 0;
        gameData->data->ad_reward_data = nullptr;  // made at step 1 on first use
        gameData->data->GetAdRewards()->current_level = c.level;
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        const engine::log::TestModeLog testModeLog;
        engine::log::Capture log;
        // The callback holds a reference to this vector, so it has to stay alive until the frames
        // have run. Collecting replies in a list also exposes a second answer.
        std::vector<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>> replies;
        OfflineLogic::ClaimAdRewards(
            step, [&replies](std::shared_ptr<DataServices::API::Response::BaseRewardResponse> reply) {
                replies.push_back(std::move(reply));
            });
        EXPECT_EQ(gameData->gold, 0) << "nothing before the ad has closed";
        // Changed after the tap and before any frame runs, as if another claim had been paid while
        // the ad was playing.
        if (c.movedTo != 0) gameData->data->GetAdRewards()->current_level = c.movedTo;
        // The ad's closing and the payment happen inside these frames; before them the gold is
        // still zero.
        engine.runFrames(200);
        EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(),
                  shownBefore + (c.adShown ? 1 : 0));
        if (c.adShown) {
            EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).back(), "claim_ad_reward");
        }
        ASSERT_EQ(replies.size(), 1u) << "answered once";
        ASSERT_TRUE(replies[0]);
        EXPECT_EQ(replies[0]->success, c.paid ? 1 : 0);
        EXPECT_EQ(replies[0]->error_code, 0);
        EXPECT_EQ(gameData->gold, c.paid ? 250 : 0);
        if (c.paid) {
            ASSERT_TRUE(replies[0]->data);
            EXPECT_EQ(replies[0]->data->gold, 250);
        }
        // A payment moves the ladder one step on, from 10 to 11. Otherwise it stays where the case
        // or the move put it.
        const int32_t level = c.movedTo != 0 ? c.movedTo : c.level;
        EXPECT_EQ(gameData->data->GetAdRewards()->current_level, c.paid ? level + 1 : level);
        EXPECT_EQ(queuedGameDataUploads(), c.paid ? 1u : 0u);
        // The id and goal come from the step being claimed. The capture is made anew per case, so
        // the line from the paid case cannot satisfy a later one.
        EXPECT_EQ(log.contains(
                      "Currency change: reward_id=4 reward_goal=10 asset_type=gold location=claim_ad_reward"),
                  c.paid);
    }
}

}  // namespace
