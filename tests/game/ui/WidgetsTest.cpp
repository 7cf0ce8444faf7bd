// Covers the widget kit: show animations, progress bars, the hold button, the docking handle and the
// snapping carousel.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameSetting.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/CountDownProgress.h"
#include "game/ui/DragableUI.h"
#include "game/ui/DynamicScrollView.h"
#include "game/ui/EXPBar.h"
#include "game/ui/FillBar.h"
#include "game/ui/HoldClickableButton.h"

namespace {

using engine::ui::ElementOptions;

// Gives each test a fresh canvas and puts widgets at its centre, so a local position of 0 is the
// resting place. The tests then set a widget's fields, start it and run frames to read the state
// part way and at the end.
class WidgetsTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = engine::ui::createCanvas("Canvas");
    }
    engine::GameObject* element(const char* name, engine::Vec2 size) {
        return engine::ui::createElement(name, &canvas->gameObject(),
                                         ElementOptions::at({0.5f, 0.5f}, {}, size));
    }
    // An AnimShowUI set up as a template would: fields first, then the creation step.
    AnimShowUI* animated(AnimShowUI::AnimType type, engine::Vec2 size) {
        engine::GameObject* panel = element("Panel", size);
        // Activating the panel is what starts the show. It is left inactive so that the type is
        // set and InitData has run before a test switches it on.
        panel->setActive(false);
        auto* anim = panel->addComponent<AnimShowUI>();
        anim->m_AnimType = type;
        anim->InitData();
        return anim;
    }
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, MoveLeftPanelEntersFromTheRightAndSettles) {
    AnimShowUI* anim = animated(AnimShowUI::AnimType::MoveLeft, {400.0f, 200.0f});
    anim->gameObject().setActive(true);
    // The start offset is applied during activation, before any frame: the 400 wide panel begins
    // 480 to the right of its place.
    EXPECT_FLOAT_EQ(anim->gameObject().transform().localPosition().x, 480.0f);
    run(0.2);
    const float mid = anim->gameObject().transform().localPosition().x;
    EXPECT_LT(mid, 480.0f);
    run(0.3);
    EXPECT_NEAR(anim->gameObject().transform().localPosition().x, 0.0f, 0.01f);
}

