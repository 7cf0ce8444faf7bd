// Covers the in-battle ad boost: the value by world, the weighted pick with its favoured row, the decision
// by level and box rows, and the popup over the home scene's fight (the hero stopped while it is open, the
// reel's spin after a watched ad, the claim of a "life" boost with its upload and banner, an ad closed
// early, and a headless screenshot of the reel).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screenshot.h"
#include "game/ads/AdBoostManager.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/DBHelperAdRewards.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBService.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/TaskConstant.h"
#include "game/screens/ads/ItemAdBoost.h"
#include "game/screens/ads/PopupAdBoost.h"
#include "game/screens/ads/UIApplyAdBoost.h"
#include "game/services/SentAnalytics.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"

namespace {

// Builds a boost row in memory without saving it. The id is left for numberedBoosts to fill, and
// the values are listed from world 1 upwards, so {1, 2, 3} gives 3 in world 3.
std::shared_ptr<DBAdBoost> adBoostRow(const std::string& code, const std::string& stat, int32_t weight,
                                      std::vector<int32_t> values) {
    auto row = std::make_shared<DBAdBoost>();
    row->name_code = code;
    row->stat = stat;
    row->weight = weight;
    row->e_worlds = std::move(values);
    return row;
}

// Gives the rows the ids 1, 2, 3 and so on in list order, written through the shared pointers, so
// the caller's own rows carry them too.
RecordList<DBAdBoost> numberedBoosts(RecordList<DBAdBoost> rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->id = static_cast<int32_t>(i) + 1;
    return rows;
}

TEST(AdBoostValueTest, AWorldOutsideTheListTakesTheLastValueAndNoValuesGiveZero) {
    const auto boost = adBoostRow("life", "life", 10, {1, 2, 3});
    EXPECT_EQ(boost->GetValue(1), 1);
    EXPECT_EQ(boost->GetValue(3), 3);
    // Worlds count from 1, so world 0 is as much outside the list as world 7. Both take the last
    // value, 3, and not the nearest one.
    EXPECT_EQ(boost->GetValue(0), 3);
    EXPECT_EQ(boost->GetValue(7), 3);
    EXPECT_EQ(adBoostRow("none", "life", 10, {})->GetValue(1), 0);
}

TEST(AdBoostPickTest, TheFavouredRowCountsTwiceAndARowWithoutValuesIsNeverPicked) {
    // The weights add up to 100 and are laid end to end in list order: "a" takes rolls 1 to 50,
    // "b" 51 to 80 and "c" 81 to 100.
    const RecordList<DBAdBoost> rows{adBoostRow("a", "atk", 50, {1}), adBoostRow("b", "hp", 30, {1}),
                                     adBoostRow("c", "life", 20, {1})};
    struct Case {
        // Favouring "b" doubles its 30 to 60, so it covers rolls 51 to 110 and pushes "c" beyond a
        // roll of 100. Rolls 50 and 51 check both sides of the border between "a" and "b".
        int32_t roll;
        const char* picked;
    } cases[] = {{1, "a"}, {50, "a"}, {51, "b"}, {100, "b"}};
    for (const Case& c : cases) {
        const auto picked = AdBoostManager::PickAdBoost(rows, c.roll, "b");
        ASSERT_NE(picked, nullptr) << c.roll;
        EXPECT_EQ(picked->name_code, c.picked) << c.roll;
    }
    EXPECT_EQ(AdBoostManager::PickAdBoost(rows, 100, "")->name_code, "c")
        << "unfavoured, the third has its share";

    const RecordList<DBAdBoost> withEmpty{adBoostRow("empty", "life", 50, {}),
                                          adBoostRow("b", "hp", 50, {2})};
    // A row without values still takes up its weight. Roll 10 falls in its share of 1 to 50 and
    // yields nothing; it is not passed on to "b", which starts at 51.
    EXPECT_EQ(AdBoostManager::PickAdBoost(withEmpty, 10, ""), nullptr);
    EXPECT_EQ(AdBoostManager::PickAdBoost(withEmpty, 60, "")->name_code, "b");
    // A single weight of 10 ends before roll 50, so the walk runs out of rows and the result is
    // null. Callers must be ready for that.
    EXPECT_EQ(AdBoostManager::PickAdBoost({adBoostRow("a", "atk", 10, {1})}, 50, ""), nullptr)
        << "weights short of the roll";
}

// Adds to the home battle what the boost needs: a reachable network, two saved boosts and an empty
// analytics log. Tests load the home scene first, start the ads, then open the popup through
// show().
class AdBoostTest : public homebattletest::HomeBattleTest {
protected:
    void SetUp() override {
        HomeBattleTest::SetUp();
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The two weights add up to 100. Only the "life" row has a value for world 3, so the " +3"
        // that the claim test reads at the end of the texts comes from that row.
        DBHelper::SaveConfigs(numberedBoosts({adBoostRow("adboost_life", "life", 50, {1, 2, 3}),
                                              adBoostRow("adboost_atk", "atk", 50, {10, 20})}));
        sentanalytics::Clear();
    }
    void TearDown() override {
        // The flag is static and outlives the fixture. A test that stops early with the popup open
        // would otherwise hand a raised flag to the next one.
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        HomeBattleTest::TearDown();
    }

