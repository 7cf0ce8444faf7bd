// Covers the patrol popups over the home scene: the not-ready toast, a collection with the bonus popup
// granting the gold it showed, the bonus countdown text, the shards of the shipped gear with their pictures
// and counts, the quick patrol's buy-ruby shortfall, the close buttons and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/ads/AdStandIn.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/ShippedConfigRows.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ShopTables.h"
#include "game/home/HomePopupFixture.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/resources/ResourceStore.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/rules/PatrolRules.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/screens/liveops/PopupQuickPatrol.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/Toast.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Each test sets the two patrol stamps, last_receive and last_receive_bonus_patrol, back from
// now() and then calls Show(). The elapsed time they give decides the minutes, gold, shards and
// bonus state the popups have to display.
class PatrolPopupsTest : public hometest::HomePopupFixture {
protected:
    void SetUp() override {
        HomePopupFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        auto chapter = std::make_shared<DBChapter>();
        chapter->id = 990001;
        chapter->name_code = "9_1_1";
        // Patrol gold is minutes * 600 * this scale, so 19 minutes pay 19 * 600 * 3 = 34200. The
        // 3.0 in the gold checks below has to change with it, and name_code has to match the 9, 1,
        // 1 of the current chapter.
        chapter->gold_scale = "3";
        DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
        game()->data->current_story_mode_chapter = StoryModeChapterData::Make(9, 1, 1);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Patrol);
        // The marker is 0 until the first unlock has been set up. Setting it to 1 keeps that
        // set-up, which starts the patrol with an hour on it, from replacing the times a test
        // chooses.
        UserData::SetDataInt("patrol_unlock", 1);
    }

    static std::shared_ptr<DBGameData> game() { return DBHelper::GetGameData(); }
    static PatrolData& patrol() { return *game()->data->patrol_data; }
    static engine::DateTime now() { return MyTimeManager::GetTimeNow().second; }
    static std::string textOf(const engine::Handle<engine::ui::Text>& text) {
        return text ? text->text() : std::string("<none>");
    }
    // Takes a null popup as not shown, and asks for activeInHierarchy() so that a popup under an
    // inactive parent does not count as shown either.
    static bool shownNow(const engine::Component* popup) {
        return popup != nullptr && popup->gameObject().activeInHierarchy();
    }
    // The ASSERT inside returns from this helper and not from the calling test: a picture that
    // cannot be written marks the test as failed, but its remaining checks still run.
    void screenshot(const char* name) {
        const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    }

    // Puts in one summon row and two gear rows for the shard draw. Tests that count shards call it
    // before Show(), because opening the popup is what accrues them.
    static void patrolPopupsGearRows() {
        auto summon = std::make_shared<DBSummon>();
        summon->id = 1;
        summon->level = 1;
        summon->common = 100;
        DBHelper::SaveConfigs(RecordList<DBSummon>{summon});
        rulestest::saveGearRows({{"iron_sword", "weapon", 0}, {"leather_armor", "armor", 0}});
    }

    engine::ui::UiDriver driver{engine, input};
};

// With last_receive at now() there are 0 minutes to pay. The popup stays closed, so its handler is
// called directly instead of through a click on the button.
TEST_F(PatrolPopupsTest, CollectingWithNoMinutesShowsNotReadyAndGrantsNothing) {
    patrol().last_receive = now();
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    EXPECT_FALSE(shownNow(popup)) << "no gold: the popup does not open";
    const double gold = game()->gold;
    popup->OnClickReceive();
    run(0.2);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(textOf(toast->txt), "Patrol not ready!");
    EXPECT_EQ(game()->gold, gold);
}

