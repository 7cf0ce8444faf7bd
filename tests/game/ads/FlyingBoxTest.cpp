// Covers the flying boxes over the home scene's fight with a manual clock: the decision by unlock and flag,
// one box at a time, the pause after a box left (also with the clock moved back), the daily cap and its
// reset, story mode only; the box's flight in real time and its tap; the popup's prizes (the first gold
// box paid after the box left, the cooldown's "40%/15m" and added time, no count effect for a zero gold
// amount) and a headless screenshot of the box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/core/GameFeature.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/ads/FlyingBoxObject.h"
#include "game/screens/ads/PopupFlyingBox.h"
#include "game/ui/CoinMoveFX.h"
#include "platform/reachability/Reachability.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class FlyingBoxTest : public homebattletest::HomeBattleTest {
protected:
    void SetUp() override {
        HomeBattleTest::SetUp();
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        ASSERT_NE(loadHome(), nullptr);
        adtest::startAds();
        for (GameFeature feature :
             {GameFeature::FlyingBoxRuby, GameFeature::FlyingBoxGold, GameFeature::FlyingBoxCooldown})
            GameFeaturesUtils::SetUnlockFeature(feature);
        data().flying_box_show_ruby_next = 1;
        data().flying_box_show_gold_next = 1;
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        HomeBattleTest::TearDown();
    }
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static FlyingBoxObject* box() { return FlyingBoxObject::Instance(); }
    static bool flying() { return box() != nullptr && box()->IsShowing(); }
    // Sends the box away and lets it fly off.
    void sendAway() {
        FlyingBoxUtils::KillFlyingBox();
        run(1.6);
    }
    // Waits up to `seconds` for more flying count icons than `before`; whether they came.
    bool countIconFlies(double seconds, size_t before = 0) {
        return runUntil([before] { return engine::findAll<CoinMoveFX>().size() > before; }, seconds);
    }
    static void claimed(const char* kind, int32_t count) {
        if (!data().flying_box_daily_count) data().flying_box_daily_count.emplace();
        data().flying_box_daily_count->set(kind, count);
    }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(DateTime(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc));
    engine::ScopedClockSource clockScope{clock};
};

TEST_F(FlyingBoxTest, ABoxNeedsItsFlagAndFliesAloneThenWaitsItsPauseAndItsDay) {
    data().flying_box_show_ruby_next = 0;
    EXPECT_FALSE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby)) << "no shortage, no box";
    data().flying_box_show_ruby_next = 1;
    ASSERT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby));
    EXPECT_EQ(data().flying_box_show_ruby_next, 0) << "the flag is spent";
    EXPECT_FALSE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold)) << "one box at a time";

    sendAway();
    EXPECT_FALSE(flying());
    data().flying_box_show_ruby_next = 1;
    clock->advanceSeconds(4 * 60 + 59);
    EXPECT_FALSE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby)) << "5 minutes after it left";
    clock->advanceSeconds(1);
    ASSERT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby));
    sendAway();

    // The clock moved back an hour: the stored leave time counts as now.
    clock->advanceSeconds(-3600);
    data().flying_box_show_ruby_next = 1;
    EXPECT_FALSE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby));
    clock->advanceSeconds(5 * 60);
    EXPECT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby));
    sendAway();

    // The sixth of a day is refused; the next day counts again.
    claimed("Gold", 5);
    EXPECT_FALSE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold));
    clock->advanceSeconds(24 * 3600);
    EXPECT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold));
    EXPECT_EQ(*data().flying_box_daily_count->get("Gold"), 0);
    sendAway();

    // Outside story mode no box flies.
    clock->advanceSeconds(600);
    data().flying_box_show_gold_next = 1;
    GameDataManager::getInstance()->m_GameMode = GameMode::BossRaid;
    EXPECT_FALSE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold));
    GameDataManager::getInstance()->m_GameMode = GameMode::StoryMode;
    EXPECT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold));
}

