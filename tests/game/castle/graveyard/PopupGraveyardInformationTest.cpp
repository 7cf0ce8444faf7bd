// Covers the graveyard guide headlessly: its two pages and button texts, the hide 0.1 s after the second
// press, the research nudge 0.5 s after that (souls, a locked Research, no tutorial mask), the openings from
// the graveyard popup and the tutorial slot, the back key, and a screenshot of each page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
#include "game/screens/castle/graveyard/PopupGraveyardInformation.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialScreenCalls.h"

namespace {

// Fixture for the guide's tests. The popups are reached through static accessors and the tutorial
// mask is a static flag, so none of them end with a test by themselves; SetUp fixes the starting
// record and TearDown undoes the rest.
class PopupGraveyardInformationTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // With no souls, closing the guide unlocks nothing, so tests that aren't about the nudge
        // are not disturbed by it.
        guideData().research_material = 0;
        // Replaces whatever unlock list the record held with a fresh one, which leaves Research
        // locked.
        guideData().list_features_unlock.emplace();
    }
    void TearDown() override {
        // The flag is static, so a value left at true would reach the next test and hold back its
        // nudge.
        PopupTutorialMask::m_IsShowing = false;
        // Instance() can be null here, unlike the getInstance() result the tests assert on, so
        // each popup is checked before it is removed. Both go before the base teardown.
        if (PopupGraveyardInformation* guide = PopupGraveyardInformation::Instance()) guide->RemovePopup();
        if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    static DBUserProperty& guideData() { return *DBHelper::GetGameData()->data; }
    // An empty handle counts as not shown, so a missing page fails the check that expects it to be
    // visible instead of crashing.
    static bool guideShown(const engine::Handle<engine::GameObject>& part) {
        return part.get() != nullptr && part->activeInHierarchy();
    }
    // The placeholder turns a missing label into a readable mismatch against "Next" or "OK".
    static std::string buttonText(const PopupGraveyardInformation& guide) {
        return guide.txtButtonOk.get() != nullptr ? guide.txtButtonOk->text() : std::string("<none>");
    }
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // carries on.
    void screenshot(const std::string& name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(PopupGraveyardInformationTest, TheButtonTurnsToTheSecondPageThenClosesTheGuide) {
    PopupGraveyardInformation* guide = PopupGraveyardInformation::getInstance();
    ASSERT_NE(guide, nullptr);
    guide->Show();
    run(0.1);
    EXPECT_TRUE(PopupGraveyardInformation::IsShowing());
    EXPECT_TRUE(guideShown(guide->graveyardGuide1));
    EXPECT_FALSE(guideShown(guide->graveyardGuide2));
    EXPECT_EQ(buttonText(*guide), "Next");
    EXPECT_EQ(guide->currentGuide, 1);

    ASSERT_TRUE(driver.click("btnOk"));
    run(0.1);
    EXPECT_FALSE(guideShown(guide->graveyardGuide1));
    EXPECT_TRUE(guideShown(guide->graveyardGuide2));
    EXPECT_EQ(buttonText(*guide), "OK");
    EXPECT_EQ(guide->currentGuide, 2);

    ASSERT_TRUE(driver.click("btnOk"));
    // A single frame is shorter than the 0.1 s hide delay, so the guide must still be up; the 0.15
    // s that follows carries it past the delay.
    engine.step(kFrame);
    EXPECT_TRUE(PopupGraveyardInformation::IsShowing()) << "the hide animation plays first";
    run(0.15);
    EXPECT_FALSE(PopupGraveyardInformation::IsShowing());

    // It opens on the first page again, and the back key closes it.
    guide->Show();
    run(0.1);
    EXPECT_TRUE(guideShown(guide->graveyardGuide1));
    EXPECT_EQ(buttonText(*guide), "Next");
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(PopupGraveyardInformation::IsShowing());
}

// Each row that expects no nudge breaks one condition and meets the others, so a failure points at
// a single rule. 200 and 199 souls sit on either side of the threshold.
TEST_F(PopupGraveyardInformationTest, ClosingNudgesIntoResearchHalfASecondLaterOnlyWithEnoughSoulsAndNoMask) {
    struct Case {
        const char* what;
        int64_t souls;
        bool researchUnlocked;
        bool mask;
        bool nudged;
    };
    const Case cases[] = {
        {"200 souls", 200, false, false, true},
        {"199 souls", 199, false, false, false},
        {"Research already unlocked", 500, true, false, false},
        {"a tutorial mask shows", 300, false, true, false},
    };
    PopupGraveyardInformation* guide = PopupGraveyardInformation::getInstance();
    ASSERT_NE(guide, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row unlocks Research through the nudge, so every row needs a fresh list before
        // its own setup.
        guideData().list_features_unlock.emplace();
        if (c.researchUnlocked) guideData().SetUnlockedFeature(GameFeature::Research);
        guideData().research_material = c.souls;
        PopupTutorialMask::m_IsShowing = c.mask;
        guide->Show();
        run(0.1);
        // Called directly with no frame between: the first call turns to page 2, the second starts
        // the hide.
        guide->OnClickOk();
        guide->OnClickOk();  // the second press
        // The nudge is due 0.1 + 0.5 = 0.6 s after the second press, so at 0.5 s the guide is
        // hidden and Research must not have changed yet.
        run(0.5);
        EXPECT_FALSE(PopupGraveyardInformation::IsShowing());
        EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research) && !c.researchUnlocked)
            << "too early";
        run(0.2);  // 0.7 s after the press
        // True for the first row, where the nudge unlocks it, and for the third, where the setup
        // did.
        EXPECT_EQ(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research),
                  c.nudged || c.researchUnlocked);
        PopupTutorialMask::m_IsShowing = false;
        // Lets anything the nudge started play out before the next row reuses the same guide.
        run(1.0);
    }
}

