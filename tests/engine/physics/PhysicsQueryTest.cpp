// Overlap queries, ray casts and circle casts: shape overlap (not centre distance), ascending ids into fixed
// buffers, triggers included or not, layer masks, colliders rebuilt on world-scale changes, and colliders
// joining, leaving and changing between queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Shape2D.h"
#include "engine/random/Random.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// Builds small scenes through the physics fixture, asks `physics` for overlaps, rays and circle
// casts, and compares the answers with hand-worked numbers or with a plain scan that tests
// colliders one by one. The scans read the live transforms and the collider state, so they
// describe the scene at the moment of the query. Id lists are compared in order, not as sets,
// which makes ascending order part of what is checked. Position, rotation and scale written to a
// transform need step() or syncTransforms() before a query, while collider setters are checked
// with neither in between.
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
    // Half the box is 0.5 and the radius is 1, so they meet up to a centre distance of 1.5. Exact
    // contact at 1.5 counts as an overlap; 1.51 leaves a gap of 0.01.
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
    // The box's right face is at 10.5. A circle of radius 1 at 11.45 reaches back to 10.45 and
    // overlaps; at 11.51 it stops at 10.51, just short.
    EXPECT_EQ(physics.overlapCircleAll({11.45f, 0}, 1.0f).size(), 1u);
    EXPECT_EQ(physics.overlapCircleAll({11.51f, 0}, 1.0f).size(), 0u);
    // Turned 45 degrees, the box has a corner at 10 + 0.7071 = 10.7071, so a circle at 11.6 that
    // reaches 10.6 now overlaps, though it would miss the upright face at 10.5. The turn is only
    // in the transform until syncTransforms() carries it to the collider, as no step runs here.
    far->transform().setRotationZ(45);
    physics.syncTransforms();
    EXPECT_EQ(physics.overlapCircleAll({11.6f, 0}, 1.0f).size(), 1u);
    // Point queries.
    EXPECT_EQ(physics.overlapPointAll({0.99f, 0}).size(), 1u);
    EXPECT_EQ(physics.overlapPointAll({1.01f, 0}).size(), 0u);
}