TEST_F(PatrolPopupsTest, TheBonusAfterACollectionGrantsTheGoldItShowed) {
    // 19 minutes stay just below the 20 that earn a shard. The collection then pays gold alone,
    // and no shard display comes between it and the bonus popup.
    patrol().last_receive = now() - engine::TimeSpan::FromMinutes(19);
    // Two hours are past the one-hour wait, so the bonus is ready when the patrol is collected.
    patrol().last_receive_bonus_patrol = now() - engine::TimeSpan::FromHours(2);
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(1.2);
    ASSERT_TRUE(shownNow(popup));
    EXPECT_EQ(textOf(popup->txtTime), "Collect for <color=\"#FF00C7\">19</color> minutes");
    EXPECT_EQ(textOf(popup->txtGold), AbbrevationUtils::AbbreviateNumber(19 * 600 * 3.0, 2, 4, 3));
    EXPECT_EQ(textOf(popup->txtBonusTimeRemain), "Obtain Bonus");
    screenshot("patrol-popup.png");

    const double before = game()->gold;
    ASSERT_TRUE(driver.click("BtnReceive"));
    run(0.5);
    EXPECT_EQ(game()->gold, before + 19 * 600 * 3.0);
    EXPECT_FALSE(shownNow(popup));
    EXPECT_TRUE(platform::localNotificationsStandIn().pendingOf(1017)) << "the full-patrol notice";
    PopupPatrolBonus* bonus = PopupPatrolBonus::Instance();
    ASSERT_TRUE(shownNow(bonus)) << "the bonus is available: its popup follows the collection";
    // The collection has just restarted the patrol, so a bonus worked out from the current minutes
    // would be 0. The popup has to carry over the collected 19: 34200 * 1.3333 = 45598.86.
    const double shownGold = bonus->BonusGold();
    EXPECT_NEAR(shownGold, 19 * 600 * 3.0 * (1 + 0.3333), 0.01) << "the collected minutes, not the 0 now";
    EXPECT_EQ(textOf(bonus->txtBonusGold), AbbrevationUtils::AbbreviateNumber(shownGold, 2, 4, 3));
    screenshot("patrol-bonus-popup.png");

    adtest::startAds();
    // The outcome has to be queued before the click that shows the ad. True is an ad watched to
    // its end, false one closed early.
    adtest::queueRewarded({true});
    ASSERT_TRUE(driver.click("BtnWatchAds"));
    // The reward is paid when the ad closes, so the run has to last beyond the closing time before
    // gold and popup are checked.
    run(adtest::kRewardedCloseSeconds + 0.5);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"bonus_patrol_claim_ads"});
    // Both payments add up here: 34200 from the patrol and 45598.86 from the bonus. A second grant
    // of either one, or a bonus other than the one shown, would break the sum.
    EXPECT_NEAR(game()->gold, before + 19 * 600 * 3.0 + shownGold, 0.01);
    EXPECT_FALSE(shownNow(bonus));
    EXPECT_FALSE(DBHelper::CanGetBonusPatrol());
    const std::shared_ptr<DBUserProperty> stored = storedProgress();
    // The exact comparison relies on now() standing still while run() plays frames. The same holds
    // for the other checks that compare a stored stamp with a time taken around a run.
    EXPECT_EQ(stored->patrol_data->last_receive_bonus_patrol, now());
}

TEST_F(PatrolPopupsTest, TheBonusButtonCountsDownToTheNextHour) {
    patrolPopupsGearRows();
    patrol().last_receive = now() - engine::TimeSpan::FromMinutes(100);
    // 59 * 60 + 30 = 3570 seconds have passed of the 3600 the bonus waits, which leaves the 30
    // seconds in the text.
    patrol().last_receive_bonus_patrol = now() - engine::TimeSpan::FromSeconds(59 * 60 + 30);
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.1);
    EXPECT_EQ(textOf(popup->txtBonusTimeRemain), "0m30s\nNext Bonus");
    EXPECT_EQ(PatrolUtils::CountShards(popup->m_ListPatrolEquipment), 5) << "one shard per 20 minutes";
    // There is one icon per gear entry, not per shard: the five shards here fall on two gear rows
    // at most, and the count of each entry goes on its icon.
    EXPECT_EQ(popup->m_ItemRewardDataList.size(), popup->m_ListPatrolEquipment.size());
    screenshot("patrol-popup-shards.png");
    EXPECT_FALSE(popup->btnObtainBonus->interactable());
    driver.pressKey(engine::Key::Escape);
    run(0.6);
    EXPECT_FALSE(shownNow(popup)) << "the close button answers the back key";
}

TEST_F(PatrolPopupsTest, BackClosesThePatrolWithItsBonusReadyAndOpensNothing) {
    patrol().last_receive = now() - engine::TimeSpan::FromMinutes(19);
    patrol().last_receive_bonus_patrol = now() - engine::TimeSpan::FromHours(2);
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(1.2);
    ASSERT_TRUE(shownNow(popup));
    // This is a precondition for the test. With the bonus button disabled, the back key could not
    // open the bonus in any case and the later checks would prove nothing.
    ASSERT_TRUE(popup->btnObtainBonus->interactable());
    const double gold = game()->gold;
    driver.pressKey(engine::Key::Escape);
    run(1.5);  // past the home screen's deferred checks
    EXPECT_FALSE(shownNow(popup));
    EXPECT_FALSE(shownNow(PopupPatrolBonus::Instance())) << "the back key opens no bonus";
    EXPECT_TRUE(PopupMessage::Pending().empty());
    EXPECT_EQ(game()->gold, gold) << "closing collects nothing";
}