TEST_F(PopupGraveyardInformationTest, TheGraveyardPopupAndTheTutorialOpenTheGuideAndSeeItShowing) {
    PopupCastleGraveyard* graveyard = PopupCastleGraveyard::getInstance();
    ASSERT_NE(graveyard, nullptr);
    graveyard->Show();
    run(0.2);
    ASSERT_TRUE(driver.click("btnInformation"));
    run(0.2);
    ASSERT_TRUE(PopupGraveyardInformation::IsShowing());
    // The fallback is the opposite of the expected answer, here and after the hide, so a hook with
    // no handler fails both checks.
    EXPECT_TRUE(PopupCastleGraveyard::GuideShowing.callOr(false)) << "the popup's nudges wait for it";
    // Leaves the guide on page 2, so that the tutorial opening below has a page to reset.
    PopupGraveyardInformation::Instance()->OnClickOk();
    run(0.1);
    EXPECT_EQ(PopupGraveyardInformation::Instance()->currentGuide, 2);
    PopupGraveyardInformation::Instance()->Hide();
    run(0.2);
    EXPECT_FALSE(PopupCastleGraveyard::GuideShowing.callOr(true));

    TutorialScreenCalls::GraveyardGuideShows.callIfAny();
    run(0.1);
    EXPECT_TRUE(PopupGraveyardInformation::IsShowing());
    EXPECT_EQ(PopupGraveyardInformation::Instance()->currentGuide, 1) << "always the first page";
}

TEST_F(PopupGraveyardInformationTest, ScreenshotsShowBothPages) {
    PopupGraveyardInformation* guide = PopupGraveyardInformation::getInstance();
    ASSERT_NE(guide, nullptr);
    guide->Show();
    // Half a second lets the opening settle before the picture is taken. The test checks that the
    // files get written; it doesn't compare the images.
    run(0.5);
    screenshot("graveyard-guide-1.png");
    guide->OnClickOk();
    run(0.5);
    screenshot("graveyard-guide-2.png");
}

}  // namespace