TEST_F(PhysicsQueryTest, BuffersKeepTheLowestIdsInAscendingOrder) {
    // Two cases have more colliders than slots, so the buffer fills and the rest are dropped; the
    // third has spare slots and the count is the number of colliders.
    struct Case {
        int colliders;
        size_t slots;
    } cases[] = {{30, 20}, {60, 50}, {10, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colliders);
        std::vector<GameObject*> made;
        // Made in a scattered order of positions, so the tree's order is not the id order.
        for (int i = 0; i < c.colliders; ++i) {
            // 7 shares no factor with 10, 30 or 60, so the remainders do not repeat and the
            // colliders get distinct positions. With 30 colliders, i = 1 lands at 0.35 but i = 5
            // at 0.25. The furthest is at 2.95, well inside the query's reach from -4 to 6, so
            // they all qualify and only the buffer limits the result.
            GameObject* o = object("Enemy", {static_cast<float>((i * 7) % c.colliders) * 0.05f, 0});
            circle(o, 0.5f, i % 2 == 0);
            made.push_back(o);
        }
        std::vector<Collider2D*> buffer(c.slots, nullptr);
        const int32_t count = physics.overlapCircle({1, 0}, 5, buffer);
        // A wrong count has to end the test here, because it is used below to index `made` and to
        // size the span over the buffer.
        ASSERT_EQ(count, std::min<int32_t>(c.colliders, static_cast<int32_t>(c.slots)));
        // Ids rise in order of creation, so the lowest ones belong to the first `count` objects
        // made. With 30 colliders and 20 slots, the objects 0 to 19 are expected, wherever they
        // stand.
        std::vector<int32_t> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(made[static_cast<size_t>(i)]->getComponent<Collider2D>()->colliderId());
        EXPECT_EQ(idsOf({buffer.data(), static_cast<size_t>(count)}), expected);
        // The list version has no slot limit and returns the colliders that did not fit the buffer
        // too.
        EXPECT_EQ(physics.overlapCircleAll({1, 0}, 5).size(), static_cast<size_t>(c.colliders));
        // Colliders left behind would be found by the next case and, having lower ids, would take
        // its first slots.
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
    // The enemy is the one trigger among the three, so the two solid circles remain.
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 1, {.includeTriggers = false}).size(), 2u);
    EXPECT_EQ(physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask("Enemy")}),
              (std::vector<Collider2D*>{enemy->getComponent<Collider2D>()}));
    // Both filters must pass: the mask leaves only the enemy, and leaving out triggers then
    // removes it.
    EXPECT_TRUE(
        physics.overlapCircleAll({0, 0}, 1, {.layers = layers.mask("Enemy"), .includeTriggers = false})
            .empty());
    // A mask of several names joins their layers. The plain object was put on neither, so it is
    // the one left out.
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

    // The crate's top is at -2 + 0.5 = -1.5, which is 3.5 below the start at y 2. The ground lies
    // further along the same ray and must not be the one reported.
    RaycastHit2D hit = physics.raycast({0, 2}, {0, -1}, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->getComponent<Collider2D>());
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.point.y, -1.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    // With the crate masked out, the ray passes through it to the ground's top at -5 + 0.5 = -4.5.
    hit = physics.raycast({0, 2}, {0, -1}, 30, {.layers = physics.layers().mask("Ground")});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, ground->getComponent<Collider2D>());
    EXPECT_NEAR(hit.point.y, -4.5f, 1e-5f);
    // A reach of 3.4 ends 0.1 above the crate. The sideways ray after it runs at y 2, above both
    // boxes.
    EXPECT_FALSE(physics.raycast({0, 2}, {0, -1}, 3.4f));
    EXPECT_FALSE(physics.raycast({0, 2}, {1, 0}));
    // Starting inside: a hit at distance 0.
    hit = physics.raycast({0, -2}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, crate->getComponent<Collider2D>());
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsQueryTest, CircleCastsTouchWhatTheSweptCircleMeetsFirst) {
    physics.layers().define(3, "Ground");
    physics.layers().define(8, "Enemy");
    GameObject* wall = object("Wall", {0, 5});  // its lower face at y 4.5, from x -2 to 2
    wall->setLayer(3);
    box(wall, {4, 1});
    GameObject* enemy = object("Enemy", {1.2f, 2});
    enemy->setLayer(8);
    circle(enemy, 0.5f);
    GameObject* diamond = object("Diamond", {-4, 2});  // a unit box turned 45 degrees: a corner points down
    diamond->transform().setRotationZ(45);
    box(diamond, {1, 1});
    const LayerMask ground = physics.layers().mask("Ground");

    // Expected values for a circle of radius 0.25. Grazing case: the start is 0.6 left of the
    // enemy's centre and the radii add up to 0.75, so contact comes when the centres are 0.45
    // apart in y, at 2 - 0.45 = 1.55. The normal is (-0.6, -0.45) / 0.75 = (-0.8, -0.6), and the
    // point lies 0.5 along it from the enemy's centre, at (0.8, 1.7).
    struct Case {
        const char* what;
        Vec2 origin;
        Vec2 direction;
        float distance;
        LayerMask mask;
        const char* hit;  // null: a miss
        // How far the circle's centre travels, in world units and not in multiples of the
        // direction: the grazing case passes {0, 2} and still expects 1.55. Straight at the wall
        // it is 4.5 - 0.25 = 4.25, which is why a limit of 4.2 misses.
        float moved;
        // Where the surfaces touch, on the collider and not at the circle's centre. At the wall's
        // corner (2, 4.5), a cast along x 2.2 is 0.2 to the side, so its centre stops 0.15 below
        // the corner, at 4.35.
        Vec2 point;
        // Points from the collider towards the circle. A cast that starts in overlap still has
        // one: from (1.2, 1.3), below the enemy's centre, it is straight down and the distance is
        // 0.
        Vec2 normal;
    } cases[] = {
        {"straight at the wall's face", {0, 0}, {0, 1}, 1000, kEveryLayer, "Wall", 4.25f, {0, 4.5f}, {0, -1}},
        {"grazing the enemy a ray would pass",
         {0.6f, 0},
         {0, 2},
         1000,
         kEveryLayer,
         "Enemy",
         1.55f,
         {0.8f, 1.7f},
         {-0.8f, -0.6f}},
        {"the mask leaves the enemy out",
         {0.6f, 0},
         {0, 1},
         1000,
         ground,
         "Wall",
         4.25f,
         {0.6f, 4.5f},
         {0, -1}},
        {"the wall's corner", {2.2f, 0}, {0, 1}, 1000, kEveryLayer, "Wall", 4.35f, {2, 4.5f}, {0.8f, -0.6f}},
        {"a turned box's lower corner",
         {-4, 0},
         {0, 1},
         1000,
         kEveryLayer,
         "Diamond",
         2 - 0.70711f - 0.25f,
         {-4, 2 - 0.70711f},
         {0, -1}},
        {"overlapping at the start",
         {1.2f, 1.3f},
         {0, 1},
         1000,
         kEveryLayer,
         "Enemy",
         0,
         {1.2f, 1.5f},
         {0, -1}},
        {"beside everything", {3, 0}, {0, 1}, 1000, kEveryLayer, nullptr, 0, {}, {}},
        {"short of the wall", {0, 0}, {0, 1}, 4.2f, kEveryLayer, nullptr, 0, {}, {}},
        {"a mask naming nothing",
         {0.6f, 0},
         {0, 1},
         1000,
         physics.layers().mask("FlyEnemy"),
         nullptr,
         0,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RaycastHit2D hit =
            physics.circleCast(c.origin, 0.25f, c.direction, c.distance, {.layers = c.mask});
        if (c.hit == nullptr) {
            EXPECT_FALSE(hit);
            continue;
        }
        // The lines below follow hit.collider, so a miss must stop the test here.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit.distance, c.moved, 1e-4f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
        // The direction is brought to length 1 before it is scaled by the distance. With {0, 2}
        // left as it is, the expected centroid would be at y 3.1 instead of 1.55.
        const Vec2 unit =
            c.direction * (1.0f / std::sqrt(c.direction.x * c.direction.x + c.direction.y * c.direction.y));
        EXPECT_NEAR(hit.centroid.x, c.origin.x + unit.x * c.moved, 1e-4f);
        EXPECT_NEAR(hit.centroid.y, c.origin.y + unit.y * c.moved, 1e-4f);
    }
    // Equal distances go to the lower id, as the other queries order them.
    GameObject* twin = object("Twin", {-1.2f, 2});
    twin->setLayer(8);
    circle(twin, 0.5f);
    const RaycastHit2D tie = physics.circleCast({0, 0}, 0.8f, {0, 1}, 1000);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie.collider, enemy->getComponent<Collider2D>());
    // A ray's centroid is its point.
    const RaycastHit2D ray = physics.raycast({0, 0}, {0, 1}, 1000);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray.centroid, ray.point);
    // Bad input finds nothing.
    EXPECT_FALSE(physics.circleCast({0, 0}, 0.0f, {0, 1}));
    EXPECT_FALSE(physics.circleCast({0, 0}, 0.25f, {0, 0}));
    EXPECT_FALSE(physics.circleCast({0, 0}, 0.25f, {0, 1}, -1.0f));
}

