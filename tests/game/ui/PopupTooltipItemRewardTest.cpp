// Covers the reward tooltip: widgets reused between shows, the items' flags, the placement beside the
// target or at a point, and its own close control.
#include <gtest/gtest.h>

#include <string>

#include "GameUiFixture.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiBuilder.h"
#include "game/home/SceneHome.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"

namespace {

using engine::ui::ElementOptions;

// Shows offers of different sizes in one reward tooltip and checks its pooled widgets, its
// position and how it closes. offer() builds the content, target() places an element for the panel
// to stand beside, and ShowInfo() or ShowReturnList() fills the tooltip. The widgets can be read
// right after the call, but the placement tests run a few frames before they read a position.
// SetUp makes the canvas that the targets need as their parent, and the scene object whose popup
// count the closing test reads.
class PopupTooltipItemRewardTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        home = SceneHome::getInstance();
        canvas = engine::ui::createCanvas("Screen");
        tooltip = PopupTooltipItemReward::getInstance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(tooltip, nullptr);
    }
    engine::GameObject* target(engine::Vec2 at) {
        // The anchor is the lower left corner, so the given point is counted from there.
        return engine::ui::createElement("Offer", &canvas->gameObject(),
                                         ElementOptions::at({0.0f, 0.0f}, at, {60.0f, 60.0f}));
    }
    static OfferData offer(int items) {
        OfferData made;
        // Each step adds one kind to those before it: offer(3) holds gold, ruby and bp_token.
        // Above 5 nothing more is added.
        if (items > 0) made.gold = 100;
        if (items > 1) made.ruby = 20;
        if (items > 2) made.bp_token = 3;
        if (items > 3) made.challenge_token = 4;
        if (items > 4) made.daily_quest_token = 5;
        return made;
    }
    int activeWidgets() const {
        int active = 0;
        // The list can hold more widgets than are shown, so the active ones are counted and empty
        // handles are passed over.
        for (const auto& widget : tooltip->m_ListItemReward)
            active += widget && widget->gameObject().activeSelf();
        return active;
    }
    float panelX() const { return tooltip->itemInfo->transform().position().x; }

    SceneHome* home = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    PopupTooltipItemReward* tooltip = nullptr;
};

TEST_F(PopupTooltipItemRewardTest, ASmallerOfferReusesTheWidgetsOfALargerOne) {
    engine::GameObject* item = target({320.0f, 600.0f});
    tooltip->ShowInfo(offer(5), item);
    ASSERT_EQ(tooltip->m_ListItemReward.size(), 5u);
    EXPECT_EQ(activeWidgets(), 5);
    ItemReward* first = tooltip->m_ListItemReward[0].get();

    tooltip->ShowInfo(offer(3), item);
    // The list keeps its five widgets. The two not needed are switched off and the first three are
    // filled again, which the unchanged pointer and the new types confirm.
    EXPECT_EQ(tooltip->m_ListItemReward.size(), 5u);
    EXPECT_EQ(activeWidgets(), 3);
    EXPECT_EQ(tooltip->m_ListItemReward[0].get(), first);
    EXPECT_EQ(tooltip->m_ListItemReward[0]->data.type, RewardType::gold);
    EXPECT_EQ(tooltip->m_ListItemReward[2]->data.type, RewardType::bp_token);
    EXPECT_FALSE(tooltip->m_ListItemReward[1]->data.hide_count);

    tooltip->ShowInfo(OfferData{}, item);  // nothing to show: an empty panel
    EXPECT_EQ(activeWidgets(), 0);
}

