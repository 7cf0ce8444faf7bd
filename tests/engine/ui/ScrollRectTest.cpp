// Scroll views: a drag moves the content, a fling coasts and slows down, elastic content springs back,
// clamped content never leaves its bounds, the normalised position reads and sets the view, and gliding
// brings an item into focus; a view scaled to nothing moves nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

class ScrollRectTest : public testing::UiTest {
protected:
    // A 400 x 600 vertical list at the screen's lower-left corner with `rows` rows of 100 units.
    ScrollRect* list(int rows, const char* name = "List") {
        ScrollViewOptions options;
        ScrollRect* view = createScrollView(name, &canvas()->gameObject(),
                                            ElementOptions::at({0, 0}, {0, 0}, {400, 600}), options);
        GameObject* content = &view->content()->gameObject();
        auto* column = content->addComponent<VerticalLayoutGroup>();
        column->setChildControlWidth(true);
        column->setChildForceExpandHeight(false);
        content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < rows; ++i)
            createButton("Row" + std::to_string(i), content,
                         ElementOptions::at({0.5f, 0.5f}, {}, {400, 100}));
        engine.step(1.0 / 60.0);
        return view;
    }
    float contentY(ScrollRect* view) { return view->content()->anchoredPosition().y; }
};

TEST_F(ScrollRectTest, DragAcrossTheViewMovesItsContent) {
    ScrollRect* view = list(20);
    int clicks = 0;
    Button* row = driver.find<Button>("Row2");
    ASSERT_NE(row, nullptr);
    row->onClick().addListener([&] { ++clicks; });
    EXPECT_FLOAT_EQ(contentY(view), 0.0f);
    EXPECT_FLOAT_EQ(view->contentSize().y, 2000.0f);
    view->setInertia(false);
    driver.drag({200, 300}, {200, 550}, 10);
    EXPECT_NEAR(contentY(view), 250.0f, 0.01f);
    EXPECT_EQ(clicks, 0);  // the drag started on a row's button and took the press over
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f - 250.0f / 1400.0f, 1e-4f);
}

TEST_F(ScrollRectTest, FlingCoastsAndSlowsDown) {
    ScrollRect* view = list(40);
    driver.drag({200, 100}, {200, 400}, 5);  // 60 units a frame
    const float released = contentY(view);
    const float speed = view->velocity().y;
    EXPECT_GT(speed, 1000.0f);
    driver.frames(30);
    const float coasted = contentY(view);
    EXPECT_GT(coasted, released + 100.0f);
    EXPECT_LT(view->velocity().y, speed * 0.5f);
    driver.frames(300);
    EXPECT_EQ(view->velocity().y, 0.0f);
    view->setVelocity({0.0f, 500.0f});
    view->stopMovement();
    const float stopped = contentY(view);
    driver.frames(5);
    EXPECT_FLOAT_EQ(contentY(view), stopped);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedNeverLeaves) {
    ScrollRect* view = list(10);
    driver.press({200, 300});
    for (int i = 1; i <= 5; ++i)
        driver.moveTo({200, 300.0f - 40.0f * static_cast<float>(i)});  // pull down past the top
    EXPECT_LT(contentY(view), 0.0f);
    EXPECT_GT(contentY(view), -200.0f);  // the pull is damped past the edge
    driver.release({200, 100});
    driver.frames(120);
    EXPECT_NEAR(contentY(view), 0.0f, 0.5f);

    view->setMovementType(ScrollRect::MovementType::Clamped);
    driver.drag({200, 300}, {200, 100}, 5);
    EXPECT_FLOAT_EQ(contentY(view), 0.0f);
    driver.drag({200, 100}, {200, 590}, 5);
    driver.frames(120);
    EXPECT_LE(contentY(view), 400.0f + 0.01f);  // 1000 of content in a 600 view
}

TEST_F(ScrollRectTest, NormalisedPositionSetsTheView) {
    ScrollRect* view = list(10);
    view->setVerticalNormalizedPosition(0.0f);  // the bottom end
    EXPECT_NEAR(contentY(view), 400.0f, 0.01f);
    view->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentY(view), 200.0f, 0.01f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.5f, 1e-4f);
    view->setVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(contentY(view), 0.0f, 0.01f);

    ScrollRect* shortList = list(3, "Short");  // shorter than its view
    EXPECT_FLOAT_EQ(shortList->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, GlideBringsAnItemIntoFocus) {
    ScrollRect* view = list(20);
    RectTransform* row = rectOf(*driver.find("Row10"));
    view->glideTo(*row, 0.5f);
    driver.frames(60);
    EXPECT_TRUE(view->isGliding());
    driver.frames(61);
    EXPECT_FALSE(view->isGliding());
    // Row 10 spans 1000..1100 from the top; centred in a 600 view, the content sits 750 up.
    EXPECT_NEAR(contentY(view), 750.0f, 0.5f);

    view->glideTo(*rectOf(*driver.find("Row19")), 2.0f);  // the last row: as far as the bounds allow
    driver.frames(40);
    EXPECT_NEAR(contentY(view), 1400.0f, 0.5f);
}

TEST_F(ScrollRectTest, ValueListenersHearTheContentMove) {
    ScrollRect* view = list(10);
    int heard = 0;
    view->onValueChanged().addListener([&](Vec2) { ++heard; });
    view->setVerticalNormalizedPosition(0.3f);
    driver.frames(1);
    EXPECT_EQ(heard, 1);
    driver.frames(3);
    EXPECT_EQ(heard, 1);
}

TEST_F(ScrollRectTest, AViewScaledToNothingLeavesItsContentWhereItWas) {
    // A popup's show animation grows its panel from scale 0: the view cannot be measured meanwhile.
    GameObject* panel =
        createElement("Panel", &canvas()->gameObject(), ElementOptions::at({0, 0}, {0, 0}, {400, 600}));
    ScrollViewOptions options;
    ScrollRect* view =
        createScrollView("List", panel, ElementOptions::at({0, 0}, {0, 0}, {400, 600}), options);
    GameObject* content = &view->content()->gameObject();
    auto* column = content->addComponent<VerticalLayoutGroup>();
    column->setChildForceExpandHeight(false);
    content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 10; ++i)
        createElement("Row" + std::to_string(i), content, ElementOptions::at({0.5f, 0.5f}, {}, {400, 100}));
    panel->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    driver.frames(30);
    view->setVerticalNormalizedPosition(1.0f);
    driver.frames(30);
    EXPECT_FLOAT_EQ(contentY(view), 0.0f);
    panel->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    driver.frames(30);
    EXPECT_FLOAT_EQ(contentY(view), 0.0f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::ui
