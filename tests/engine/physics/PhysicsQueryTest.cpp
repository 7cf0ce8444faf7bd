// Overlap queries and ray casts: shape overlap (not centre distance), ascending ids into fixed buffers,
// triggers included or not, layer masks, and colliders rebuilt on world-scale changes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

class PhysicsQueryTest : public PhysicsTest {
protected:
    std::vector<int32_t> idsOf(std::span<Collider2D* const> found) {
        std::vector<int32_t> ids;
        for (Collider2D* c : found)
            ids.push_back(c->colliderId());
        return ids;
    }
};

TEST_F(PhysicsQueryTest, ShapesOverlapByTheirEdgesNotTheirCentres) {
    // A circle of radius 1 at the origin and a box of 1 x 1 queried beside it.
    circle(object("Circle", {0, 0}), 1.0f, true);
    struct Case {
        float boxCentreX;
        bool found;
    } cases[] = {{1.45f, true}, {1.5f, true}, {1.51f, false}, {-1.45f, true}, {-1.51f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxCentreX);
        EXPECT_EQ(physics.overlapBoxAll({c.boxCentreX, 0}, {1, 1}, 0).size(), c.found ? 1u : 0u);
    }
    // The same with the box as the collider and a circle as the query; a rotated box reaches further.
    GameObject* far = object("Box", {10, 0});
    box(far, {1, 1}, false);
    EXPECT_EQ(physics.overlapCircleAll({11.45f, 0}, 1.0f).size(), 1u);
    EXPECT_EQ(physics.overlapCircleAll({11.51f, 0}, 1.0f).size(), 0u);
    far->transform().setRotationZ(45);
    physics.syncTransforms();
    EXPECT_EQ(physics.overlapCircleAll({11.6f, 0}, 1.0f).size(), 1u);
    // Point queries.
    EXPECT_EQ(physics.overlapPointAll({0.99f, 0}).size(), 1u);
    EXPECT_EQ(physics.overlapPointAll({1.01f, 0}).size(), 0u);
}

TEST_F(PhysicsQueryTest, BuffersKeepTheLowestIdsInAscendingOrder) {
    struct Case {
        int colliders;
        size_t slots;
    } cases[] = {{30, 20}, {60, 50}, {10, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colliders);
        std::vector<GameObject*> made;
        // Made in a scattered order of positions, so the tree's order is not the id order.
        for (int i = 0; i < c.colliders; ++i) {
            GameObject* o = object("Enemy", {static_cast<float>((i * 7) % c.colliders) * 0.05f, 0});
            circle(o, 0.5f, i % 2 == 0);
            made.push_back(o);
        }
        std::vector<Collider2D*> buffer(c.slots, nullptr);
        const int32_t count = physics.overlapCircle({1, 0}, 5, buffer);
        ASSERT_EQ(count, std::min<int32_t>(c.colliders, static_cast<int32_t>(c.slots)));
        std::vector<int32_t> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(made[static_cast<size_t>(i)]->getComponent<Collider2D>()->colliderId());
        EXPECT_EQ(idsOf({buffer.data(), static_cast<size_t>(count)}), expected);
        EXPECT_EQ(physics.overlapCircleAll({1, 0}, 5).size(), static_cast<size_t>(c.colliders));
        for (GameObject* o : made)
            destroyImmediate(o);
    }
}

TEST_F(PhysicsQueryTest, TriggersCanBeLeftOutAndLayerMasksFilter) {
    physics.layers().define(8, "Enemy");
    physics.layers().define(9, "ShootableObject");
    GameObject* enemy = object("Enemy", {0, 0});
    enemy->setLayer(8);
    circle(enemy, 0.5f, true);
    GameObject* barrel = object("Barrel", {0.2f, 0});
    barrel->setLayer(9);
    circle(barrel, 0.5f, false);
    GameObject* plain = object("Plain", {-0.2f, 0});
    circle(plain, 0.5f, false);

    const PhysicsLayers& layers = physics.layers();
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 1).size(), 3u);
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 1, {.includeTriggers = false}).size(), 2u);
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask("Enemy")}),
              (std::vector<Collider2D*>{enemy->getComponent<Collider2D>()}));
    EXPECT_TRUE(
        physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask("Enemy"), .includeTriggers = false})
            .empty());
    EXPECT_EQ(
        physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask({"Enemy", "ShootableObject"})}).size(),
        2u);
    // A layer the project does not have gives an empty mask, which finds nothing; the others still work.
    EXPECT_EQ(layers.mask("FlyEnemy"), 0u);
    EXPECT_TRUE(physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask("FlyEnemy")}).empty());
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask("ShootableObject")}).size(), 1u);
}

