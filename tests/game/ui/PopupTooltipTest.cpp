// Covers the tooltip: its horizontal placement beside the target within the screen, the close on the next
// touch, the text and owned-effect panels, a target that goes away and the tooltip's life in one scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameUiFixture.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/home/SceneHome.h"
#include "game/ui/PopupTooltip.h"

namespace {

using engine::ui::ElementOptions;
using UI::Common::PopupTooltip;

// Checks the tooltip in two layers: first the placement arithmetic on plain numbers, then the live
// popup driven by simulated frames and input. The fixture holds a screen canvas on which targets
// are made, and the home scene, whose popup count must rise and fall with the tooltip. A typical
// case shows a panel for a target, runs a couple of frames so that it is placed, then reads its
// world position, its texts or the count. The popup is reached through getInstance(), and after a
// scene load the next call builds a new one.
TEST(TooltipPlacement, PanelsStayInsideTheScreen) {
    struct Case {
        const char* name;
        float x;
        float width;
        float scale;
        float screen;
        float margin;
        // The x the panel must end up at. The left limit is half the width plus 5, so 150 + 5 =
        // 155. The right limit is the screen less half the width and the margin: 1080 - 150 - 5 =
        // 925 with a margin of 5, and 910 with kRightMargin. An x between the limits comes back
        // unchanged.
        float placed;
    } cases[] = {
        {"left edge", 100.0f, 300.0f, 1.0f, 1080.0f, PopupTooltip::kRightMargin, 155.0f},
        {"right edge, text tooltip", 1000.0f, 300.0f, 1.0f, 1080.0f, PopupTooltip::kRightMargin, 910.0f},
        {"right edge, reward tooltip", 1000.0f, 300.0f, 1.0f, 1080.0f, 5.0f, 925.0f},
        {"fits", 540.0f, 300.0f, 1.0f, 1080.0f, PopupTooltip::kRightMargin, 540.0f},
        {"just inside on the left", 155.0f, 300.0f, 1.0f, 1080.0f, PopupTooltip::kRightMargin, 155.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TooltipPlacement::KeepInside(c.x, c.width, c.scale, c.screen, c.margin), c.placed)
            << c.name;
}

// The result is a distance to add, not a position. It is 0 while both edges lie within the limits,
// and an edge exactly on a limit counts as inside.
TEST(TooltipPlacement, PanelsMoveIntoTheBandBetweenTheBottomEdgeAndTheHeader) {
    struct Case {
        const char* name;
        float bottom, top, low, high;
        // A bottom at -30 with a low limit of 5 needs 5 + 30 = 35; a top at 1240 with a high limit
        // of 1140 needs -100. The oversized panel, 350 tall in a band of 195, goes by its top: 200
        // - 300 = -100, which leaves its bottom at -150.
        float shift;
    } cases[] = {
        {"inside", 100.0f, 240.0f, 5.0f, 1140.0f, 0.0f},
        {"below the bottom edge", -30.0f, 110.0f, 5.0f, 180.0f, 35.0f},
        {"into the header", 1100.0f, 1240.0f, 5.0f, 1140.0f, -100.0f},
        {"touching both limits", 5.0f, 1140.0f, 5.0f, 1140.0f, 0.0f},
        {"taller than the band keeps its top under the header", -50.0f, 300.0f, 5.0f, 200.0f, -100.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TooltipPlacement::ShiftIntoBand(c.bottom, c.top, c.low, c.high), c.shift) << c.name;
}

class PopupTooltipTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        home = SceneHome::getInstance();
        canvas = engine::ui::createCanvas("Screen");
    }
    // A target whose pivot is at this screen point (the screen canvas is at scale 1).
    engine::GameObject* target(const char* name, engine::Vec2 at) {
        return engine::ui::createElement(name, &canvas->gameObject(),
                                         ElementOptions::at({0.0f, 0.0f}, at, {60.0f, 60.0f}));
    }
    static float x(const engine::Handle<engine::GameObject>& object) {
        return object->transform().position().x;
    }

    SceneHome* home = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(PopupTooltipTest, TheTextPanelSitsBesideItsTargetInsideA1080PixelScreen) {
    engine::Screen::setSize(1080, 1920);
    auto* scaler = canvas->gameObject().getComponent<engine::ui::CanvasScaler>();
    scaler->setReferenceResolution({1080.0f, 1920.0f});
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    ASSERT_NE(tooltip, nullptr);
    // The tooltip has a canvas scaler of its own, so it needs the same reference size as the
    // target's canvas. With both equal to the screen, one unit is one pixel and the expected
    // positions can be written in pixels.
    tooltip->gameObject().getComponent<engine::ui::CanvasScaler>()->setReferenceResolution(
        {1080.0f, 1920.0f});

    struct Case {
        float targetX;
        float panelX;
    } cases[] = {{100.0f, 155.0f}, {1000.0f, 910.0f}, {540.0f, 540.0f}};
    for (const Case& c : cases) {
        engine::GameObject* item = target("Item", {c.targetX, 900.0f});
        tooltip->ShowInfo("Gold: spend it in the shop", item);
        driver.frames(2);
        EXPECT_FLOAT_EQ(tooltip->itemInfo->transform().lossyScale().x, 1.0f);
        // The centre object stays on the target even when the panel is pushed aside: for a target
        // at 100 the centre is at 100 and the panel at 155.
        EXPECT_NEAR(x(tooltip->objectCenter), c.targetX, 0.01f);
        EXPECT_NEAR(x(tooltip->itemInfo), c.panelX, 0.01f) << c.targetX;
        EXPECT_GT(tooltip->itemInfo->transform().position().y, 900.0f);  // above it, as laid out
        EXPECT_EQ(tooltip->txtInfo->text(), "Gold: spend it in the shop");
        engine::destroy(item);
    }
}

// On a 640 x 1280 screen (scale 1) the header's counters take the top 140 points.
TEST_F(PopupTooltipTest, TheOwnedEffectPanelIsOpaqueAndGoesBelowAnIconNearTheHeader) {
    engine::Screen::setSize(640, 1280);
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    HeroOwnedEffect effect;
    effect.level = 30;
    effect.stat = "ATK";
    effect.value = 0.1f;
    struct Case {
        int height;
        float targetY;
        // Whether the panel must sit over its target. At height 1280 the limit under the header is
        // 1280 - 140 = 1140, so an icon at 1060 leaves 80 points above it and the panel goes
        // below. At height 330 the limit is 190, and an icon at 160 leaves 30.
        bool above;
    } cases[] = {{1280, 640.0f, true},
                 {1280, 1060.0f, false},
                 {1280, 10.0f, true},
                 // Below an icon just under the header of a short screen: pushed up off the bottom edge.
                 {330, 160.0f, false}};
    for (const Case& c : cases) {
        // The height changes while the same popup lives, so placement has to follow the current
        // screen size, not one kept from an earlier show.
        engine::Screen::setSize(640, c.height);
        engine::GameObject* item = target("Effect", {320.0f, c.targetY});
        tooltip->ShowHeroOwnedEffect(item, effect, true, 0);
        driver.frames(2);
        // Corner 0 is at the panel's bottom and corner 1 at its top, so the checks read the real
        // edges wherever the pivot is.
        const auto corners = engine::ui::rectOf(*tooltip->owned_effect_info)->worldCorners();
        // When false, only the band limits are checked, because a panel pushed up off the bottom
        // edge may overlap its icon.
        if (c.above) {
            EXPECT_GT(corners[0].y, c.targetY) << c.targetY;
        }
        EXPECT_LE(corners[1].y, static_cast<float>(c.height) - 140.0f) << c.targetY;
        EXPECT_GE(corners[0].y, 5.0f - 0.01f) << c.targetY;
        EXPECT_EQ(tooltip->owned_effect_info->getComponent<engine::ui::Image>()->color().a, 1.0f);
        engine::destroy(item);
    }
}

TEST_F(PopupTooltipTest, TheNextTouchAnywhereClosesItOnce) {
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    tooltip->ShowInfo("Info", target("Item", {320.0f, 640.0f}));
    EXPECT_EQ(home->GetPopupCount(), 1);
    driver.frames(5);
    EXPECT_TRUE(tooltip->gameObject().activeSelf());

    driver.press({50.0f, 50.0f});
    // One frame after the press is enough: the close goes by the press and does not wait for the
    // release.
    driver.frames(1);
    EXPECT_FALSE(tooltip->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 0);
    driver.frames(3);
    // The release that ends the same touch must leave the count at 0, not count the popup down
    // again.
    driver.release({50.0f, 50.0f});
    driver.frames(1);
    EXPECT_EQ(home->GetPopupCount(), 0);

    // A later show counts again and replaces the content.
    tooltip->ShowInfo("Other", target("Other", {100.0f, 100.0f}));
    EXPECT_EQ(home->GetPopupCount(), 1);
    EXPECT_EQ(tooltip->txtInfo->text(), "Other");
}

// A window delivers a quick tap's press and release in one frame.
TEST_F(PopupTooltipTest, AQuickTapClosesItAndATapOnItsIconClosesItWithoutReopening) {
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    engine::ui::Button* icon = engine::ui::createButton(
        "Icon", &canvas->gameObject(), ElementOptions::at({0.0f, 0.0f}, {300.0f, 300.0f}, {80.0f, 80.0f}));
    // The icon's click shows the tooltip, so a tap on it while the tooltip is open could close it
    // and open it again at once. The taps below expect it to stay closed.
    icon->onClick().addListener([&] { tooltip->ShowInfo("Info", &icon->gameObject()); });
    const auto quickTap = [&](engine::Vec2 at) {
        // Both events are queued before the frame runs, so there is no frame at whose end the
        // pointer is still down.
        input.push(engine::InputEvent::pointerDown(at));
        input.push(engine::InputEvent::pointerUp(at));
        driver.frames(1);
    };
    const engine::Vec2 onIcon{340.0f, 340.0f};
    quickTap(onIcon);
    driver.frames(2);
    ASSERT_TRUE(tooltip->gameObject().activeSelf()) << "the tap that opens it leaves it open";
    quickTap({50.0f, 900.0f});
    driver.frames(2);
    EXPECT_FALSE(tooltip->gameObject().activeSelf()) << "a quick tap elsewhere";

    quickTap(onIcon);
    driver.frames(2);
    ASSERT_TRUE(tooltip->gameObject().activeSelf());
    driver.clickAt(onIcon);
    driver.frames(2);
    EXPECT_FALSE(tooltip->gameObject().activeSelf()) << "its icon again";
    EXPECT_EQ(home->GetPopupCount(), 0);
    driver.clickAt(onIcon);
    driver.frames(2);
    EXPECT_TRUE(tooltip->gameObject().activeSelf()) << "and once more";
    quickTap(onIcon);
    driver.frames(2);
    EXPECT_FALSE(tooltip->gameObject().activeSelf()) << "its icon again, tapped quickly";
    EXPECT_EQ(home->GetPopupCount(), 0);
}

TEST_F(PopupTooltipTest, OwnedEffectsShowTheirOwnPanel) {
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    engine::GameObject* item = target("Effect", {320.0f, 640.0f});
    // Shown first so that the owned-effect call has a panel to replace; only one of the two may be
    // visible afterwards.
    tooltip->ShowInfo("text", item);
    HeroOwnedEffect effect;
    effect.level = 30;
    effect.stat = "CritDmg";
    effect.value = 0.1f;
    tooltip->ShowHeroOwnedEffect(item, effect, false, 4);
    driver.frames(2);
    EXPECT_FALSE(tooltip->itemInfo->activeSelf());
    EXPECT_TRUE(tooltip->owned_effect_info->activeSelf());
    // The value is a fraction, 0.1 giving "10.0%", and the stat key is turned into a display name.
    EXPECT_EQ(tooltip->heroOwnedInfo->txtStat->text(), "Crit Damage + <color=lime>10.0%</color>");
    EXPECT_EQ(tooltip->heroOwnedInfo->txtLevelUnlock->text(), "LV 30");
    EXPECT_NEAR(x(tooltip->owned_effect_info), 320.0f, 0.01f);

    tooltip->ShowHeroOwnedEffectPromotion(item, true, ItemRarity::Rare, 3);
    // Read without running a frame: the show call fills in the texts itself, while positions are
    // read after frames.
    EXPECT_EQ(tooltip->heroOwnedInfo->txtStat->text(), "ATK + <color=lime>45.0%</color>");
    EXPECT_TRUE(tooltip->heroOwnedInfo->labelSpecialUnlock->activeSelf());
    EXPECT_FALSE(tooltip->heroOwnedInfo->labelLock->activeSelf());
}

TEST_F(PopupTooltipTest, APanelWhoseTargetIsGoneStaysWhereItWasLastPlaced) {
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    engine::GameObject* item = target("Item", {40.0f, 640.0f});
    tooltip->ShowInfo("Info", item);
    driver.frames(2);
    // The target at 40 is left of the limit, so the panel stands at 155 and not on its target.
    // This place has to survive the target.
    const float placed = x(tooltip->itemInfo);
    EXPECT_NEAR(placed, 155.0f, 0.01f);
    engine::destroy(item);
    driver.frames(3);
    EXPECT_FLOAT_EQ(x(tooltip->itemInfo), placed);
    // A null target is accepted as well, and the panel keeps the place it had.
    tooltip->ShowInfo("No target", nullptr);
    driver.frames(2);
    EXPECT_FLOAT_EQ(x(tooltip->itemInfo), placed);
}

TEST_F(PopupTooltipTest, ASceneLoadRemovesItAndTheNextCallBuildsItAgain) {
    engine.scenes().registerScene("Next", [] {});
    PopupTooltip* tooltip = PopupTooltip::getInstance();
    tooltip->ShowInfo("Info", target("Item", {320.0f, 640.0f}));
    // A raw pointer cannot tell that its object is gone; the handle turns false once the popup is
    // destroyed.
    const engine::Handle<PopupTooltip> before(tooltip);
    engine.scenes().loadSceneAsync("Next");
    engine.runUntil([&] { return !engine.scenes().loading(); }, 60);
    driver.frames(1);
    EXPECT_FALSE(before);
    PopupTooltip* again = PopupTooltip::getInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().name(), "PopupTooltip");
    // A rebuilt tooltip stays hidden until something is shown in it.
    EXPECT_FALSE(again->gameObject().activeSelf());
}

}  // namespace
