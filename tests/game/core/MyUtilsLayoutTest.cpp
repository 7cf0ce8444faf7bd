// Covers the interface rectangle helpers: copying, fitting over a rectangle elsewhere in the tree,
// filling a parent, and the conversions between screen, world and canvas coordinates.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiFixture.h"
#include "game/core/MyUtilsLayout.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using namespace engine::ui;

// Fixture for these tests: elements hang under one canvas, and helper results are compared either
// with hand-computed numbers or with the world geometry the UI tree reports. At the default screen
// size one canvas unit is one pixel on a 640 by 1280 area, so the canvas centre is (320, 640) in
// the expected values below.
class MyUtilsLayoutTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override { root = canvas(); }
    // A null parent means the canvas itself, so the result is always part of a laid-out tree.
    // Brace-initialised options are read in the order anchor minimum, anchor maximum, pivot,
    // anchored position, size delta.
    RectTransform& element(const char* name, engine::GameObject* parent, const ElementOptions& options = {}) {
        return *rectOf(*createElement(name, parent ? parent : &root->gameObject(), options));
    }
    // Compares with a tolerance because rotations and scales leave float rounding that exact
    // equality would reject.
    static void expectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
    Canvas* root = nullptr;
};

TEST_F(MyUtilsLayoutTest, CloneCopiesThePlacementAndKeepsTheDepthScale) {
    RectTransform& source =
        element("Source", nullptr, {{0.1f, 0.2f}, {0.3f, 0.9f}, {0.0f, 1.0f}, {5, 6}, {7, 8}});
    source.transform().setLocalScale({2.0f, 3.0f, 4.0f});
    RectTransform& copy = element("Copy", nullptr);
    // The depth scale of 9 differs from the source's 4, so the final check can tell a kept z from
    // a copied one: x and y become 2 and 3, z stays 9.
    copy.transform().setLocalScale({1.0f, 1.0f, 9.0f});
    MyUtils::CloneRectTransform(copy, source);
    EXPECT_EQ(copy.anchorMin(), source.anchorMin());
    EXPECT_EQ(copy.anchorMax(), source.anchorMax());
    EXPECT_EQ(copy.anchoredPosition(), source.anchoredPosition());
    EXPECT_EQ(copy.sizeDelta(), source.sizeDelta());
    EXPECT_EQ(copy.transform().localScale(), (Vec3{2.0f, 3.0f, 9.0f}));
}

TEST_F(MyUtilsLayoutTest, FitToPutsTheOriginExactlyOverATargetUnderOtherParents) {
    RectTransform& turned =
        element("Turned", nullptr, ElementOptions::at({0.2f, 0.7f}, {10, -20}, {300, 300}));
    // The target inherits a 30 degree turn and a scale of 2, while the origin sits under a scale
    // of 0.5. A fit that only copied local values would miss the turn and be off by a factor of 4
    // in size.
    turned.transform().setLocalRotationZ(30.0f);
    turned.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    // Stretched along the parent's bottom edge: the width is 300 - 40 = 260 units and the height
    // 60, before the parent's scale.
    RectTransform& target =
        element("Target", &turned.gameObject(), {{0, 0}, {1, 0}, {0.25f, 0.75f}, {4, 9}, {-40, 60}});
    RectTransform& shrunk = element("Shrunk", nullptr, ElementOptions::at({0.8f, 0.1f}, {}, {50, 50}));
    shrunk.transform().setLocalScale({0.5f, 0.5f, 1.0f});  // uneven scales above a turn would shear it
    // Starts out stretched, so the centred anchors checked at the end must have been set by FitTo.
    RectTransform& origin = element("Origin", &shrunk.gameObject(), ElementOptions::stretch());

    MyUtils::FitTo(origin, target);
    // Corners are compared index by index, so the origin must match in orientation as well as in
    // the area covered.
    const auto want = target.worldCorners();
    const auto got = origin.worldCorners();
    for (size_t i = 0; i < want.size(); ++i)
        expectNear(got[i], want[i]);
    EXPECT_EQ(origin.anchorMin(), MyUtils::s_Center);
    EXPECT_EQ(origin.anchorMax(), MyUtils::s_Center);
    EXPECT_EQ(origin.pivot(), target.pivot());
}

TEST_F(MyUtilsLayoutTest, StretchAndAutoPositionFillTheParent) {
    RectTransform& parent =
        element("Parent", nullptr, ElementOptions::at({0.5f, 0.5f}, {30, 40}, {200, 100}));
    RectTransform& child =
        element("Child", &parent.gameObject(), {{0.2f, 0.2f}, {0.4f, 0.6f}, {0, 0}, {3, 3}, {9, 9}});
    // Stretch has to reset this scale too; with matching anchors but a scale of 3 the child would
    // be three times the parent's size.
    child.transform().setLocalScale({3.0f, 3.0f, 3.0f});
    MyUtils::Stretch(child);
    engine::ui::testing::expectRect(child.worldRect(), parent.worldRect());
    EXPECT_EQ(child.transform().localScale(), (Vec3{1.0f, 1.0f, 1.0f}));

    // Already anchored to the whole parent, but inset to 170 by 80 and shifted by (5, -5), so only
    // the offsets need clearing.
    RectTransform& inset =
        element("Inset", &parent.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-30, -20}});
    MyUtils::AutoPositionRectTransform(&inset.gameObject());
    engine::ui::testing::expectRect(inset.worldRect(), parent.worldRect());
    // A null object must be accepted; the call passes by returning normally.
    MyUtils::AutoPositionRectTransform(nullptr);
}