TEST_F(PhysicsQueryTest, RaycastsFindTheNearestHitWithinTheDistanceAndMask) {
    physics.layers().define(3, "Ground");
    GameObject* ground = object("Ground", {0, -5});
    ground->setLayer(3);
    box(ground, {40, 1}, false);
    GameObject* crate = object("Crate", {0, -2});
    box(crate, {1, 1}, false);

    RaycastHit2D hit = physics.raycast({0, 2}, {0, -1}, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->getComponent<Collider2D>());
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.point.y, -1.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    hit = physics.raycast({0, 2}, {0, -1}, 30, {.layers = physics.layers().mask("Ground")});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, ground->getComponent<Collider2D>());
    EXPECT_NEAR(hit.point.y, -4.5f, 1e-5f);
    EXPECT_FALSE(physics.raycast({0, 2}, {0, -1}, 3.4f));
    EXPECT_FALSE(physics.raycast({0, 2}, {1, 0}));
    // Starting inside: a hit at distance 0.
    hit = physics.raycast({0, -2}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->getComponent<Collider2D>());
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsQueryTest, WorldScaleChangesRebuildTheShapeAndKeepTheId) {
    GameObject* parent = object("Parent", {0, 0});
    GameObject* child = object("Child", {0, 0}, &parent->transform());
    BoxCollider2D* collider = box(child, {1, 1}, true);
    collider->setOffset({1, 0});
    const int32_t id = collider->colliderId();
    EXPECT_EQ(physics.overlapPointAll({1.45f, 0}).size(), 1u);

    parent->transform().setLocalScale({3, 1, 1});  // non-uniform, through the parent
    step();
    EXPECT_EQ(collider->colliderId(), id);
    EXPECT_TRUE(physics.overlapPointAll({1.45f, 0}).empty()) << "the offset is scaled too";
    EXPECT_EQ(physics.overlapPointAll({4.4f, 0.45f}).size(), 1u);
    EXPECT_EQ(physics.overlapPointAll({3, 0.55f}).size(), 0u);
    const Bounds2D b = collider->bounds();
    EXPECT_NEAR(b.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);

    // Bounds stay valid while the collider is out of the simulation; queries do not find it.
    collider->setEnabled(false);
    EXPECT_NEAR(collider->bounds().center.x, 3.0f, 1e-5f);
    EXPECT_TRUE(physics.overlapPointAll({3, 0}).empty());
    collider->setEnabled(true);
    EXPECT_EQ(collider->colliderId(), id);
    EXPECT_EQ(physics.overlapPointAll({3, 0}).size(), 1u);

    // A circle takes the larger scale; a scale of 0 makes a shape that touches nothing.
    CircleCollider2D* round = circle(object("Round", {20, 0}), 0.5f, true);
    round->transform().setLocalScale({1, 4, 1});
    step();
    EXPECT_EQ(physics.overlapPointAll({20, 1.9f}).size(), 1u);
    EXPECT_EQ(physics.overlapPointAll({21.9f, 0}).size(), 1u);
    round->transform().setLocalScale({0, 0, 1});
    step();
    EXPECT_TRUE(physics.overlapPointAll({20, 0}).empty());
}

TEST_F(PhysicsQueryTest, SetterChangesApplyToQueriesAtOnce) {
    // The camera box is resized every frame; queries right after see the new size.
    BoxCollider2D* camBox = box(object("CamBox", {0, 0}), {4, 3}, true);
    EXPECT_TRUE(physics.overlapPointAll({3, 0}).empty());
    camBox->setSize({8, 3});
    EXPECT_EQ(physics.overlapPointAll({3, 0}).size(), 1u);
    camBox->setOffset({10, 0});
    EXPECT_TRUE(physics.overlapPointAll({3, 0}).empty());
    EXPECT_EQ(physics.overlapPointAll({13, 0}).size(), 1u);
}

}  // namespace
}  // namespace engine
