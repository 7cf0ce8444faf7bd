// Covers the power overlay: the one-in-100,000 threshold, the 0.25 s coalescing of bursts, the texts, colours
// and arrow of a gain and a loss, the hide timer restarted by a later change, and changes posted without
// notice folded into the next one shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Screenshot.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/hero/HeroTestSupport.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/hero/PopupPowerDelicate.h"

namespace {

// Each test drives the popup through the notification center: post() sends a change, step()
// advances the clock frame by frame, and the assertions read the widgets and old_power. old_power
// is the power last shown, and a shown change is measured from it, so the tests that post a change
// set it first to fix their baseline.
class PopupPowerDelicateTest : public herotest::HeroTest {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        HeroTest::SetUp();
        HeroUiTemplates::Register(engine.resources());
        popup = PopupPowerDelicate::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show();
        step(kFrame);
    }

    void step(double seconds) {
        // The 1e-9 margin absorbs rounding in the running sum: step(0.1) runs frames at t = 0,
        // 0.02, 0.04, 0.06 and 0.08, with no sixth when the sum lands just under 0.1.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }
    void post(double oldPower, double power, std::optional<bool> noti = std::nullopt) {
        IngameNotificationCenter::Values data{{"power", power}, {"old_power", oldPower}};
        // With no value the key is left out altogether, which still shows the change; only an
        // explicit false holds it back.
        if (noti) data.emplace("noti", *noti);
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, &data);
    }
    bool panelShown() const { return popup->powerPanel->activeSelf(); }
    std::string power() const { return popup->txtPowerNew->text(); }
    std::string change() const { return popup->txtPowerChange->text(); }

    PopupPowerDelicate* popup = nullptr;
};

TEST_F(PopupPowerDelicateTest, AChangeBelowOnePartIn100000ShowsNothing) {
    // One part in 100,000 of 10000 is 0.1, so a change of 0.05 falls under the threshold. The
    // baseline must stay put too, or a run of tiny changes would add up unseen.
    popup->old_power = 10000;
    post(10000, 10000.05);
    step(0.5);
    EXPECT_FALSE(panelShown());
    EXPECT_DOUBLE_EQ(popup->old_power, 10000);
}

TEST_F(PopupPowerDelicateTest, ABurstShowsOnceAQuarterSecondAfterItsLastChangeWithTheTotal) {
    popup->old_power = 5000;
    post(5000, 5100);
    step(0.1);
    post(5100, 5300);
    step(0.1);
    post(5300, 5600);
    // The changes came at 0, 0.1 and 0.2 s and the clock now reaches 0.4 s. A wait counted from
    // the first would have ended at 0.25 s; counted from the last it ends at 0.45 s.
    step(0.2);
    EXPECT_FALSE(panelShown());
    EXPECT_DOUBLE_EQ(popup->old_power, 5000);
    step(0.1);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(power(), "5600");
    // 5600 less the baseline of 5000, not the 300 of the last change alone.
    EXPECT_EQ(change(), "600");
    EXPECT_EQ(popup->txtPowerChange->color(), engine::Color::fromRgba8(90, 230, 90));
    EXPECT_FLOAT_EQ(popup->imgArrow->transform().localRotationZ(), -90.0f);
    EXPECT_DOUBLE_EQ(popup->old_power, 5600);
    step(1.0);  // the panel slid up into place
    EXPECT_NEAR(popup->powerPanel->transform().localPosition().y, 0.0f, 1e-3);
    step(0.6);
    EXPECT_FALSE(panelShown());
}

TEST_F(PopupPowerDelicateTest, ALossShowsTheShortFormARedChangeAndTheArrowTurnedDown) {
    popup->old_power = 12345;
    post(12345, 12000);
    step(0.3);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(power(), "12.0A");
    // 12345 - 12000 without a minus sign, so the colour and the arrow alone tell a loss from a
    // gain.
    EXPECT_EQ(change(), "345");
    EXPECT_EQ(popup->txtPowerChange->color(), engine::Color::fromRgba8(240, 70, 70));
    EXPECT_FLOAT_EQ(popup->imgArrow->transform().localRotationZ(), 90.0f);
    {
        const std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / "power-overlay-loss.png";
        std::string error;
        ASSERT_TRUE(
            engine::writeScreenshot(engine, path, engine::Screen::width(), engine::Screen::height(), error))
            << error;
    }
}

TEST_F(PopupPowerDelicateTest, AChangeWhileShownRestartsTheHideTimer) {
    popup->old_power = 1000;
    post(1000, 1100);
    step(0.3);  // shown at 0.25
    ASSERT_TRUE(panelShown());
    step(1.0);
    post(1100, 1200);  // shown again 0.25 s later, hiding 1.5 s after that
    step(0.5);
    EXPECT_EQ(power(), "1200");
    // The first showing moved the baseline to 1100, so the change is 100 and not 200.
    EXPECT_EQ(change(), "100");
    step(1.0);  // past the first hide time
    EXPECT_TRUE(panelShown());
    // The second change came at 1.3 s, was shown at 1.55 s and hides at 3.05 s; the two checks
    // fall at 2.8 s and 3.2 s, on either side of it.
    step(0.4);
    EXPECT_FALSE(panelShown());
}

TEST_F(PopupPowerDelicateTest, AChangeWithoutNoticeIsFoldedIntoTheNextOneShown) {
    popup->old_power = 5000;
    post(5000, 5200, false);
    step(0.5);
    EXPECT_FALSE(panelShown());
    EXPECT_DOUBLE_EQ(popup->old_power, 5000);
    // The data's own old_power would give 100. The expected 300 is 5300 - 5000, because the quiet
    // change left the baseline alone.
    post(5200, 5300, true);
    step(0.3);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(power(), "5300");
    EXPECT_EQ(change(), "300");
}

TEST_F(PopupPowerDelicateTest, TheOverlayIsNotCountedAsAnOpenPopup) {
    // This is the popup's own object, shown in SetUp; panelShown() reads powerPanel, a separate
    // object that changes switch on and off.
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsCounted());
}

}  // namespace
