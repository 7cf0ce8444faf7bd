// Covers the pointing hand over the headless home screen: the padded fit and its settling on the target,
// the hand popup held back by open popups and sub-screens and hidden by any touch, its showing flag on a
// repeated show, and two hands each passing a press to their own target.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Screenshot.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/TutorialFixture.h"

namespace {

using HandTutorialTest = tutorialtest::TutorialFixture;

// Places pointing hands over targets on the home screen and checks where they stand, when they may
// show and where a press goes. A hand is given its target by ShowHand, together with the side
// whose arrow is switched on, and a press on it is passed to that target before the hand hides.
// The popup wraps such a hand and shows it only when the home screen has no popup, sub-screen or
// tutorial step open. Its showing flag is static, as is the flag of the tutorial mask, so a test
// that sets the mask's flag must clear it again.
TEST_F(HandTutorialTest, PaddingWidensTheHandAndItSettlesOnTheTarget) {
    engine::ui::Button* target = makeTarget("BtnPadded", {40.0f, 100.0f}, {100.0f, 40.0f});
    engine::ui::RectTransform& rect = engine::ui::ensureRect(target->gameObject());
    // The pivot moves to the top left corner, so the hand's position is that corner too and the
    // padding shows up as a shift.
    rect.setPivot({0.0f, 1.0f});
    HandTutorial* hand = HandTutorial::Create("Hand", targets, {10.0f, 10.0f});
    const engine::Vec3 at = target->transform().position();
    hand->ShowHand(&target->gameObject(), "top");
    const engine::ui::RectTransform& handRect = engine::ui::ensureRect(hand->gameObject());
    // Padding counts on both sides: 100 + 2 * 10 = 120 wide and 40 + 2 * 10 = 60 high.
    EXPECT_FLOAT_EQ(handRect.sizeDelta().x, 120.0f);
    EXPECT_FLOAT_EQ(handRect.sizeDelta().y, 60.0f);
    EXPECT_EQ(handRect.pivot(), (engine::Vec2{0.0f, 1.0f}));
    engine::Vec3 placed = hand->transform().position();
    // To surround the target evenly, the top left corner goes 10 to the left and 10 up.
    EXPECT_NEAR(placed.x, at.x - 10.0f, 1e-3);
    EXPECT_NEAR(placed.y, at.y + 10.0f, 1e-3);
    engine::GameObject* top = hand->gameObject().findDescendant("anim_top");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(hand->gameObject().findDescendant("anim_bottom")->activeSelf());

    run(0.04);  // past the 0.02 s settle
    // Once settled, the hand stands at the target's own position and the shift of 10 is gone.
    placed = hand->transform().position();
    EXPECT_NEAR(placed.x, at.x, 1e-3);
    EXPECT_NEAR(placed.y, at.y, 1e-3);
}

TEST_F(HandTutorialTest, ThePopupWaitsForAnIdleHomeAndAnyTouchHidesIt) {
    engine::ui::Button* target = makeTarget("BtnPointed", {0.0f, 100.0f});
    PopupHandTutorial* popup = PopupHandTutorial::getInstance();
    ASSERT_NE(popup, nullptr);
    // Both the object and the static flag must say so; either one alone does not count as showing.
    const auto shows = [&] { return popup->gameObject().activeSelf() && PopupHandTutorial::m_IsShowing; };

    // Each obstacle is removed before the next is set, so every refused Show has exactly one
    // cause.
    home->OnShowPopup();
    popup->Show(&target->gameObject(), "bottom");
    EXPECT_FALSE(shows()) << "a popup is open";
    home->OnHidePopup();
    home->m_CurHomeSubScreen = HomeSubScreen::Pet;
    popup->Show(&target->gameObject(), "bottom");
    EXPECT_FALSE(shows()) << "a sub-screen is open";
    home->m_CurHomeSubScreen = HomeSubScreen::None;
    // The flag is set by hand to stand for a running step, and must be cleared below or the later
    // calls would be refused as well.
    PopupTutorialMask::m_IsShowing = true;
    popup->Show(&target->gameObject(), "bottom");
    EXPECT_FALSE(shows()) << "a tutorial step is on screen";
    PopupTutorialMask::m_IsShowing = false;

    popup->Show(&target->gameObject(), "bottom");
    EXPECT_TRUE(shows());
    popup->Show(&target->gameObject(), "bottom");
    EXPECT_TRUE(shows()) << "shown again, it still reads showing";
    run(0.1);
    EXPECT_TRUE(shows());

    // The touch lands away from the target, which must hide the hand without counting as a click
    // on the button.
    driver.press({20.0f, 20.0f});
    EXPECT_FALSE(shows()) << "hidden in the frame of the touch";
    driver.release({20.0f, 20.0f});
    EXPECT_EQ(clicks["BtnPointed"], 0);
}

TEST_F(HandTutorialTest, EachHandPassesItsPressToItsOwnTarget) {
    engine::ui::Button* first = makeTarget("BtnFirst", {-120.0f, 100.0f});
    engine::ui::Button* second = makeTarget("BtnSecond", {120.0f, 100.0f});
    HandTutorial* a = HandTutorial::Create("HandA", targets);
    HandTutorial* b = HandTutorial::Create("HandB", targets);
    int32_t aDone = 0;
    a->onClickAction = [&] { ++aDone; };
    a->ShowHand(&first->gameObject(), "bottom");
    b->ShowHand(&second->gameObject(), "bottom");

    // Both hands are showing at this point, so a target shared between them would send this press
    // to the second button.
    a->ClickButtonAction();
    EXPECT_EQ(clicks["BtnFirst"], 1);
    EXPECT_EQ(clicks["BtnSecond"], 0);
    EXPECT_EQ(aDone, 1);
    EXPECT_FALSE(a->gameObject().activeSelf());
    b->ClickButtonAction();
    EXPECT_EQ(clicks["BtnFirst"], 1);
    EXPECT_EQ(clicks["BtnSecond"], 1);

    // A target destroyed meanwhile: the press only hides the hand.
    a->ShowHand(&first->gameObject(), "bottom");
    // The hand still refers to this button. The step after it lets a frame pass before the press,
    // so the press meets a target that is gone.
    engine::destroy(&first->gameObject());
    engine.step(kFrame);
    a->ClickButtonAction();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(clicks["BtnSecond"], 1);
}

}  // namespace

