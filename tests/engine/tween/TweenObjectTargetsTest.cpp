// Tweens of engine objects checked by the object's life: transform tweens inside a sequence, a transform
// tween given another target, and a component's own check as a sequence's target.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Owner : Component {};

TEST(TweenObjectTargets, AMoveInASequenceLeavesItsGoneObjectAloneAndTheRestPlaysOn) {
    Engine engine;
    GameObject* doomed = GameObject::create("Doomed");
    GameObject* kept = GameObject::create("Kept");
    TweenHandle sequence = TweenManager::current().sequence();
    sequence.append(DOLocalMove(*doomed, Vec3(8.0f, 0.0f), 0.5f))
        .join(DOLocalMove(*kept, Vec3(0.0f, 6.0f), 0.5f));
    engine.runFrames(10, kFrame);
    destroy(doomed);
    engine.runFrames(40, kFrame);  // under ASan a write through the gone object would fail here
    EXPECT_EQ(kept->transform().localPosition(), Vec3(0.0f, 6.0f));
    EXPECT_FALSE(sequence.isActive());
}

TEST(TweenObjectTargets, AMoveGivenAnotherTargetStillWritesOnlyWhileItsObjectLives) {
    Engine engine;
    GameObject* object = GameObject::create("Mover");
    int key = 0;
    bool keyAlive = true;
    TweenHandle move =
        DOLocalMove(*object, Vec3(10.0f, 0.0f), 1.0f).setTarget(&key, [&] { return keyAlive; });
    engine.runFrames(10, kFrame);
    EXPECT_EQ(DOKill(*object), 0);  // no longer its target
    EXPECT_GT(object->transform().localPosition().x, 0.0f);
    destroy(object);
    engine.runFrames(10, kFrame);  // the check still holds: the tween runs on, writing nothing
    EXPECT_TRUE(move.isActive());
    keyAlive = false;
    engine.runFrames(1, kFrame);
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(TweenManager::current().killByTarget(&key), 0);
}

TEST(TweenObjectTargets, AComponentsOwnCheckEndsItsSequenceWithTheComponentsLife) {
    Engine engine;
    struct Case {
        const char* name;
        bool endLife;  // else the object is destroyed
    };
    for (const Case& c : {Case{"life ends", true}, Case{"destroyed", false}}) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::create("Owner");
        Owner* owner = object->addComponent<Owner>();
        const AliveCheck check = owner->aliveCheck();
        bool killed = false;
        TweenHandle sequence = TweenManager::current().sequence();
        sequence.append(DOLocalMove(*object, Vec3(5.0f, 0.0f), 1.0f)).setTarget(owner, check).onKill([&] {
            killed = true;
        });
        engine.runFrames(5, kFrame);
        EXPECT_TRUE(check());
        EXPECT_TRUE(sequence.isActive());
        const float reached = object->transform().localPosition().x;
        if (c.endLife) {
            detail::registry().endLife(owner->id());
        } else {
            destroy(object);
        }
        engine.runFrames(5, kFrame);
        EXPECT_FALSE(check());
        EXPECT_FALSE(sequence.isActive());
        EXPECT_FALSE(killed);  // a dead target ends it quietly
        if (c.endLife) {
            EXPECT_EQ(object->transform().localPosition().x, reached);
            destroy(object);
        }
    }
}

}  // namespace
}  // namespace engine