TEST_F(FlyingBoxTest, TheBoxFliesInInRealTimeAndATapOpensItsPopupAndSendsItAway) {
    engine::Time::setTimeScale(0.0f);
    ASSERT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby));
    ASSERT_NE(box(), nullptr);
    EXPECT_FLOAT_EQ(box()->PositionX(), 400.0f);
    run(1.1);
    EXPECT_EQ(box()->state, FlyingBoxState::Idle) << "in within a second of real time";
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "flying-box.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    engine::Time::setTimeScale(1.0f);

    box()->OnClickOpenFlyingBox();
    box()->OnClickOpenFlyingBox();  // one tap is handled at a time
    run(0.3);
    PopupFlyingBox* popup = PopupFlyingBox::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->txtCount->text(), "500");
    EXPECT_EQ(box()->state, FlyingBoxState::Disappear);
    ASSERT_TRUE(data().flying_box_time->get("Ruby"));
    ASSERT_TRUE(engine::writeScreenshot(engine, shot.parent_path() / "flying-box-popup.png", 360, 640, error))
        << error;

    const double rubies = DBHelper::GetGameData()->ruby;
    adtest::queueRewarded({false, true});
    popup->OnClickWatchAd();
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "an ad not earned leaves it open";
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies);
    popup->OnClickWatchAd();
    run(adtest::kRewardedCloseSeconds + 0.3);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 500);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"flying_box_Ruby", "flying_box_Ruby"}));
}

TEST_F(FlyingBoxTest, AFirstGoldBoxPaysTheChapterGoldAfterLeavingAndItsPhaseEndsWithThePopup) {
    auto chapter = std::make_shared<DBChapter>();
    chapter->id = 1;
    chapter->name_code = "1_1_1";
    chapter->gold_scale = "1.5";
    DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
    data().flying_box_gold_first_time = 1;
    data().flying_box_show_gold_next = 0;
    ASSERT_TRUE(FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold)) << "the first box needs no flag";
    run(1.1);
    box()->OnClickOpenFlyingBox();
    run(0.3);
    PopupFlyingBox* popup = PopupFlyingBox::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(data().flying_box_gold_first_time, 1) << "the box left while its popup is open";
    const double gold = DBHelper::GetGameData()->gold;
    adtest::queueRewarded({true});
    popup->OnClickWatchAd();
    EXPECT_TRUE(countIconFlies(1.0)) << "gold flies in";
    run(0.5);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 1800) << "1.5 x 1,200";
    EXPECT_EQ(data().flying_box_gold_first_time, 0) << "ended when the popup closed";

    // Later boxes pay the stored amount; none stored plays no count effect.
    data().flying_box_gold_reward = 0;
    popup->ShowFlyingBox(FlyingBoxType::Gold);
    adtest::queueRewarded({true});
    run(3.0);  // the earlier icons land
    const size_t landed = engine::findAll<CoinMoveFX>().size();
    popup->OnClickWatchAd();
    EXPECT_FALSE(countIconFlies(1.0, landed)) << "no gold flies in";
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 1800);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the popup still closes";
}

TEST_F(FlyingBoxTest, TheCooldownPrizeReadsItsBuffAndAClaimDuringTheBuffAddsFifteenMinutes) {
    PopupFlyingBox* popup = PopupFlyingBox::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->ShowFlyingBox(FlyingBoxType::Cooldown);
    EXPECT_EQ(popup->txtCount->text(), PopupFlyingBox::kCooldownText);
    data().flying_box_buff_time_remain = engine::TimeSpan::FromMinutes(10);
    adtest::queueRewarded({true});
    popup->OnClickWatchAd();
    run(adtest::kRewardedCloseSeconds + 0.3);
    const double left = data().flying_box_buff_time_remain.TotalSeconds();
    EXPECT_GT(left, 25 * 60 - 5);
    EXPECT_LE(left, 25 * 60);
}

}  // namespace
