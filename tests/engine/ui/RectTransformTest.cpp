// Rectangles: anchors, pivots, offsets and sizes against the parent; world corners on a scaled canvas at two
// screen sizes; following a resized parent; screen points to local points.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

using testing::expectRect;

// Places elements with createElement, then compares what rectOf reports with rectangles worked out
// by hand. On the usual 640 x 1280 screen one canvas unit is one pixel and the canvas pivot is its
// centre, (320, 640). The placement and nesting tests call UiSystem::prepare() after each change
// of screen size, before they read a rectangle. Changes made through an element's own setters or
// its Transform are read back with no such call, so those values must be up to date at once.
class RectTransformTest : public testing::UiTest {};

// One placement and the world rectangle (x, y, width, height, from the lower-left corner) it must
// give on each screen. The name serves both as the element's name and as the trace shown on a
// failure.
struct PlacementCase {
    const char* name;
    ElementOptions options;
    Rect world640;   // on a 640 x 1280 screen (scale 1)
    Rect world1080;  // on a 1080 x 2160 screen (scale 1.6875, matching width)
};

// The braced options run anchor min, anchor max, pivot, anchored position, size delta;
// ElementOptions::at uses its one anchor as the pivot too. So the top left case puts its top edge
// at 1280 - 20 = 1260 and its bottom at 1210. At scale 1.6875 the bottom is 2160 - 70 * 1.6875 =
// 2041.875.
const PlacementCase kPlacements[] = {
    {"centre",
     ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}),
     {220, 590, 200, 100},
     {371.25f, 995.625f, 337.5f, 168.75f}},
    {"top left corner",
     ElementOptions::at({0.0f, 1.0f}, {10.0f, -20.0f}, {100.0f, 50.0f}),
     {10, 1210, 100, 50},
     {16.875f, 2041.875f, 168.75f, 84.375f}},
    {"bottom right, pivot centre",
     {{1.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {-60.0f, 40.0f}, {80.0f, 40.0f}},
     {540, 20, 80, 40},
     {911.25f, 33.75f, 135.0f, 67.5f}},
    {"stretched with margins",
     {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-40.0f, -100.0f}},
     {20, 50, 600, 1180},
     {33.75f, 84.375f, 1012.5f, 1991.25f}},
    {"top band",
     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 120.0f}},
     {0, 1160, 640, 120},
     {0.0f, 1957.5f, 1080.0f, 202.5f}},
};

TEST_F(RectTransformTest, AnchorsAndPivotsGiveWorldRectanglesAtTwoScreenSizes) {
    Canvas* root = canvas();
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        GameObject* element = createElement(c.name, &root->gameObject(), c.options);
        // Set on each pass, because the previous case left the screen at 1080 x 2160.
        Screen::setSize(640, 1280);
        UiSystem::prepare();
        expectRect(rectOf(*element)->worldRect(), c.world640);
        Screen::setSize(1080, 2160);
        UiSystem::prepare();
        // The wider tolerance leaves room for float rounding once coordinates near 2000 are
        // multiplied by the scale.
        expectRect(rectOf(*element)->worldRect(), c.world1080, 0.05f);
        destroyImmediate(element);
    }
}

// The panel is inset by 20 on each side, so its top right corner is (620, 1260) and the badge
// starts at 620 - 5 - 30 = 585 and 1260 - 5 - 30 = 1225. With 320 more rows only y moves, to 1545.
TEST_F(RectTransformTest, NestedElementsFollowTheirParentWhenTheScreenChanges) {
    Canvas* root = canvas();
    GameObject* panel = createElement("Panel", &root->gameObject(),
                                      {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-40.0f, -40.0f}});
    GameObject* badge =
        createElement("Badge", panel, ElementOptions::at({1.0f, 1.0f}, {-5.0f, -5.0f}, {30.0f, 30.0f}));
    UiSystem::prepare();
    expectRect(rectOf(*badge)->worldRect(), {585, 1225, 30, 30});
    Screen::setSize(640, 1600);  // taller screen, same width: the same scale
    UiSystem::prepare();
    expectRect(rectOf(*badge)->worldRect(), {585, 1545, 30, 30});
    // The stored offset from the anchor must not change when the parent's size does; the world
    // place alone is derived again.
    EXPECT_EQ(rectOf(*badge)->anchoredPosition(), (Vec2{-5.0f, -5.0f}));
}

