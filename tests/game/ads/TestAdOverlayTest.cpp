// Covers the ads sandbox over the home scene: the quick patrol's ad shown as the labelled test ad over
// everything, paid once through the patrol rule when closed after its countdown and not at all when closed
// early (by the back key, which leaves the popup beneath open); an interstitial's close; a screenshot; and,
// without the sandbox, no ad to watch as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/ads/AdMediationMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BattleTables.h"
#include "game/home/HomePopupFixture.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/screens/ads/TestAdOverlay.h"
#include "game/screens/liveops/PopupQuickPatrol.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"

namespace {

// Runs the sandbox test ad over the real home scene and checks what the player sees and is paid.
// The fixture saves a chapter, unlocks the patrol, installs the sandbox before the ads are
// initialised and opens the quick patrol popup, so a test starts with that popup on screen. Tests
// act by clicks, keys or direct calls and step time with run, since the countdown, the close and
// the payment need frames to pass. Gold and ad chances are read before and after to tell a paid ad
// from an unpaid one. A derived fixture switches the sandbox off and reuses the same start.
constexpr double kCountdown = platform::SandboxAdMediation::kDefaultCountdownSeconds;

class TestAdOverlayTest : public hometest::HomePopupFixture {
protected:
    void SetUp() override {
        HomePopupFixture::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        auto chapter = std::make_shared<DBChapter>();
        chapter->id = 990001;
        chapter->name_code = "9_1_1";
        chapter->gold_scale = "3";
        DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
        // The three numbers agree with name_code "9_1_1" of the record saved above; change one and
        // the other has to follow.
        DBHelper::GetGameData()->data->current_story_mode_chapter = StoryModeChapterData::Make(9, 1, 1);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Patrol);
        UserData::SetDataInt("patrol_unlock", 1);
        if (sandbox()) TestAdOverlay::InstallSandbox();
        AdMediationMgr::InitAds();
        quickPatrol = PopupQuickPatrol::getInstance();
        ASSERT_NE(quickPatrol, nullptr);
        quickPatrol->Show();
        run(0.3);
    }
    // Called from SetUp, when the object is fully built, so a derived fixture's override is the
    // one that answers.
    virtual bool sandbox() const { return true; }

    // Looks the game data up again at each call, so a second call after a payment sees the new
    // amount.
    static double overlayGold() { return DBHelper::GetGameData()->gold; }
    static int32_t overlayAdChances() { return DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad); }
    static std::string overlayText(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text() : std::string("<none>");
    }
    bool quickPatrolOpen() const {
        return quickPatrol != nullptr && quickPatrol->gameObject().activeInHierarchy();
    }

    engine::ui::UiDriver driver{engine, input};
    PopupQuickPatrol* quickPatrol = nullptr;
};

TEST_F(TestAdOverlayTest, ARewardedAdWatchedToTheEndPaysItsRewardOnce) {
    const double gold = overlayGold();
    ASSERT_EQ(overlayAdChances(), 1);
    ASSERT_TRUE(driver.click("BtnAds"));
    run(0.1);
    TestAdOverlay* overlay = TestAdOverlay::Showing();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlayText(overlay->m_LbTitle), "TEST AD");
    EXPECT_EQ(overlayText(overlay->m_LbKind), "Rewarded video");
    EXPECT_EQ(overlayText(overlay->m_LbPlacement), "Placement: quick_patrol");
    EXPECT_EQ(overlayText(overlay->m_LbCountdown), "Reward in 5 s");
    // Over everything: a tap on the popup beneath lands on the test ad.
    engine::GameObject* patrolButton = driver.find("BtnAds");
    ASSERT_NE(patrolButton, nullptr);
    const std::optional<engine::Vec2> under = driver.centerOf(*patrolButton);
    ASSERT_TRUE(under.has_value());
    // The button's centre is hit-tested rather than clicked, so the check leaves the ad and the
    // popup as they were.
    engine::GameObject* hit = driver.hitAt(*under);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Backdrop");

    // About 3.6 s of the 5 s countdown have now run. The 1.4 s left read as "2 s", so the label
    // rounds up.
    run(kCountdown - 1.5);
    EXPECT_EQ(overlayText(overlay->m_LbCountdown), "Reward in 2 s");
    EXPECT_EQ(overlayGold(), gold) << "nothing is paid while the ad runs";
    // Brings the total to about 5.2 s, just past the end of the countdown, where the label changes
    // from a number to the earned text.
    run(1.6);
    EXPECT_EQ(overlayText(overlay->m_LbCountdown), "Reward earned: close the ad");
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "test-ad-overlay.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;

    ASSERT_TRUE(driver.click("BtnCloseAd"));
    run(0.6);
    EXPECT_EQ(TestAdOverlay::Showing(), nullptr);
    EXPECT_EQ(overlayAdChances(), 0) << "the ad chance is used";
    EXPECT_GT(overlayGold(), gold) << "the quick patrol paid";
    const double paid = overlayGold();
    // A second more gives a repeated payment time to arrive before the amount is compared again.
    run(1.0);
    EXPECT_EQ(overlayGold(), paid) << "paid once";
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
    EXPECT_TRUE(quickPatrolOpen());
}

