// Covers the plane geometry of the builders: headings of vectors (0 is +y) with their plain +-90 cases,
// lengths without z, directions of angles, turning about z and mirroring a heading.
#include <gtest/gtest.h>

#include "engine/core/Vector.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/NodeVectors.h"

namespace {

using ActionSystem::Actions;
using engine::Vec3;

// Headings grow counterclockwise from +y: (1, 1) leans right and gives -45, (-1, -1) gives 135.
// Vectors on an axis are pinned to exact values: with x = 0 the sign of y picks +90 or -90, while
// x = 0.001 already gives the small turn from +y, -0.0573.
TEST(ActionsGeometryTest, HeadingOfAVector) {
    struct Case {
        Vec3 vec;
        float heading;
        float tolerance;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, -90.0f, 0.0f},
        {{0.0f, 1.0f, 0.0f}, 90.0f, 0.0f},  // x = 0: the plain +90, not shifted
        {{0.001f, 1.0f, 0.0f}, -0.0573f, 1e-4f},
        {{-1.0f, 0.0f, 0.0f}, 90.0f, 0.0f},
        {{0.0f, -1.0f, 0.0f}, -90.0f, 0.0f},
        {{0.0f, 0.0f, 5.0f}, 90.0f, 0.0f},  // y = 0 counts as up
        {{1.0f, 1.0f, 0.0f}, -45.0f, 1e-4f},
        {{-1.0f, 1.0f, 0.0f}, 45.0f, 1e-4f},
        {{-1.0f, -1.0f, 0.0f}, 135.0f, 1e-4f},
        {{1.0f, -1.0f, 0.0f}, -135.0f, 1e-4f},
    };
    for (const Case& c : cases) {
        // A tolerance of 0 asks for the exact float, which the axis cases must return; the others
        // go through trigonometry and may round.
        if (c.tolerance == 0.0f) {
            EXPECT_EQ(Actions::getRotation(c.vec), c.heading) << c.vec.x << " " << c.vec.y;
        } else {
            EXPECT_NEAR(Actions::getRotation(c.vec), c.heading, c.tolerance) << c.vec.x << " " << c.vec.y;
        }
    }
}

// With z counted, (3, 4, 12) would give 13 instead of 5.
TEST(ActionsGeometryTest, LengthIgnoresZ) {
    EXPECT_EQ(Actions::getLength({3.0f, 4.0f, 12.0f}), 5.0f);
    EXPECT_EQ(Actions::getLength({-3.0f, -4.0f, 0.0f}), 5.0f);
    EXPECT_EQ(Actions::getLength({0.0f, 0.0f, 7.0f}), 0.0f);
}

// Angles here start at +x, unlike the headings of getRotation(), which start at +y. 450 is a full
// turn plus 90 and so points to +y again.
TEST(ActionsGeometryTest, DirectionOfAnAngle) {
    struct Case {
        float angle;
        Vec3 direction;
    } cases[] = {
        {0.0f, {1.0f, 0.0f, 0.0f}},    {90.0f, {0.0f, 1.0f, 0.0f}},  {180.0f, {-1.0f, 0.0f, 0.0f}},
        {-90.0f, {0.0f, -1.0f, 0.0f}}, {450.0f, {0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vec3 d = Actions::getDirection(c.angle);
        EXPECT_NEAR(d.x, c.direction.x, 1e-6f) << c.angle;
        EXPECT_NEAR(d.y, c.direction.y, 1e-6f) << c.angle;
        EXPECT_EQ(d.z, 0.0f);
    }
}

// The overload taking a value returns the turned copy, the one taking a pointer changes its
// argument: (0, 2) turned by -90 becomes (2, 0). The null call passes by simply returning.
TEST(ActionsGeometryTest, RotateTurnsAboutZInPlaceOrByValue) {
    const Vec3 turned = Actions::rotate(Vec3{1.0f, 0.0f, 3.0f}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f) << "a positive angle turns +x toward +y";
    EXPECT_EQ(turned.z, 3.0f);

    Vec3 vec{0.0f, 2.0f, 0.0f};
    Actions::rotate(&vec, -90.0f);
    EXPECT_NEAR(vec.x, 2.0f, 1e-6f);
    EXPECT_NEAR(vec.y, 0.0f, 1e-6f);
    Actions::rotate(nullptr, 10.0f);
}

// The mirrored heading is twice `about` minus the old one, and the length stays. For (1, 1) about
// -90 that is -180 + 45 = -135, the heading of (1, -1).
TEST(ActionsGeometryTest, FlipMirrorsTheHeadingAboutAnother) {
    struct Case {
        Vec3 vec;
        float about;
        Vec3 mirrored;
    } cases[] = {
        {{1.0f, 1.0f, 0.0f}, 0.0f, {-1.0f, 1.0f, 0.0f}},  // heading -45 about 0 (up): +45
        {{1.0f, 0.0f, 0.0f}, 0.0f, {-1.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, 0.0f}, 90.0f, {0.0f, 1.0f, 0.0f}},    // already on the heading
        {{1.0f, 1.0f, 0.0f}, -90.0f, {1.0f, -1.0f, 0.0f}},  // about +x
    };
    for (const Case& c : cases) {
        // flip() writes in place, so it gets a copy and the messages can still print the input.
        Vec3 vec = c.vec;
        Actions::flip(&vec, c.about);
        EXPECT_NEAR(vec.x, c.mirrored.x, 1e-5f) << c.vec.x << " " << c.vec.y << " about " << c.about;
        EXPECT_NEAR(vec.y, c.mirrored.y, 1e-5f) << c.vec.x << " " << c.vec.y << " about " << c.about;
    }
    Actions::flip(nullptr, 0.0f);
}

// Pins both sides of the limit. A distance of exactly 1e-5 already counts as different, yet a
// vector of that length still has no direction; 2e-5 has one. The product is formed in floats
// because the comparison is exact.
TEST(ActionsGeometryTest, VectorThresholdsAreTheSinglePrecisionOnes) {
    using namespace ActionSystem::vectors;
    EXPECT_EQ(kEqualSquaredLength, 1e-5f * 1e-5f);
    EXPECT_FALSE(differ({0.000001f, 0.0f, 0.0f}, {}));
    EXPECT_TRUE(differ({1e-5f, 0.0f, 0.0f}, {}));
    EXPECT_EQ(unit({1e-5f, 0.0f, 0.0f}), Vec3{}) << "a length of 1e-5 has no direction";
    EXPECT_NEAR(unit({0.0f, 2e-5f, 0.0f}).y, 1.0f, 1e-6f);
    EXPECT_EQ(unit({0.0f, -4.0f, 0.0f}), (Vec3{0.0f, -1.0f, 0.0f}));
}

}  // namespace