TEST_F(PhysicsQueryTest, WorldScaleChangesRebuildTheShapeAndKeepTheId) {
    GameObject* parent = object("Parent", {0, 0});
    GameObject* child = object("Child", {0, 0}, &parent->transform());
    BoxCollider2D* collider = box(child, {1, 1}, true);
    // Places the box from x 0.5 to 1.5 before scaling, so the point at 1.45 is just inside its
    // right edge.
    collider->setOffset({1, 0});
    const int32_t id = collider->colliderId();
    EXPECT_EQ(physics.overlapPointAll({1.45f, 0}).size(), 1u);

    parent->transform().setLocalScale({3, 1, 1});  // non-uniform, through the parent
    // The step brings the parent's scale down to the child's collider. Offset and size both grow
    // by 3 in x: the centre goes to 3 and the box spans 1.5 to 4.5, leaving 1.45 outside and
    // taking in 4.4. In y the half size stays 0.5, hence 0.45 inside and 0.55 outside.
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
    // Coming back keeps the id and takes effect at once; no step runs before the query finds it
    // again.
    collider->setEnabled(true);
    EXPECT_EQ(collider->colliderId(), id);
    EXPECT_EQ(physics.overlapPointAll({3, 0}).size(), 1u);

    // A circle takes the larger scale; a scale of 0 makes a shape that touches nothing.
    CircleCollider2D* round = circle(object("Round", {20, 0}), 0.5f, true);
    // The larger scale, 4, gives a radius of 0.5 * 4 = 2 in both directions, so a point 1.9 to the
    // side is inside even though the x scale is 1.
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
    // Half the width goes from 2 to 4, so x 3 comes inside. With the offset of 10 set next, the
    // box spans 6 to 14 and x 3 is outside again.
    camBox->setSize({8, 3});
    EXPECT_EQ(physics.overlapPointAll({3, 0}).size(), 1u);
    camBox->setOffset({10, 0});
    EXPECT_TRUE(physics.overlapPointAll({3, 0}).empty());
    EXPECT_EQ(physics.overlapPointAll({13, 0}).size(), 1u);
}