TEST_F(PatrolPopupsTest, ShippedGearShardsShowTheirOwnPicturesAndCounts) {
    DBHelper::SaveConfigs(shippedrows::Read<DBSummon>("DBSummon"));
    DBHelper::SaveConfigs(shippedrows::Read<DBEquipment>("DBEquipment"));
    // 240 minutes at one shard per 20 give 12 draws from the shipped gear, which makes several
    // different pictures and counts above 1 likely.
    patrol().last_receive = now() - engine::TimeSpan::FromMinutes(240);
    patrol().last_receive_bonus_patrol = now();
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.6);
    // An empty list would let the loop below pass without checking a single icon.
    ASSERT_FALSE(popup->m_ItemRewardDataList.empty());
    for (const engine::Handle<ItemReward>& icon : popup->m_ItemRewardDataList) {
        ASSERT_NE(icon.get(), nullptr);
        SCOPED_TRACE(icon->data.e_name_code.value_or(""));
        const std::string picture = icon->imageReward->sprite();
        // The path is built from the entry's subValue and its gear code: "weapon" and "iron_sword"
        // would give Images/UI/Gear/weapon/iron_sword.
        EXPECT_EQ(picture, "Images/UI/Gear/" + icon->data.subValue.value_or("") + "/" +
                               icon->data.e_name_code.value_or(""));
        // A well-formed path is not enough, since it can still name a picture the store does not
        // have.
        EXPECT_TRUE(ResourceStore::HasSprite(picture));
        EXPECT_TRUE(icon->imageReward->gameObject().activeSelf());
        const std::string count = icon->txtCount->text();
        // A single shard shows no number. Above 1 the count is written as a whole number, so 3
        // reads "3"; the cast keeps decimals out of the expected text.
        EXPECT_EQ(count, icon->data.count > 1 ? std::to_string(static_cast<int64_t>(icon->data.count)) : "");
    }
    EXPECT_EQ(popup->goldItemReward->getComponent<engine::ui::Image>()->sprite(), "Images/UI/gold");
    screenshot("patrol-popup-shipped-shards.png");
}

TEST_F(PatrolPopupsTest, ARubyQuickPatrolShortOfRubyAsksForTheMissingAmount) {
    game()->stamina = std::make_shared<DBStamina>();
    // Type 2 makes the popup offer its ruby button and hide the other one, as the two activeSelf()
    // checks show.
    game()->stamina->type = 2;
    game()->ruby = 100;
    PopupQuickPatrol* popup = PopupQuickPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.3);
    EXPECT_TRUE(popup->m_ImgRubyReceive->gameObject().activeSelf());
    EXPECT_FALSE(popup->m_ImgReceive->gameObject().activeSelf());
    EXPECT_EQ(textOf(popup->txtQuickPatrolTime_Ruby), "Time left: 3");
    EXPECT_EQ(textOf(popup->txtRubyCost), "150");
    screenshot("quick-patrol-popup.png");
    popup->ClickBtnRuby();
    run(0.3);
    PopupBuyRuby* buy = PopupBuyRuby::Instance();
    ASSERT_TRUE(shownNow(buy));
    // The shortfall is the cost less what the player holds: 150 - 100 = 50. The refused purchase
    // must leave both the ruby and the three chances as they were.
    EXPECT_EQ(buy->ruby_need, 50);
    EXPECT_EQ(game()->ruby, 100);
    EXPECT_EQ(DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ruby), 3);
    buy->Hide();

    // Exactly the price is enough. The purchase has to go through at 150, leave 0 ruby and use one
    // of the three chances.
    game()->ruby = 150;
    const double gold = game()->gold;
    popup->ClickBtnRuby();
    run(0.3);
    EXPECT_EQ(game()->ruby, 0);
    EXPECT_EQ(textOf(popup->txtQuickPatrolTime_Ruby), "Time left: 2");
    EXPECT_GT(game()->gold, gold) << "the shown reward is granted";
}