    // Writes one row per pair, so naming a box twice gives it two rows. That is how a test builds
    // a box that holds more than a single boost row.
    static void saveBoxes(const std::vector<std::pair<std::string, std::string>>& boxItems, int32_t chance) {
        RecordList<DBGachaBox> rows;
        for (const auto& [box, item] : boxItems) {
            auto row = std::make_shared<DBGachaBox>();
            // The size is read before the row is pushed, so ids start at 1.
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->boxId = box;
            row->item = item;
            row->chance = chance;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    static DBRoom roomWith(std::vector<std::string> boxes) {
        DBRoom room;
        room.gachabox = std::move(boxes);
        return room;
    }
    HeroController* hero() const { return root->m_Hero.get(); }
    PopupAdBoost* show(int32_t world) {
        PopupAdBoost* popup = PopupAdBoost::getInstance();
        // A failed check here does not leave the function, since a fatal assertion needs a void
        // return type. The null goes back to the caller, which has to assert on it before using
        // the popup.
        EXPECT_NE(popup, nullptr);
        // The boost on offer is the "life" one whatever the world, so a claim can be measured on
        // the revive count. The callback counts how often the popup reports itself hidden.
        if (popup != nullptr) popup->Show(world, DBHelper::GetAdBoost("adboost_life"), [this] { ++hidden; });
        run(0.1);
        return popup;
    }
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        // Reads the button's own active flag, not that of its parents. An empty handle counts as
        // not shown.
        return button && button->gameObject().activeSelf();
    }
    // Counts the waiting tasks that upload game data and passes over tasks with other codes.
    static int32_t pendingGameDataUploads() {
        int32_t count = 0;
        for (const auto& task : DBService::getInstance().GetPendingUpdateTask(0))
            if (task->name_code == TaskConstant::TASK_UPDATE_GAME_DATA) ++count;
        return count;
    }
    // Watches the ad and lets the reel run to its end.
    void spinTo(PopupAdBoost* popup) {
        // The ad's outcome has to be queued before the click, because the click is what starts the
        // ad.
        adtest::queueRewarded({true});
        popup->ClickSpin();
        // Returns as soon as the reel is turning, after 2 seconds at most. Callers then run the
        // time the reel itself takes, about 1.33 seconds, before they claim.
        ASSERT_TRUE(runUntil([&] { return popup->itemAdBoost->isSpinning; }, 2.0));
    }

    int hidden = 0;
};

TEST_F(AdBoostTest, AnOfferNeedsTheLevelAndABoxOfExactlyOneAdBoostRow) {
    ASSERT_NE(loadHome(), nullptr);
    adtest::startAds();
    // "TwoRows" holds the boost item twice and "Lower" spells it in another case. Neither may lead
    // to an offer; only "AdBoostBox" has exactly one matching row.
    saveBoxes({{"AdBoostBox", "AdBoostReward"},
               {"TwoRows", "AdBoostReward"},
               {"TwoRows", "AdBoostReward"},
               {"Lower", "adboostreward"}},
              10000);
    auto gameData = DBHelper::GetGameData();
    // The level is set on the returned record without a save, so the checks below depend on
    // GetGameData handing out the live record.
    gameData->level = 2;
    EXPECT_EQ(AdBoostManager::CanShowAdBoost(roomWith({"AdBoostBox"}), ""), nullptr) << "below level 3";
    gameData->level = 3;
    // The level is now high enough, so the boxes alone decide: two rows, a wrong case and a box
    // without rows are all refused.
    EXPECT_EQ(AdBoostManager::CanShowAdBoost(roomWith({"TwoRows", "Lower", "Missing"}), ""), nullptr);
    EXPECT_NE(AdBoostManager::CanShowAdBoost(roomWith({"TwoRows", "AdBoostBox"}), ""), nullptr)
        << "the next box offers";
    // The name is matched as a part of the text and by case, so a prefix and a suffix do no harm
    // but "adboost" fails.
    EXPECT_TRUE(AdBoostManager::IsAdBoost(std::string("box_AdBoost_1")));
    EXPECT_FALSE(AdBoostManager::IsAdBoost(std::string("box_adboost")));
}

TEST_F(AdBoostTest, TheReelSpinsAfterAWatchedAdAndALifeClaimAddsTheWorldsRevives) {
    ASSERT_NE(loadHome(), nullptr);
    adtest::startAds();
    // Empties the task list, so that the single upload counted after the claim can only come from
    // the claim.
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    PopupAdBoost* popup = show(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(hero()->m_RigidBody->bodyType(), engine::BodyType::Static) << "the hero is stopped";
    EXPECT_TRUE(popup->itemAdBoost->m_UnknowHolder->activeSelf()) << "under its cover";
    EXPECT_EQ(popup->m_ListItemAdBoost.size(), 2u);
    EXPECT_TRUE(shown(popup->btnSpin));
    EXPECT_FALSE(shown(popup->btnClaim));
    EXPECT_TRUE(sentanalytics::Logged("ad_boost_show"));

    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "ad-boost-reel.png";
    spinTo(popup);
    EXPECT_FALSE(popup->itemAdBoost->m_UnknowHolder->activeSelf()) << "the cover lifts";
    EXPECT_EQ(popup->itemAdBoost->numberFakeImage, 20);
    EXPECT_FALSE(shown(popup->m_BtnClose)) << "a watched boost can only be claimed";
    // 20 pictures at 15 a second last about 1.33 seconds. After 1.2 the reel still turns, which is
    // the moment for the first screenshot; 0.3 more brings it to 1.5 and past the end.
    run(1.2);
    EXPECT_TRUE(popup->itemAdBoost->isSpinning) << "20 pictures at 15 a second";
    EXPECT_FALSE(shown(popup->btnClaim));
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    run(0.3);
    EXPECT_FALSE(popup->itemAdBoost->isSpinning);
    EXPECT_TRUE(shown(popup->btnClaim));
    ASSERT_TRUE(engine::writeScreenshot(engine, shot.parent_path() / "ad-boost-claim.png", 360, 640, error))
        << error;
    const std::string reelName = popup->itemAdBoost->txtName->text();
    ASSERT_GE(reelName.size(), 3u);
    EXPECT_EQ(reelName.substr(reelName.size() - 3), " +3") << "the value in world 3";

    // Read before the claim, as both claims in this test are measured against this count: 3 more
    // after the first, 6 after the second.
    const int32_t revives = DBHelper::GetGameData()->revive;
    popup->ClickClaim();
    popup->ClickClaim();  // a second tap claims nothing more
    EXPECT_EQ(DBHelper::GetGameData()->revive, revives + 3);
    EXPECT_EQ(pendingGameDataUploads(), 1);
    // Two taps, yet the callback ran once: the second tap neither hides the popup again nor adds
    // revives.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(hero()->m_RigidBody->bodyType(), engine::BodyType::Dynamic) << "the hero moves again";
    run(0.2);
    UIApplyAdBoost* banner = UIApplyAdBoost::Instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    const std::string message = banner->lbMsg->text();
    ASSERT_GE(message.size(), 3u);
    EXPECT_EQ(message.substr(message.size() - 3), " +3");
    // With the 0.2 seconds already run, the banner is checked 2.2 seconds after the claim and is
    // still up. One more second, 3.2 in all, also covers its way out.
    run(2.0);
    EXPECT_TRUE(banner->gameObject().activeSelf()) << "up for its two seconds";
    run(1.0);
    EXPECT_FALSE(banner->gameObject().activeSelf()) << "then faded and scaled out";

    // World 7 is beyond the values: the last one.
    popup = show(7);
    spinTo(popup);
    // Longer than the 1.33 seconds of the reel, so the boost can be claimed by then.
    run(1.5);
    popup->ClickClaim();
    EXPECT_EQ(DBHelper::GetGameData()->revive, revives + 6);
}

TEST_F(AdBoostTest, AnAdClosedEarlyLeavesTheOfferAndCancelGivesTheHeroBack) {
    ASSERT_NE(loadHome(), nullptr);
    adtest::startAds();
    PopupAdBoost* popup = show(1);
    ASSERT_NE(popup, nullptr);
    adtest::queueRewarded({false});
    popup->ClickSpin();
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_TRUE(shown(popup->btnSpin));
    // The close button stays, unlike after a watched ad: nothing was earned, so the player may
    // retry the spin or leave.
    EXPECT_TRUE(shown(popup->m_BtnClose));
    EXPECT_TRUE(popup->itemAdBoost->m_UnknowHolder->activeSelf());
    EXPECT_FALSE(popup->itemAdBoost->isSpinning);
    const int32_t revives = DBHelper::GetGameData()->revive;
    popup->ClickCancel();
    EXPECT_TRUE(sentanalytics::Logged("ad_boost_cancel"));
    // Cancelling leaves the revives as they were, but still runs the hide callback once and frees
    // the hero, as a claim does.
    EXPECT_EQ(DBHelper::GetGameData()->revive, revives);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(hero()->m_RigidBody->bodyType(), engine::BodyType::Dynamic);
}

}  // namespace