// Keeps the trigger pairs its collider is in, entered and not yet exited, as (lower id, higher id).
struct PairSet : Component, ContactHandler {
    // Belongs to the test and is shared by all its handlers. It must be set before the first
    // contact arrives, as the callbacks use it without a null check.
    std::set<std::pair<int32_t, int32_t>>* touching = nullptr;
    // If both colliders of a pair report the contact, they build the same key, and the set holds
    // it once.
    void onTriggerEnter2D(Collider2D& other) override { touching->insert(key(other)); }
    void onTriggerExit2D(Collider2D& other) override { touching->erase(key(other)); }
    std::pair<int32_t, int32_t> key(const Collider2D& other) const {
        // std::minmax returns a pair of references, one of them to the temporary id. The by-value
        // return type copies both before that temporary ends; returning `auto` would leave them
        // dangling.
        const int32_t self = gameObject().getComponent<Collider2D>()->colliderId();
        return std::minmax(self, other.colliderId());
    }
};

TEST_F(PhysicsQueryTest, QueriesAndTriggersAgreeWithAScanOfEveryCollider) {
    physics.layers().define(8, "A");
    physics.layers().define(9, "B");
    // Layer 9 does not meet itself, so pairs within it give no trigger events. The expected pairs
    // leave them out by the same rule.
    physics.layers().setCollision("B", "B", false);
    Random random(23);
    std::set<std::pair<int32_t, int32_t>> touching;
    // A radius above 0 marks a circle. Circles are given at least 0.1 and boxes keep 0, so shapeOf
    // can tell them apart without a separate kind.
    struct Made {
        Collider2D* collider;
        Rigidbody2D* body;
        float radius;  // circles
        Vec2 size;     // boxes
    };
    std::vector<Made> made;
    // Circles and boxes of many sizes, some rotated, some on moving kinematic bodies, and a few far longer
    // than the rest (a ground, a camera box, a wide zone).
    for (int i = 0; i < 160; ++i) {
        GameObject* o = object("Thing", {random.Range(-30.0f, 30.0f), random.Range(-6.0f, 6.0f)});
        o->setLayer(random.Range(0, 2) == 0 ? 8 : 9);
        const bool moving = i % 3 == 0;
        Rigidbody2D* rb = nullptr;
        if (moving) {
            rb = body(o, BodyType::Kinematic);
            rb->setVelocity({random.Range(-6.0f, 6.0f), random.Range(-2.0f, 2.0f)});
        } else {
            o->transform().setRotationZ(random.Range(0.0f, 90.0f));
        }
        // Three in four are triggers; the solid rest give pairs of two solids, which must not show
        // up as trigger pairs.
        const bool trigger = i % 4 != 1;
        Made m{nullptr, rb, 0.0f, {}};
        // The first three are the long ones: 80 x 1, 20 x 12 and 20 x 13, against at most 3 a side
        // for the other boxes.
        if (i < 3) {
            m.size = i == 0 ? Vec2{80.0f, 1.0f} : Vec2{20.0f, 11.0f + static_cast<float>(i)};
            m.collider = box(o, m.size, trigger);
        } else if (i % 2 == 0) {
            m.radius = random.Range(0.1f, 1.5f);
            m.collider = circle(o, m.radius, trigger);
        } else {
            m.size = {random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f)};
            m.collider = box(o, m.size, trigger);
        }
        o->addComponent<PairSet>()->touching = &touching;
        made.push_back(m);
    }
    // Rebuilds a collider's shape from where its transform is now, without going through the
    // world. It applies no scale or offset, which holds only because this test sets neither.
    auto shapeOf = [](const Made& m) {
        const Transform& t = m.collider->transform();
        physics::Shape s;
        s.center = t.position().xy();
        if (m.radius > 0.0f) {
            s.kind = physics::ShapeKind::Circle;
            s.radius = m.radius;
            s.half = {m.radius, m.radius};
        } else {
            s.kind = physics::ShapeKind::Box;
            s.rot = physics::Rot::degrees(t.rotationZ());
            s.half = m.size * 0.5f;
        }
        return s;
    };
    // The reference answer for a query: test each simulated collider in turn, then sort the ids so
    // that they can be compared in order with the world's result.
    auto idsWhere = [&](auto test) {
        std::vector<int32_t> ids;
        for (const Made& m : made)
            if (m.collider->isSimulated() && test(shapeOf(m))) ids.push_back(m.collider->colliderId());
        std::sort(ids.begin(), ids.end());
        return ids;
    };

    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // Now and then a static one is moved or turned by code, and one leaves or comes back.
        Made& moved = made[static_cast<size_t>(random.Range(0, static_cast<int>(made.size())))];
        // Only colliders without a body are moved by hand; the kinematic ones travel by their
        // velocity. The step below picks up the new place.
        if (moved.body == nullptr) {
            moved.collider->transform().setPosition({random.Range(-30.0f, 30.0f), random.Range(-6.0f, 6.0f)});
            moved.collider->transform().setRotationZ(random.Range(0.0f, 90.0f));
        }
        if (frame % 5 == 0) {
            // Starting at 3 keeps the three long shapes in the simulation throughout. A collider
            // switched off stays off until a later pick lands on it.
            Collider2D* toggled = made[static_cast<size_t>(random.Range(3, 40))].collider;
            toggled->setEnabled(!toggled->enabled());
        }
        step();

        // Works out the touching pairs from the places after the step. A pair counts when both are
        // simulated, at least one is a trigger, they are not both on layer 9, and their shapes
        // overlap. A collider switched off must therefore have had its pairs removed by exits.
        std::set<std::pair<int32_t, int32_t>> expected;
        for (size_t i = 0; i < made.size(); ++i)
            for (size_t j = i + 1; j < made.size(); ++j) {
                const Made& a = made[i];
                const Made& b = made[j];
                if (!a.collider->isSimulated() || !b.collider->isSimulated()) continue;
                if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
                if (a.collider->gameObject().layer() == 9 && b.collider->gameObject().layer() == 9) continue;
                if (physics::overlaps(shapeOf(a), shapeOf(b)))
                    expected.insert(std::minmax(a.collider->colliderId(), b.collider->colliderId()));
            }
        EXPECT_EQ(touching, expected);

        for (int q = 0; q < 20; ++q) {
            const Vec2 at{random.Range(-35.0f, 35.0f), random.Range(-8.0f, 8.0f)};
            const float radius = random.Range(0.05f, 4.0f);
            const Vec2 size{random.Range(0.05f, 6.0f), random.Range(0.05f, 6.0f)};
            const float angle = random.Range(0.0f, 90.0f);
            // The kind is left at its default, so this relies on a new Shape being a circle.
            physics::Shape round;
            round.center = at;
            round.radius = radius;
            round.half = {radius, radius};
            physics::Shape square;
            square.kind = physics::ShapeKind::Box;
            square.center = at;
            square.rot = physics::Rot::degrees(angle);
            square.half = size * 0.5f;
            EXPECT_EQ(idsOf(physics.overlapCircleAll(at, radius)),
                      idsWhere([&](const physics::Shape& s) { return physics::overlaps(s, round); }));
            EXPECT_EQ(idsOf(physics.overlapBoxAll(at, size, angle)),
                      idsWhere([&](const physics::Shape& s) { return physics::overlaps(s, square); }));
            EXPECT_EQ(idsOf(physics.overlapPointAll(at)),
                      idsWhere([&](const physics::Shape& s) { return physics::contains(s, at); }));

            const float turn = random.Range(0.0f, 6.2832f);
            const Vec2 direction{std::cos(turn), std::sin(turn)};
            // Every fourth ray has no limit. The scan cuts the reach to 1.0e5, far beyond a field
            // some tens of units wide, so the cut costs no hits.
            const float reach = q % 4 == 0 ? PhysicsWorld::kNoLimit : random.Range(0.0f, 30.0f);
            // The direction from cos and sin already has length 1 up to rounding. It is normalised
            // again because the distances are compared exactly below, and a difference in the last
            // bit could fail the test.
            const Vec2 unit =
                direction * (1.0f / std::sqrt(direction.x * direction.x + direction.y * direction.y));
            // 0 stands for no hit, here and in the comparison with the world's answer, which
            // relies on no collider having the id 0.
            int32_t bestId = 0;
            float bestDistance = 0.0f;
            for (const Made& m : made) {
                float distance = 0.0f;
                Vec2 normal;
                if (!m.collider->isSimulated() ||
                    !physics::raycast(shapeOf(m), at, unit, std::min(reach, 1.0e5f), distance, normal))
                    continue;
                const int32_t id = m.collider->colliderId();
                // The nearest wins, and equal distances go to the lower id. Ties do happen: a ray
                // that starts inside two colliders meets both at distance 0.
                if (bestId == 0 || distance < bestDistance || (distance == bestDistance && id < bestId)) {
                    bestId = id;
                    bestDistance = distance;
                }
            }
            const RaycastHit2D hit = physics.raycast(at, direction, reach);
            EXPECT_EQ(hit.collider != nullptr ? hit.collider->colliderId() : 0, bestId);
            if (bestId != 0) {
                EXPECT_EQ(hit.distance, bestDistance);
            }
        }
    }
}