TEST_F(RectTransformTest, OffsetsAndEdgesSetTheRectangle) {
    Canvas* root = canvas();
    RectTransform& r = *rectOf(*createElement("E", &root->gameObject(), ElementOptions::stretch()));
    // With stretched anchors the offsets are the distances of the lower-left and upper-right
    // corners from the parent's, so the size becomes 640 - 10 - 30 = 600 by 1280 - 20 - 40 = 1220.
    r.setOffsetMin({10.0f, 20.0f});
    r.setOffsetMax({-30.0f, -40.0f});
    // rect() is measured from the element's pivot, here its centre, hence x = -600 / 2 and y =
    // -1220 / 2.
    expectRect(Rect{r.rect().x, r.rect().y, r.size().x, r.size().y}, {-300.0f, -610.0f, 600.0f, 1220.0f});
    EXPECT_EQ(r.offsetMin(), (Vec2{10.0f, 20.0f}));
    EXPECT_EQ(r.offsetMax(), (Vec2{-30.0f, -40.0f}));
    expectRect(r.worldRect(), {10, 20, 600, 1220});

    // Each call fixes one axis and must leave the other alone. Top: the upper edge is at 1280 -
    // 100 = 1180 and the lower at 1130. Left: x runs from 25 to 100.
    r.setInsetAndSizeFromParentEdge(Edge::Top, 100.0f, 50.0f);
    r.setInsetAndSizeFromParentEdge(Edge::Left, 25.0f, 75.0f);
    expectRect(r.worldRect(), {25, 1130, 75, 50});
    r.setSizeWithCurrentAnchors(Axis::Horizontal, 200.0f);
    EXPECT_FLOAT_EQ(r.size().x, 200.0f);
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPosition) {
    Canvas* root = canvas();
    RectTransform& r = *rectOf(
        *createElement("E", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {0, 0}, {100, 100})));
    // The pivot is the point held at the anchored position, so the rectangle itself shifts: its
    // lower-left corner goes from (270, 590) to the canvas centre.
    r.setPivot({0.0f, 0.0f});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{0.0f, 0.0f}));
    expectRect(r.worldRect(), {320, 640, 100, 100});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas* root = canvas();
    RectTransform& r = *rectOf(
        *createElement("E", &root->gameObject(), ElementOptions::at({0.0f, 0.0f}, {50, 60}, {10, 10})));
    // Position and anchored position are two views of one place, so writing the first must update
    // the second. Anchor and pivot are both the lower-left corner here, which makes the numbers
    // equal.
    r.transform().setPosition({100.0f, 200.0f, 0.0f});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{100.0f, 200.0f}));
    // Local positions count from the parent's pivot, the canvas centre; its lower-left corner is
    // (-320, -640), which leaves (5, 6) from the anchor.
    r.transform().setLocalPosition({-320.0f + 5.0f, -640.0f + 6.0f, 0.0f});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{5.0f, 6.0f}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
    Canvas* root = canvas();
    GameObject* left =
        createElement("Left", &root->gameObject(), ElementOptions::at({0, 0}, {0, 0}, {200, 200}));
    GameObject* right =
        createElement("Right", &root->gameObject(), ElementOptions::at({1, 1}, {0, 0}, {200, 200}));
    GameObject* item = createElement("Item", left, ElementOptions::at({0.5f, 0.5f}, {0, 0}, {20, 20}));
    const Rect before = rectOf(*item)->worldRect();
    // Without a second argument setParent keeps the world place, so the anchored position has to
    // be worked out anew against the other parent. The item stays at (90, 90) though its anchor is
    // now at (540, 1180).
    item->transform().setParent(&right->transform());
    expectRect(rectOf(*item)->worldRect(), before);
    // The parent grows around its top-right pivot: its centre, the item's anchor, moves by half the growth.
    rectOf(*right)->setSizeDelta({400.0f, 400.0f});
    expectRect(rectOf(*item)->worldRect(), {before.x - 100.0f, before.y - 100.0f, 20, 20});
}

TEST_F(RectTransformTest, ElementBuiltAloneKeepsItsAnchoredPlaceUnderItsNewParent) {
    Canvas* root = canvas();
    GameObject* panel =
        createElement("Panel", &root->gameObject(), ElementOptions::at({0, 0}, {100, 100}, {300, 200}));
    // As a template builds it: no parent yet, then placed under one keeping its local values.
    GameObject* badge = createElement("Badge", nullptr, ElementOptions::at({1, 1}, {-10, -10}, {50, 50}));
    // Passing false keeps the local values instead of the world place. The panel's upper right
    // corner is (400, 300), so the badge lands at 400 - 10 - 50 = 340 and 300 - 10 - 50 = 240.
    badge->transform().setParent(&panel->transform(), false);
    EXPECT_EQ(rectOf(*badge)->anchoredPosition(), (Vec2{-10.0f, -10.0f}));
    expectRect(rectOf(*badge)->worldRect(), {340, 240, 50, 50});
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsThroughScaleAndRotation) {
    Screen::setSize(1280, 2560);  // scale 2
    Canvas* root = canvas();
    RectTransform& r = *rectOf(
        *createElement("E", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {0, 0}, {100, 50})));
    Vec2 local;
    // An offset of (40, 20) pixels from the centre is halved by the scale to (20, 10) local units.
    ASSERT_TRUE(r.screenPointToLocalPoint({640.0f + 40.0f, 1280.0f + 20.0f}, local));
    EXPECT_NEAR(local.x, 20.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    // The element is 100 units wide, so its half width covers 100 pixels: 99 is inside and 101
    // outside.
    EXPECT_TRUE(r.containsScreenPoint({640.0f + 99.0f, 1280.0f}));
    EXPECT_FALSE(r.containsScreenPoint({640.0f + 101.0f, 1280.0f}));

    // A quarter turn swaps the extents on screen: 100 pixels up and down, 50 to each side.
    r.transform().setLocalRotationZ(90.0f);
    EXPECT_TRUE(r.containsScreenPoint({640.0f, 1280.0f + 99.0f}));
    EXPECT_FALSE(r.containsScreenPoint({640.0f + 99.0f, 1280.0f}));

    // A zero scale flattens the element and cannot be inverted, so the conversion must report
    // failure.
    r.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(r.screenPointToLocalPoint({640.0f, 1280.0f}, local));
}

// One bad component refuses the whole call: the finite 0 given for the anchored y, the 1 for the
// height and the 0 for the pivot's x must not be stored either.
TEST_F(RectTransformTest, NonFiniteValuesAreRefused) {
    Canvas* root = canvas();
    RectTransform& r =
        *rectOf(*createElement("E", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {1, 2}, {3, 4})));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    r.setAnchoredPosition({nan, 0.0f});
    r.setSizeDelta({inf, 1.0f});
    r.setAnchors({nan, nan}, {1.0f, 1.0f});
    r.setPivot({0.0f, inf});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{1.0f, 2.0f}));
    EXPECT_EQ(r.sizeDelta(), (Vec2{3.0f, 4.0f}));
    EXPECT_EQ(r.anchorMin(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(r.pivot(), (Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine::ui
