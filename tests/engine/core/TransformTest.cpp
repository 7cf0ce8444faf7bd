// World and local transform values through parent chains, re-parenting and sibling order.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Builds small object trees, writes local or world values on one transform and reads the outcome
// there or further down the chain, against numbers worked out by hand. World values combine the
// transform's own values with those of its parents, so a write to a parent shows in its children.
// Vectors are compared within 1e-4 on each axis, because turns go through sines and cosines and
// need not come out exact. The engine is constructed before the objects, and those created without
// a parent become roots of its world.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One parent and child pair. The parent's scale acts on childLocal first, then its z turn in
// degrees, then its position, which gives expectedWorld.
struct ChainCase {
    const char* what;
    Vec3 parentPosition;
    float parentRotation;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectedWorld;
};

class TransformChain : public ::testing::TestWithParam<ChainCase> {
protected:
    Engine engine;
};

TEST_P(TransformChain, ChildWorldPosition) {
    const ChainCase& c = GetParam();
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setLocalPosition(c.parentPosition);
    parent->transform().setLocalRotationZ(c.parentRotation);
    parent->transform().setLocalScale(c.parentScale);
    GameObject* child = GameObject::create("Child", &parent->transform());
    child->transform().setLocalPosition(c.childLocal);
    expectNear(child->transform().position(), c.expectedWorld);
    // Setting the world position back gives the same local one.
    child->transform().setPosition(c.expectedWorld);
    // The way back has to undo the same steps in reverse order, so the table needs parent scales
    // without a zero: a flattened axis could not return its local value.
    expectNear(child->transform().localPosition(), c.childLocal);
}

