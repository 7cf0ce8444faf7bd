// Covers the canvas scaling rule: the screen's shape picks the long, medium or square rule, the rules can be
// changed per canvas, and the match values convert both ways.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/MyCanvasScaler.h"

namespace {

using engine::ui::CanvasScaler;
using MatchType = MyCanvasScaler::MatchType;

// Checks which match value MyCanvasScaler puts on the CanvasScaler beside it, and the ratio it
// measured to choose it. canvasOn sets the screen size, builds the canvas and activates it; the
// tests read the result at once, without running a frame. The fixture's scaler field belongs to
// the latest canvas made that way. The last test needs no canvas, since the two conversions are
// static.
class MyCanvasScalerTest : public engine::ui::testing::UiTest {
protected:
    // A canvas object as a template builds it: the scaler first, then this component.
    MyCanvasScaler* canvasOn(int32_t width, int32_t height, MatchType medium = MatchType::Height) {
        engine::Screen::setSize(width, height);
        engine::GameObject* object = engine::GameObject::create("Canvas");
        // Kept inactive while it is built, so the scaler and m_MT_Medium are in place when the
        // rule is applied. On an active object that would happen as soon as the component is
        // added.
        object->setActive(false);
        scaler = object->addComponent<CanvasScaler>();
        auto* rule = object->addComponent<MyCanvasScaler>();
        rule->m_MT_Medium = medium;
        object->setActive(true);
        return rule;
    }
    CanvasScaler* scaler = nullptr;
};

TEST_F(MyCanvasScalerTest, ScreenShapePicksTheRule) {
    struct Case {
        int32_t width, height;
        float ratio;
        MatchType chosen;
        float match;
    } cases[] = {
        {720, 1440, 0.5f, MatchType::Width, 0.0f},       // long: at most 640/1280
        {1080, 1920, 0.5625f, MatchType::Height, 1.0f},  // medium
        {1536, 2048, 0.75f, MatchType::Height, 1.0f},    // square
        {1170, 2532, 1170.0f / 2532.0f, MatchType::Width, 0.0f},
        {650, 1000, 0.65f, MatchType::Height, 1.0f},  // 0.65 itself is square
    };
    // The ratio is width over height: 720/1440 = 0.5 just meets the long limit of 640/1280, 0.5625
    // falls between it and 0.65, and 0.75 is past both.
    for (const Case& c : cases) {
        MyCanvasScaler* rule = canvasOn(c.width, c.height);
        EXPECT_FLOAT_EQ(rule->ratio, c.ratio) << c.width << "x" << c.height;
        EXPECT_EQ(rule->m_MatchType, c.chosen) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        EXPECT_EQ(scaler->referenceResolution(), MyCanvasScaler::DESIGN_SIZE);
    }
}

TEST_F(MyCanvasScalerTest, ACanvasMayChangeItsRule) {
    // 0.5625 is a medium shape, so the changed medium rule is the one that applies, and Middle
    // gives 0.5.
    MyCanvasScaler* rule = canvasOn(1080, 1920, MatchType::Middle);
    EXPECT_EQ(rule->m_MatchType, MatchType::Middle);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.5f);
}

TEST_F(MyCanvasScalerTest, NoScreenWidthOrNoScalerLeavesItAlone) {
    engine::Screen::setSize(0, 1280);
    engine::GameObject* object = engine::GameObject::create("Canvas");
    object->setActive(false);
    auto* unscaled = object->addComponent<CanvasScaler>();
    // 0.3 is none of the values the rules write (0, 0.5 or 1), so a write to the scaler would
    // show.
    unscaled->setMatchWidthOrHeight(0.3f);
    auto* rule = object->addComponent<MyCanvasScaler>();
    object->setActive(true);
    EXPECT_FLOAT_EQ(rule->ratio, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->matchWidthOrHeight(), 0.3f);

    engine::Screen::setSize(1080, 1920);
    auto* bare = engine::GameObject::create("Bare")->addComponent<MyCanvasScaler>();
    EXPECT_FLOAT_EQ(bare->ratio, 0.5625f);  // measured, but there is no scaler to set
    // No rule was applied, so the field still holds its starting value.
    EXPECT_EQ(bare->m_MatchType, MatchType::Width);
}

TEST(MyCanvasScalerMatchTest, MatchValuesConvertBothWays) {
    EXPECT_EQ(MyCanvasScaler::GetMatchTypeValue(MatchType::Width), 0.0f);
    EXPECT_EQ(MyCanvasScaler::GetMatchTypeValue(MatchType::Middle), 0.5f);
    EXPECT_EQ(MyCanvasScaler::GetMatchTypeValue(MatchType::Height), 1.0f);
    EXPECT_EQ(MyCanvasScaler::GetMatchType(0.0f), MatchType::Width);
    EXPECT_EQ(MyCanvasScaler::GetMatchType(1.0f), MatchType::Height);
    EXPECT_EQ(MyCanvasScaler::GetMatchType(0.5f), MatchType::Middle);
    // Only the two ends map to Width and Height. 0.2 becomes Middle, which converts back to 0.5,
    // so values in between don't survive the round trip.
    EXPECT_EQ(MyCanvasScaler::GetMatchType(0.2f), MatchType::Middle);
}

}  // namespace