TEST_F(WidgetsTest, ShowsWaitForTheSettingAndThePauseAndANewShowStopsTheLast) {
    AnimShowUI* anim = animated(AnimShowUI::AnimType::Scale, {100.0f, 100.0f});
    // With the setting off, activation leaves the panel at full scale instead of starting from 0.
    // The setting is turned on again below because the later steps need animations.
    GameSetting::getInstance()->SaveSetting_AnimUI(false);
    anim->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(anim->gameObject().transform().localScale().x, 1.0f);  // appears at once
    GameSetting::getInstance()->SaveSetting_AnimUI(true);

    engine::Time::setTimeScale(0.0f);
    // The argument decides whether a show may start while the game is paused. With false nothing
    // happens and the scale stays 1; with true the scale drops to 0 at once and the show plays
    // although the time scale is 0.
    anim->StartAnim(false);
    EXPECT_FLOAT_EQ(anim->gameObject().transform().localScale().x, 1.0f);
    anim->StartAnim(true);
    EXPECT_FLOAT_EQ(anim->gameObject().transform().localScale().x, 0.0f);
    run(0.2);
    anim->AnimHide();  // stops the show: the hide alone drives the scale now
    // The interrupted show would have driven the scale back up to 1 in this time, so ending at 0
    // proves that it was stopped.
    run(0.5);
    EXPECT_NEAR(anim->gameObject().transform().localScale().x, 0.0f, 0.001f);
    anim->StartAnim(true);
    run(0.5);
    EXPECT_NEAR(anim->gameObject().transform().localScale().x, 1.0f, 0.001f);
    // The show brings x up to 1 but leaves z at 0.
    EXPECT_FLOAT_EQ(anim->gameObject().transform().localScale().z, 0.0f);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(WidgetsTest, FadingPanelCannotBeTappedUntilItsFadeCompletes) {
    engine::GameObject* panel = element("Faded", {100.0f, 100.0f});
    panel->setActive(false);
    // The fade works through the CanvasGroup on the same object, so the group is added before
    // InitData runs.
    auto* group = panel->addComponent<engine::ui::CanvasGroup>();
    auto* anim = panel->addComponent<AnimShowUI>();
    anim->m_AnimType = AnimShowUI::AnimType::Fade;
    anim->InitData();
    panel->setActive(true);
    engine.runFrames(2);
    // While the panel fades in, its group lets taps pass through. Blocking comes back once the
    // fade is complete, together with full opacity.
    EXPECT_FALSE(group->blocksRaycasts());
    run(0.4);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(WidgetsTest, CountdownsChargeCountDownAndSurviveATotalOfZero) {
    auto* bar = element("Bar", {100.0f, 20.0f})->addComponent<CountDownProgress>();
    std::vector<float> remaining;
    int finished = 0;
    bar->OnCounting = [&](float left) { remaining.push_back(left); };
    bar->OnCountDownFinish = [&] { ++finished; };
    engine.runFrames(1);
    bar->StartCountDown(5.0f, 0.0f);
    // Had this call replaced the running count, the first value reported would be near 1 and not
    // near 5.
    bar->StartCountDown(1.0f, 0.0f);  // ignored while counting
    run(5.5);
    EXPECT_FALSE(bar->COUNTING);
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(remaining.empty());
    EXPECT_NEAR(remaining.front(), 5.0f, 0.05f);
    // The last report is exactly 0, so a listener that shows the remaining time does not stop on a
    // small remainder.
    EXPECT_FLOAT_EQ(remaining.back(), 0.0f);

    bar->INCREASE = false;
    finished = 0;
    // The second argument is a fraction of the total: 10 s at 0.5 starts the count at 5 s, which
    // the 5.5 s run below covers.
    bar->StartCountDown(10.0f, 0.5f);
    EXPECT_FLOAT_EQ(bar->currentTimeCount, 5.0f);
    run(5.5);
    EXPECT_EQ(finished, 1);

    finished = 0;
    bar->INCREASE = true;
    // A total of 0 must not divide by zero or count for ever: it finishes once within two frames
    // and leaves the bar usable.
    bar->StartCountDown(0.0f, 0.0f);
    engine.runFrames(2);
    EXPECT_FALSE(bar->COUNTING);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(bar->CAN_USE);
}

TEST_F(WidgetsTest, ExpBarCyclesWhenFullAndFlashesBelowFull) {
    engine::GameObject* object = element("Exp", {200.0f, 20.0f});
    // Kept inactive until its images are assigned, so the bar finds them when it starts.
    object->setActive(false);
    auto* bar = object->addComponent<EXPBar>();
    bar->m_ImgMainProgress = object->addComponent<engine::ui::Image>();
    engine::ui::Image* completed = engine::ui::createImage("Completed", object, ElementOptions::stretch());
    engine::ui::Image* blink = engine::ui::createImage("Blink", object, ElementOptions::stretch());
    bar->m_ImgCompletedProgress = completed;
    bar->m_ImgBlink = blink;
    object->setActive(true);
    // Values above 1 are clamped. A full bar shows the completed image and cycles its colour; the
    // drop to 0.4 below ends both and makes the blink image flash.
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar->m_Value, 1.0f);
    EXPECT_TRUE(completed->gameObject().activeSelf());
    EXPECT_TRUE(bar->IsColorCycling());
    bar->SetValue(0.4f);
    EXPECT_FALSE(completed->gameObject().activeSelf());
    EXPECT_FALSE(bar->IsColorCycling());
    engine.runFrames(3);
    EXPECT_GT(blink->color().a, 0.0f);  // flashing
}

TEST_F(WidgetsTest, FillBarShowsCurrentOverMax) {
    engine::GameObject* object = element("Fill", {200.0f, 20.0f});
    auto* fill = object->addComponent<FillBar>();
    auto* slider = object->addComponent<engine::ui::Slider>();
    engine::ui::Text* label = engine::ui::createText("Label", object, "");
    fill->slider = slider;
    fill->displayText = label;
    fill->SetValue(3, 10);
    EXPECT_EQ(label->text(), "3/10");
    EXPECT_NEAR(slider->value(), 0.3f, 1e-6f);
    // A maximum of 0 gives a full slider instead of a division by zero, while the text still shows
    // the numbers as they were passed. The overload with its own text keeps the same rule.
    fill->SetValue(5, 0);
    EXPECT_EQ(label->text(), "5/0");
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    fill->SetValue(2.0f, 0.0f, "x");
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(WidgetsTest, HoldButtonClicksOnATapAndTicksWhileHeld) {
    engine::ui::Button* button = engine::ui::createButton("Hold", &canvas->gameObject(),
                                                          ElementOptions::at({0.5f, 0.5f}, {}, {200, 100}));
    auto* hold = button->gameObject().addComponent<HoldClickableButton>();
    hold->holdDuration = 0.5f;
    hold->holdClickDelayDuration = 0.2f;
    int clicks = 0;
    int ticks = 0;
    hold->OnClicked.addListener([&] { ++clicks; });
    hold->OnHoldClicked.addListener([&] { ++ticks; });
    const engine::Vec2 centre = *driver.centerOf(button->gameObject());
    // A short tap ends before the 0.5 s hold begins, so it counts as a click and makes no tick.
    driver.clickAt(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ticks, 0);

    driver.press(centre);
    // After the 0.5 s start, 0.65 s remain, which holds about three ticks at 0.2 s each. The range
    // of 2 to 4 below allows for frame timing.
    run(1.15);  // 0.5 s to start, then a tick every 0.2 s
    driver.release(centre);
    engine.runFrames(1);
    // The long press counts as a click too, so the total rises from 1 to 2.
    EXPECT_EQ(clicks, 2);
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 4);
}

TEST_F(WidgetsTest, HandleLetGoAtTheCentreDocksToTheTop) {
    engine::GameObject* area = element("Area", {400.0f, 400.0f});
    engine::GameObject* knob =
        engine::ui::createElement("Knob", area, ElementOptions::at({0.5f, 0.5f}, {}, {40.0f, 40.0f}));
    auto* handle = knob->addComponent<DragableUI>();
    // From the centre all four edges are equally far, and the top wins. The area reaches 200 from
    // its centre and the knob 20 from its own, so the knob stops at 200 - 20 = 180.
    handle->UpdatePosition(false);
    run(0.3);
    EXPECT_NEAR(engine::ui::ensureRect(*knob).anchoredPosition().y, 180.0f, 0.01f);
    EXPECT_NEAR(engine::ui::ensureRect(*knob).anchoredPosition().x, 0.0f, 0.01f);
    // This point lies past the limit on both axes. The left edge is nearest, so x docks at -180,
    // and y is pulled back from 190 to 180.
    engine::ui::ensureRect(*knob).setAnchoredPosition({-195.0f, 190.0f});
    handle->UpdatePosition(false);
    run(0.3);
    EXPECT_NEAR(engine::ui::ensureRect(*knob).anchoredPosition().x, -180.0f, 0.01f);
    EXPECT_NEAR(engine::ui::ensureRect(*knob).anchoredPosition().y, 180.0f, 0.01f);  // kept inside
}

TEST_F(WidgetsTest, CarouselSnapsToItsItemsAndSurvivesOneOrNone) {
    engine::ui::ScrollViewOptions options;
    options.horizontal = true;
    options.vertical = false;
    // Room for four items of 300 each, placed side by side by the loop below.
    options.contentSize = {1200.0f, 200.0f};
    engine::ui::ScrollRect* view = engine::ui::createScrollView(
        "Carousel", &canvas->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {400.0f, 200.0f}), options);
    auto* carousel = view->gameObject().addComponent<DynamicScrollView>();
    carousel->scrollRect = view;
    carousel->content = view->content();
    std::vector<int32_t> ends;
    carousel->m_OnEndScroll = [&](int32_t item) { ends.push_back(item); };
    carousel->ScrollToItem(0);  // no items: the left end, no division by zero
    run(0.6);
    for (int i = 0; i < 4; ++i)
        carousel->listItem.emplace_back(&engine::ui::ensureRect(
            *engine::ui::createElement("Item", &view->content()->gameObject(),
                                       ElementOptions::at({0, 1}, {300.0f * i, 0}, {300, 200}))));
    carousel->ScrollToItem(2);
    run(0.6);
    // Positions are spread evenly from 0 to 1 over the items, so index 2 of 4 lies at 2 / (4 - 1).
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 2.0f / 3.0f, 0.01f);
    // With a single item the same formula would divide by zero; the carousel must go to the left
    // end instead.
    carousel->listItem.resize(1);
    carousel->ScrollToItem(0);
    run(0.6);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.0f, 0.01f);
    // The end callback gets the item's index plus one: the scrolls to 0, 2 and 0 report 1, 3 and
    // 1. The scroll with no items reports its end as well.
    EXPECT_EQ(ends, (std::vector<int32_t>{1, 3, 1}));
    EXPECT_TRUE(carousel->dynamicMode);
}

}  // namespace
