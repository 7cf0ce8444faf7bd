// A transform's change stamp: every write to it or to a transform above it (a re-parenting included) gives a
// stamp not seen before; reads, and writes beside or below it, leave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

struct StampCase {
    const char* what;
    // Applied to one of: the grandparent, the parent, the watched transform, its sibling, its child; the
    // other tree's root is at hand for re-parenting.
    std::function<void(Transform& target, Transform& elsewhere)> write;
    bool noneOnATop = false;  // does nothing to a transform without a parent
};

const StampCase kStampCases[] = {
    {"localPosition",
     [](Transform& t, Transform&) {
         t.setLocalPosition({1, 2, 3});
     }},
    {"localRotation", [](Transform& t, Transform&) { t.setLocalRotationZ(30); }},
    {"localScale",
     [](Transform& t, Transform&) {
         t.setLocalScale({2, 2, 1});
     }},
    {"position",
     [](Transform& t, Transform&) {
         t.setPosition({-4, 5, 0});
     }},
    {"rotation", [](Transform& t, Transform&) { t.setRotationZ(-45); }},
    {"sameValueAgain", [](Transform& t, Transform&) { t.setLocalPosition(t.localPosition()); }},
    {"reparentKeepingWorld", [](Transform& t, Transform& other) { t.setParent(&other, true); }},
    {"reparentKeepingLocal", [](Transform& t, Transform& other) { t.setParent(&other, false); }},
    {"toTheTop", [](Transform& t, Transform&) { t.setParent(nullptr, false); }, true},
};

class TransformStampTest : public ::testing::TestWithParam<StampCase> {
protected:
    Engine engine;
};

TEST_P(TransformStampTest, WritesAtOrAboveChangeItAndNothingElseDoes) {
    for (int at = 0; at < 5; ++at) {
        SCOPED_TRACE(at);
        GameObject* top = GameObject::create("Top");
        GameObject* parent = GameObject::create("Parent", &top->transform());
        GameObject* watched = GameObject::create("Watched", &parent->transform());
        GameObject* sibling = GameObject::create("Sibling", &parent->transform());
        GameObject* child = GameObject::create("Child", &watched->transform());
        GameObject* other = GameObject::create("Other");
        other->transform().setPosition({7, 7, 0});
        Transform* targets[] = {&top->transform(), &parent->transform(), &watched->transform(),
                                &sibling->transform(), &child->transform()};
        const Transform& t = watched->transform();
        const uint64_t before = t.changeStamp();
        const uint64_t newest = std::max(before, other->transform().changeStamp());
        (void)t.position();
        (void)t.lossyScale();
        (void)t.transformPoint({1, 1, 0});
        EXPECT_EQ(t.changeStamp(), before);

        Transform& target = *targets[at];
        GetParam().write(target, other->transform());
        if (at <= 2 && !(at == 0 && GetParam().noneOnATop)) {
            EXPECT_GT(t.changeStamp(), newest);
        } else {
            EXPECT_EQ(t.changeStamp(), before);
        }
        const uint64_t after = t.changeStamp();
        (void)t.rotationZ();
        EXPECT_EQ(t.changeStamp(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformStampTest, ::testing::ValuesIn(kStampCases),
                         [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace engine