namespace {

using HandTutorialTest = tutorialtest::TutorialFixture;

// Shows both hands at once and compares the arrow's screen rectangle with that of its target. The
// popup points at the start button, and the upgrade screen's own hand at the first item of its
// list.
TEST_F(HandTutorialTest, TheHandsPointFromBelowAtTheStartButtonAndTheGoldUpgrade) {
    engine::GameObject* start = driver.find("BtnStart");
    ASSERT_NE(start, nullptr);
    PopupHandTutorial* popup = PopupHandTutorial::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(start, "bottom");
    MainUpgradeController* upgrade = home->mainUpgradeController.get();
    ASSERT_NE(upgrade, nullptr);
    upgrade->ShowHandTut(upgrade->listUpgradeItems.front().get());
    run(0.2);
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "tutorial-hands.png", 360, 640, error))
        << error;

    // A missing or inactive arrow counts as not below, so a hidden hand fails the check.
    const auto below = [](const engine::GameObject& hand, const engine::GameObject& target) {
        const engine::GameObject* arrow = hand.findDescendant("anim_bottom");
        if (arrow == nullptr || !arrow->activeInHierarchy()) return false;
        const engine::ui::Rect a = engine::ui::rectOf(*arrow)->screenRect();
        const engine::ui::Rect t = engine::ui::rectOf(target)->screenRect();
        // Here y grows upwards: the arrow's top edge may pass the target's bottom edge by at most
        // 1. With the target at y 100, an arrow at y 60 passes with height 41 and fails with 42.
        // The two must also overlap sideways; merely touching edges is not enough.
        return a.y + a.height <= t.y + 1.0f && a.x < t.x + t.width && t.x < a.x + a.width;
    };
    ASSERT_TRUE(popup->handTutorial);
    EXPECT_TRUE(below(popup->handTutorial->gameObject(), *start));
    HandTutorial* gold = upgrade->HandTut.get();
    ASSERT_NE(gold, nullptr);
    // The target is asserted before it is dereferenced below, and the arrow is measured against
    // whatever object the hand really points at.
    ASSERT_TRUE(gold->target());
    EXPECT_TRUE(below(gold->gameObject(), *gold->target()));
}

}  // namespace