TEST_F(MyUtilsLayoutTest, CentreIsInCanvasUnitsUnlessInGame) {
    engine::Screen::setSize(1280, 2560);  // twice the design size: the canvas scales by 2
    // The canvas has to take up the new screen size before anything is measured, or the scale of 2
    // would not be in effect.
    root->refresh();
    RectTransform& coin = element("Coin", nullptr, ElementOptions::at({0.5f, 0.5f}, {100, 50}, {40, 40}));
    // With true the centre comes back in screen pixels: (320 + 100) x 2 = 840 and (640 + 50) x 2 =
    // 1380. With false the canvas scale is divided out again, leaving 420 and 690.
    const Vec2 screen = MyUtils::GetLocalPosFromRectTransform(coin, true);
    EXPECT_NEAR(screen.x, 840.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 1380.0f, 1e-3f);
    const Vec2 units = MyUtils::GetLocalPosFromRectTransform(coin, false);
    EXPECT_NEAR(units.x, 420.0f, 1e-3f);
    EXPECT_NEAR(units.y, 690.0f, 1e-3f);
}

TEST_F(MyUtilsLayoutTest, TargetVectorIsInTheStartsAxesAndScale) {
    engine::GameObject* start = engine::GameObject::create("Start");
    start->transform().setPosition({1, 1, 0});
    start->transform().setRotationZ(90.0f);
    start->transform().setLocalScale({2, 2, 1});
    engine::GameObject* target = engine::GameObject::create("Target");
    target->transform().setPosition({1, 3, 0});
    // The world offset is (0, 2). Undoing the start's 90 degree turn makes it (2, 0), and dividing
    // by its scale of 2 gives (1, 0).
    expectNear(MyUtils::GetTargetTransform(start->transform(), target->transform()), {1, 0, 0});
}

TEST_F(MyUtilsLayoutTest, ScreenPointGivesTheAnchoredPositionThatPutsTheChildThere) {
    RectTransform& parent = element("Parent", nullptr, ElementOptions::stretch());
    const Vec2 point{100, 900};
    // The answer depends on the child's anchor. For the point (100, 900) the centre anchor needs
    // (-220, 260), the top right one (-540, -380) and the bottom left one (100, 900), yet the
    // child must land on the same spot each time.
    const Vec2 anchors[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Vec2 anchor : anchors) {
        RectTransform& child =
            element("Child", &parent.gameObject(), ElementOptions::at(anchor, {}, {10, 10}));
        child.setAnchoredPosition(MyUtils::ScreenPointToAnchoredPosition(point, parent, child));
        expectNear(child.transform().position(), {point.x, point.y, 0});
    }
    RectTransform& flat = element("Flat", nullptr);
    flat.transform().setLocalScale({0, 0, 1});  // cannot be mapped into
    // A zero scale has no inverse, so the result falls back to the zero vector instead of dividing
    // by zero.
    EXPECT_EQ(MyUtils::ScreenPointToAnchoredPosition(point, flat, flat), (Vec2{0, 0}));
}

TEST_F(MyUtilsLayoutTest, ScreenSpaceRectangleIsMeasuredFromTheTop) {
    RectTransform& gold =
        element("Gold", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    // Left is 320 - 50 = 270 and top is 1280 - 640 - 25 = 615.
    engine::ui::testing::expectRect(MyUtils::RectTransformToScreenSpace(gold), {270, 615, 100, 50});
    // Scaling grows the rectangle around its centred pivot: the size doubles to 200 by 100 and the
    // corner moves out to (220, 590).
    gold.transform().setLocalScale({2, 2, 1});
    engine::ui::testing::expectRect(MyUtils::RectTransformToScreenSpace(gold), {220, 590, 200, 100});
}

TEST_F(MyUtilsLayoutTest, PointInsideSpansTheSizeFromTheAnchoredPosition) {
    // The accepted span runs from (10, 20) to (10 + 100, 20 + 50) = (110, 70), with the anchored
    // position as its lower corner rather than its middle. Both ends count as inside; the failing
    // cases lie one unit beyond the right, upper and left edges.
    RectTransform& box = element("Box", nullptr, ElementOptions::at({0.5f, 0.5f}, {10, 20}, {100, 50}));
    struct Case {
        Vec2 point;
        bool inside;
    } cases[] = {{{10, 20}, true},   {{110, 70}, true}, {{60, 45}, true},
                 {{111, 20}, false}, {{50, 71}, false}, {{9, 30}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MyUtils::CheckPoinInsideRectTransform(c.point, box), c.inside)
            << c.point.x << "," << c.point.y;
}

TEST_F(MyUtilsLayoutTest, WorldPositionThroughTheMainCamera) {
    // Must run before the camera is created: without one, x and y are 0 and only the requested
    // depth is passed through.
    EXPECT_EQ(MyUtils::GetWorldPosition({320, 640}, 3.0f), (Vec3{0, 0, 3}));  // no camera yet
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->transform().setPosition({2, 0, -10});
    camera->addComponent<engine::Camera>();  // half-height 5 units over 1280 pixels: 128 a unit
    expectNear(MyUtils::GetWorldPosition({320, 640}, 0.0f), {2, 0, 0});
    // The point is 128 pixels right of and 256 above the screen centre, which is 1 and 2 units.
    // Added to the camera's (2, 0) this gives (3, 2), and z is the depth asked for, not the
    // camera's.
    expectNear(MyUtils::GetWorldPosition({448, 896}, 1.5f), {3, 2, 1.5f});
}

}  // namespace