TEST_F(TestAdOverlayTest, ClosedEarlyByTheBackKeyItPaysNothingAndLeavesThePopupBeneathOpen) {
    const double gold = overlayGold();
    quickPatrol->ClickBtnAds();
    run(2.0);
    ASSERT_NE(TestAdOverlay::Showing(), nullptr);
    // Only 2 s of the countdown have run, so this close comes before the reward is earned.
    driver.pressKey(engine::Key::Escape);
    run(0.6);
    EXPECT_EQ(TestAdOverlay::Showing(), nullptr);
    EXPECT_EQ(overlayAdChances(), 1) << "the chance is kept for a whole ad";
    EXPECT_EQ(overlayGold(), gold);
    EXPECT_TRUE(quickPatrolOpen()) << "the back key closed the ad alone";
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());

    // The next ad, watched to the end, pays.
    quickPatrol->ClickBtnAds();
    // The same key press as before, now 0.1 s after the countdown ends: only the time watched
    // differs between the unpaid and the paid close.
    run(kCountdown + 0.1);
    driver.pressKey(engine::Key::Escape);
    run(0.6);
    EXPECT_EQ(overlayAdChances(), 0);
    EXPECT_GT(overlayGold(), gold);
}

TEST_F(TestAdOverlayTest, AnInterstitialReportsItsCloseOnTheNextFrames) {
    // An empty optional means the callback has not run, which a plain bool could not tell from an
    // answer of false.
    std::optional<bool> shown;
    ASSERT_TRUE(AdMediationMgr::ShowMdInterstitial("home", [&shown](bool ok) { shown = ok; }));
    run(0.1);
    TestAdOverlay* overlay = TestAdOverlay::Showing();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlayText(overlay->m_LbKind), "Interstitial");
    EXPECT_EQ(overlayText(overlay->m_LbCountdown), "Ad ends in 5 s");
    EXPECT_FALSE(shown.has_value());
    // Closed after about 0.1 s of the 5 s, and still answered with true: unlike a rewarded ad, an
    // interstitial needs no full countdown to count as shown.
    ASSERT_TRUE(driver.click("BtnCloseAd"));
    run(0.1);
    EXPECT_EQ(shown, std::optional<bool>(true));
}

class NoAdsSandboxTest : public TestAdOverlayTest {
protected:
    bool sandbox() const override { return false; }
};

TEST_F(NoAdsSandboxTest, WithoutTheSandboxNoAdIsThereToWatch) {
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    const double gold = overlayGold();
    quickPatrol->ClickBtnAds();
    // Waits longer than a whole test ad would take, so an overlay or a payment that came late
    // would still be caught.
    run(kCountdown + 1.0);
    EXPECT_EQ(TestAdOverlay::Showing(), nullptr);
    EXPECT_EQ(overlayAdChances(), 1);
    EXPECT_EQ(overlayGold(), gold);
    PopupMessage* box = PopupMessage::getInstance();
    ASSERT_TRUE(box != nullptr && box->m_LbMsg);
    EXPECT_EQ(box->m_LbMsg->text(), "Please connect your device to internet and try again.");
}

}  // namespace