TEST_F(PopupTooltipItemRewardTest, SkinsCarryTheOffersRandomFlagAndHiddenCounts) {
    OfferData skins;
    skins.skins.set("Knight_gold", 1);
    skins.EnableRandom = true;
    // Skins carry the offer's EnableRandom, and the counts come out hidden, unlike those of
    // ShowInfo above. No target is given, as no position is checked here.
    tooltip->ShowReturnList(skins, true, nullptr);
    ASSERT_EQ(activeWidgets(), 1);
    EXPECT_EQ(tooltip->m_ListItemReward[0]->data.type, RewardType::skin);
    EXPECT_TRUE(tooltip->m_ListItemReward[0]->data.random_item);
    EXPECT_TRUE(tooltip->m_ListItemReward[0]->data.hide_count);
}

TEST_F(PopupTooltipItemRewardTest, ThePanelStaysFiveUnitsInsideTheRightEdge) {
    tooltip->ShowInfo(offer(1), target({600.0f, 500.0f}));
    driver.frames(3);
    const auto* rect = engine::ui::rectOf(*tooltip->itemInfo);
    const float width = rect->size().x;
    // Centred on 600, a panel wider than 70 would pass 635, so its centre moves to 635 minus half
    // its width: 535 for a width of 200. The next check works out the edge without the helper.
    EXPECT_NEAR(panelX(), TooltipPlacement::KeepInside(600.0f, width, 1.0f, 640.0f, 5.0f), 0.01f);
    EXPECT_NEAR(panelX() + width / 2.0f, 635.0f, 0.01f);  // the 5-unit margin, at scale 1
}

TEST_F(PopupTooltipItemRewardTest, ThePanelStaysInsideTheTopAndBottomEdges) {
    engine::Screen::setSize(640, 1280);
    // The targets are close to the top edge, in the middle and close to the bottom edge. The upper
    // corner is held to 1275 at most and the lower one to 5 at least.
    for (const float y : {1270.0f, 640.0f, 5.0f}) {
        engine::GameObject* item = target({320.0f, y});
        tooltip->ShowInfo(offer(2), item);
        driver.frames(3);
        const auto corners = engine::ui::rectOf(*tooltip->itemInfo)->worldCorners();
        EXPECT_LE(corners[1].y, 1280.0f - 5.0f + 0.01f) << y;
        EXPECT_GE(corners[0].y, 5.0f - 0.01f) << y;
        // The middle target leaves room on both sides, so just there the panel's normal place
        // above it can be checked.
        if (y == 640.0f) {
            EXPECT_GT(corners[0].y, y) << "above its target, as laid out";
        }
        engine::destroy(item);
    }
}

TEST_F(PopupTooltipItemRewardTest, AShowAtAPointIsNotPulledBackToAnEarlierTarget) {
    tooltip->ShowInfo(offer(1), target({100.0f, 300.0f}));
    driver.frames(2);
    tooltip->ShowInfo(offer(1), engine::Vec2{320.0f, 900.0f});
    // These frames give any leftover tie to the first target the time to pull the panel back to
    // 100, 300.
    driver.frames(3);
    EXPECT_NEAR(tooltip->objectCenter->transform().position().x, 320.0f, 0.01f);
    EXPECT_NEAR(tooltip->objectCenter->transform().position().y, 900.0f, 0.01f);
    EXPECT_NEAR(panelX(), 320.0f, 0.01f);
}

TEST_F(PopupTooltipItemRewardTest, OnlyItsCloseControlClosesIt) {
    tooltip->ShowInfo(offer(2), target({320.0f, 300.0f}));
    EXPECT_EQ(home->GetPopupCount(), 1);
    driver.frames(3);
    driver.press({320.0f, 640.0f});
    driver.frames(2);
    EXPECT_TRUE(tooltip->gameObject().activeSelf());  // a held touch alone does not close it
    // Press and release share one point, which makes them a tap.
    driver.release({320.0f, 640.0f});                 // the tap lands on the close control around the panel
    driver.frames(2);
    EXPECT_FALSE(tooltip->gameObject().activeSelf());
    // Closing through the control must also give back the count that the show had added.
    EXPECT_EQ(home->GetPopupCount(), 0);
}

}  // namespace