// Checks the order inside a collection: gold, stamp and emptied shard list are committed first and
// the reward display opens afterwards, so closing the game during the display can neither lose nor
// repeat the reward.
TEST_F(PatrolPopupsTest, ACollectionIsOnTheFileWhileItsRewardDisplayIsOpen) {
    patrolPopupsGearRows();
    patrol().last_receive = now() - engine::TimeSpan::FromMinutes(100);
    patrol().last_receive_bonus_patrol = now();
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.2);
    // Show() has already accrued the shards into the player's data: 100 / 20 = 5. The collection
    // needs them there, or no display would open.
    ASSERT_EQ(PatrolUtils::CountShards(*patrol().list_patrol_equipment), 5);
    const double gold = game()->gold;
    const engine::DateTime collectedAt = now();
    // The notice fails to schedule: the collection stands all the same.
    platform::localNotificationsStandIn().failNext(platform::LocalNotificationsStandIn::Call::Send,
                                                   "refused");
    ASSERT_TRUE(driver.click("BtnReceive"));
    run(0.5);
    ASSERT_TRUE(shownNow(PopupChestOpen2::Instance())) << "the shards are on show";

    // A next start reads the file as the collection left it, the display still open.
    openDatabase();
    // The data is fetched again after the reopening. The gold expected next was copied out before
    // the click: 100 * 600 * 3 = 180000 on top of it.
    const std::shared_ptr<DBGameData> stored = DBHelper::GetGameData();
    EXPECT_EQ(stored->gold, gold + 100 * 600 * 3.0);
    EXPECT_EQ(stored->data->patrol_data->last_receive, collectedAt);
    EXPECT_EQ(PatrolUtils::CountShards(*stored->data->patrol_data->list_patrol_equipment), 0);
    // The stored stamp equals the current time, so 0 minutes have passed and there is nothing left
    // to grant.
    EXPECT_FALSE(PatrolRules::CollectPatrol().grant) << "collecting again pays nothing";
    EXPECT_EQ(DBHelper::GetGameData()->gold, stored->gold);
}

TEST_F(PatrolPopupsTest, AnAdQuickPatrolUsesTheAdChanceOnceWatched) {
    adtest::startAds();
    // The first ad is closed early and the second is watched. One ad chance is available, and it
    // must survive the first attempt.
    adtest::queueRewarded({false, true});
    PopupQuickPatrol* popup = PopupQuickPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.2);
    const double gold = game()->gold;
    popup->ClickBtnAds();
    run(adtest::kRewardedCloseSeconds + 0.3);
    EXPECT_EQ(DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad), 1) << "closed early: nothing";
    EXPECT_EQ(game()->gold, gold);
    popup->ClickBtnAds();
    run(adtest::kRewardedCloseSeconds + 0.3);
    EXPECT_EQ(DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad), 0);
    EXPECT_GT(game()->gold, gold);
    EXPECT_FALSE(popup->m_ImgAdsReceive->gameObject().activeSelf()) << "no ad chance left: hidden";
    // Both ads were shown, including the one that paid nothing, so the placement is listed twice.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"quick_patrol", "quick_patrol"}));
    // The button is hidden by now, so the handler is called directly. With no chance left it has
    // to answer with the toast and start no third ad.
    popup->ClickBtnAds();
    run(0.2);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(textOf(toast->txt), "Watched");
}

TEST_F(PatrolPopupsTest, TesterControlsShowAndMoveThePatrolOnlyForTesters) {
    patrol().last_receive = now() - engine::TimeSpan::FromMinutes(20);
    PopupPatrol* popup = PopupPatrol::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.2);
    EXPECT_FALSE(popup->testerControls->activeSelf());
    // The handler has to check for a tester itself. Hiding the controls alone would not stop a
    // direct call like this one.
    popup->Test_AddPatrol_1h();
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 20) << "not a tester: nothing moves";

    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    ASSERT_TRUE(player && player->uid);
    platform::remoteConfigStandIn().activate({{"list_tester", *player->uid}});
    // The popup is closed and opened again so that Show() runs with the new tester list in force.
    popup->Hide();
    run(0.3);
    popup->Show();
    run(0.2);
    EXPECT_TRUE(popup->testerControls->activeSelf());
    popup->Test_AddPatrol_1h();
    popup->Test_AddPatrol_5Minutes();
    popup->Test_AddPatrol_1Minutes();
    // The 20 minutes set at the start plus 60, 5 and 1 from the three controls make 86.
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 86);
    popup->Test_ResetPatrol();
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 0);
    // A zero span means no time has passed since the last bonus: the reset restarts the bonus hour
    // along with the patrol.
    EXPECT_EQ(DBHelper::GetBonusPatrolTimeSpan(), engine::TimeSpan{});
}

}  // namespace