// The last row traced: {1, 0, 0} scaled by 2 is {2, 0, 0}, turned by 90 degrees is {0, 2, 0}, and
// moved by {1, 1, 0} is {1, 3, 0}. Turning before scaling would look the same here, since x and y
// share one scale.
const ChainCase chainCases[] = {
    {"translation", {10, 5, 1}, 0, {1, 1, 1}, {1, 2, 3}, {11, 7, 4}},
    {"rotation", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    {"scale", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
    {"mirrored", {4, 0, 0}, 0, {-1, 1, 1}, {1, 0, 0}, {3, 0, 0}},
    {"all", {1, 1, 0}, 90, {2, 2, 1}, {1, 0, 0}, {1, 3, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, TransformChain, ::testing::ValuesIn(chainCases),
                         [](const auto& param) { return std::string(param.param.what); });

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TransformTest, RotationAndScaleCompose) {
    GameObject* a = GameObject::create("A");
    a->transform().setLocalRotationZ(30);
    a->transform().setLocalScale({2, -1, 1});
    GameObject* b = GameObject::create("B", &a->transform());
    b->transform().setLocalRotationZ(15);
    b->transform().setLocalScale({3, 2, 1});
    // The z turns add up, 30 + 15, even though the parent mirrors y. The scales multiply axis by
    // axis: 2 * 3 and -1 * 2.
    EXPECT_FLOAT_EQ(b->transform().rotationZ(), 45);
    expectNear(b->transform().lossyScale(), {6, -2, 1});
    // A world turn is stored as a local one by taking off the parent's: 0 - 30 = -30.
    b->transform().setRotationZ(0);
    EXPECT_FLOAT_EQ(b->transform().localRotationZ(), -30);
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
    GameObject* holder = GameObject::create("Holder");
    holder->transform().setLocalPosition({5, 5, 0});
    holder->transform().setLocalScale({2, 2, 1});
    GameObject* item = GameObject::create("Item");
    item->transform().setLocalPosition({1, 1, 0});

    // Without a second argument the world values are kept, so the local ones are recomputed: (1 -
    // 5) / 2 = -2 on x and y, and a local scale of one half cancels the holder's 2.
    item->transform().setParent(&holder->transform());
    expectNear(item->transform().position(), {1, 1, 0});
    expectNear(item->transform().localPosition(), {-2, -2, 0});
    expectNear(item->transform().lossyScale(), {1, 1, 1});

    // With false the local values stay and the world ones move: -2 is now read without a parent.
    // Back under the holder it gives 5 + 2 * -2 = 1 again.
    item->transform().setParent(nullptr, false);
    expectNear(item->transform().position(), {-2, -2, 0});
    item->transform().setParent(&holder->transform(), false);
    expectNear(item->transform().position(), {1, 1, 0});
}

TEST_F(TransformTest, CyclesAreRefused) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B", &a->transform());
    // B already hangs below A, so this would close a loop and a walk up the parents would never
    // end. The call leaves both links as they were; being one's own parent is refused the same
    // way.
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    a->transform().setParent(&a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* x = GameObject::create("X", &parent->transform());
    GameObject* y = GameObject::create("Y", &parent->transform());
    GameObject* z = GameObject::create("Z", &parent->transform());
    // An inactive child keeps its place: Z still counts in the sibling order and is still found by
    // name below.
    z->setActive(false);
    EXPECT_EQ(y->transform().siblingIndex(), 1);
    z->transform().setAsFirstSibling();
    EXPECT_EQ(parent->transform().child(0), &z->transform());
    x->transform().setAsLastSibling();
    EXPECT_EQ(parent->transform().child(2), &x->transform());
    // An index past the end is clamped to the last place. The order goes X Y Z, then Z X Y, then Z
    // Y X, and ends as Z X Y with Y at 2.
    y->transform().setSiblingIndex(99);
    EXPECT_EQ(y->transform().siblingIndex(), 2);
    EXPECT_EQ(parent->transform().child(3), nullptr);
    EXPECT_EQ(parent->transform().find("Z"), &z->transform());
    EXPECT_EQ(parent->transform().find("W"), nullptr);

    GameObject* root2 = GameObject::create("Root2");
    // Roots have sibling indices too, counted in the world's root list: Parent holds 0, so the new
    // one gets 1.
    EXPECT_EQ(root2->transform().siblingIndex(), 1);
    root2->transform().setAsFirstSibling();
    EXPECT_EQ(engine.world().roots().front(), root2);
}

TEST_F(TransformTest, PointsAndVectorsBothWays) {
    GameObject* frame = GameObject::create("Frame");
    frame->transform().setLocalPosition({3, 4, 0});
    frame->transform().setLocalRotationZ(90);
    frame->transform().setLocalScale({2, 2, 1});
    // {1, 0, 0} doubles to {2, 0, 0}, turns to {0, 2, 0} and moves by {3, 4, 0} to {3, 6, 0}. The
    // vector calls below leave out the position, so they stop at {0, 2, 0}.
    expectNear(frame->transform().transformPoint({1, 0, 0}), {3, 6, 0});
    expectNear(frame->transform().inverseTransformPoint({3, 6, 0}), {1, 0, 0});
    expectNear(frame->transform().transformVector({1, 0, 0}), {0, 2, 0});
    expectNear(frame->transform().inverseTransformVector({0, 2, 0}), {1, 0, 0});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Turns out of the plane: a point seen after the z turn, then the x turn, then the y turn, flat.
TEST(TransformTiltTest, TurnsAboutXAndYSquashThePlaneByTheirCosines) {
    Engine engine;
    struct Case {
        const char* what;
        Vec3 turn;  // x, y, z degrees
        Vec3 local;
        Vec3 world;
    } cases[] = {
        {"y 60 halves x", {0, 60, 0}, {2, 1, 0}, {1, 1, 0}},
        {"y 90 is edge-on", {0, 90, 0}, {2, 1, 0}, {0, 1, 0}},
        {"y 180 mirrors", {0, 180, 0}, {2, 1, 0}, {-2, 1, 0}},
        {"y -60 halves x too", {0, -60, 0}, {2, 1, 0}, {1, 1, 0}},
        {"x 60 halves y", {60, 0, 0}, {2, 1, 0}, {2, 0.5f, 0}},
        {"z 90 then y 60", {0, 60, 90}, {1, 0, 0}, {0, 1, 0}},
        {"z 90 then y 60, up", {0, 60, 90}, {0, 1, 0}, {-0.5f, 0, 0}},
    };
    // The last row traced: the z turn takes {0, 1, 0} to {-1, 0, 0}, then the y turn of 60 degrees
    // shortens x by its cosine, 0.5, to -0.5. With the y turn first the point would end at {-1, 0,
    // 0}, so this row pins the order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = GameObject::create(c.what);
        object->transform().setLocalRotationX(c.turn.x);
        object->transform().setLocalRotationY(c.turn.y);
        object->transform().setLocalRotationZ(c.turn.z);
        expectNear(object->transform().transformPoint(c.local), c.world);
        // The world z turn is still the sum of the z turns.
        EXPECT_FLOAT_EQ(object->transform().rotationZ(), c.turn.z);
    }
}

TEST(TransformTiltTest, AChildOfATurnedParentIsSquashedAndMapsBack) {
    Engine engine;
    GameObject* parent = GameObject::create("Card");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalRotationY(60.0f);
    GameObject* child = GameObject::create("Face", &parent->transform());
    child->transform().setLocalPosition({4, 2, 0});
    child->transform().setLocalRotationY(60.0f);
    // The parent's y turn halves x: 10 + 4 * 0.5 = 12. In the next check the child's own turn
    // halves 4 to 2, its position makes that 6, and the parent gives 10 + 6 * 0.5 = 13.
    expectNear(child->transform().position(), {12, 2, 0});
    expectNear(child->transform().transformPoint({4, 0, 0}), {13, 2, 0});
    expectNear(child->transform().inverseTransformPoint({13, 2, 0}), {4, 0, 0});
    // The cosines multiply down the chain, 0.5 * 0.5, where z turns would add.
    EXPECT_NEAR(child->transform().tiltScale().x, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(child->transform().tiltScale().y, 1.0f);
    // Each turn is a change the stamps see.
    const uint64_t before = child->transform().changeStamp();
    parent->transform().setLocalRotationX(10.0f);
    EXPECT_GT(child->transform().changeStamp(), before);
    // Edge-on, nothing maps back rather than a division by zero.
    parent->transform().setLocalRotationY(90.0f);
    // At 90 degrees x is flattened to nothing and its original value is lost, so only a finite
    // answer is asked for, not a particular one.
    const Vec3 back = child->transform().inverseTransformPoint({13, 2, 0});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y));
}

}  // namespace
}  // namespace engine