// Queries between steps, each after a collider joined, left, left and came back at once, turned trigger or
// solid, grew far longer than the rest or shrank again, or was moved by code.
TEST_F(PhysicsQueryTest, QueriesAfterEachJoinLeaveAndChangeFindWhatAScanFinds) {
    Random random(31);
    struct Made {
        GameObject* object;
        CircleCollider2D* collider;
    };
    std::vector<Made> made;
    for (int i = 0; i < 60; ++i) {
        GameObject* o = object("Thing", {random.Range(-20.0f, 20.0f), random.Range(-3.0f, 3.0f)});
        made.push_back({o, circle(o, random.Range(0.1f, 1.0f), i % 2 == 0)});
    }
    // Reads the radius from the collider, since rounds change it, and the position from the
    // transform. Plain circles with no scale or offset are enough for this.
    const auto scan = [&](const physics::Shape& query, bool triggers) {
        std::vector<int32_t> ids;
        for (const Made& m : made) {
            if (!m.collider->isSimulated() || (!triggers && m.collider->isTrigger())) continue;
            physics::Shape s;
            s.center = m.object->transform().position().xy();
            s.radius = m.collider->radius();
            s.half = {s.radius, s.radius};
            if (physics::overlaps(s, query)) ids.push_back(m.collider->colliderId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const Made& m = made[static_cast<size_t>(random.Range(0, static_cast<int>(made.size())))];
        switch (random.Range(0, 6)) {
            case 0:
                m.collider->setEnabled(!m.collider->enabled());
                break;
            case 1:
                // Leaves and joins again with no query or step in between, so the collider must be
                // found as if it had stayed.
                m.collider->setEnabled(false);
                m.collider->setEnabled(true);
                break;
            case 2:
                m.collider->setTrigger(!m.collider->isTrigger());
                break;
            case 3:
                // One change in four sets a radius of 25, more than half the 40-wide field; a
                // later pick can shrink it back to 1 or less.
                m.collider->setRadius(random.Range(0, 4) == 0 ? 25.0f : random.Range(0.1f, 1.0f));
                break;
            case 4:
                m.object->transform().setPosition({random.Range(-20.0f, 20.0f), random.Range(-3.0f, 3.0f)});
                // Without this the collider would still stand at its old place for the queries
                // below, while the scan reads the new one.
                physics.syncTransforms();
                break;
            default:
                // Steps are rare: only this choice, and only in rounds divisible by 10. Nearly all
                // the queries thus see changes that no step has followed.
                if (round % 10 == 0) step();
                break;
        }
        for (int q = 0; q < 4; ++q) {
            physics::Shape query;
            query.center = {random.Range(-25.0f, 25.0f), random.Range(-4.0f, 4.0f)};
            query.radius = random.Range(0.05f, 3.0f);
            query.half = {query.radius, query.radius};
            // Even queries include triggers and odd ones leave them out, so both settings meet the
            // same state in each round.
            const bool triggers = q % 2 == 0;
            EXPECT_EQ(idsOf(physics.overlapCircleAll(query.center, query.radius, {kEveryLayer, triggers})),
                      scan(query, triggers));
        }
    }
}

}  // namespace
}  // namespace engine
