// Covers the sound-object pool: containers made on first use, takes in hand-back order, new objects from
// the template, delayed hand-backs in real time, objects destroyed before their hand-back, and lives:
// outside handles end with a hand-back while the template's references to its own parts hold.
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/sound/Pooling.h"
#include "game/sound/SoundTestSupport.h"

namespace {

// The cases take objects from the pool by name, hand them back at once or after a delay, and then
// judge the result by the active flag, the container's child count and pointer identity. An idle
// object is a child of the container named after its key, and a take moves it out again. Time is
// advanced by stepping the engine in frames of kFrame, so a wait is a count of frames and does not
// depend on the speed of the machine.
constexpr double kFrame = 1.0 / 60.0;

// A template's root that keeps a reference to its own child part, taken by the factory.
class Burst : public engine::Component {
public:
    engine::Handle<engine::GameObject> image;
};

class PoolingTest : public soundtest::EngineTest {
protected:
    // The instance is looked up on every call and dereferenced unchecked, so it must not be null
    // while a case runs.
    Pooling& pool() { return *Pooling::Instance(); }
};

TEST_F(PoolingTest, FirstTakeMakesTheContainerAndANewObjectFromTheTemplate) {
    engine::GameObject* object = pool().SpawnObject("SoundObject", true, engine::Vec3{1, 2, 0});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "SoundObject");
    EXPECT_TRUE(object->activeSelf());
    // An object in use has no parent, so it no longer counts among the container's children.
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(object->transform().position().x, 1.0f);
    EXPECT_NE(pool().transform().find("SoundObject"), nullptr);
    EXPECT_EQ(pool().gameObject().name(), "Pooling");
    EXPECT_EQ(pool().gameObject().sceneId(), engine::World::kPersistentScene);
    // No template: an empty container yields nothing.
    EXPECT_EQ(pool().SpawnObject("NoSuchThing"), nullptr);
}

TEST_F(PoolingTest, TakesReturnTheEarliestHandedBack) {
    // Both takes come before any hand-back, so they need two separate objects.
    engine::GameObject* a = pool().SpawnObject("SoundObject");
    engine::GameObject* b = pool().SpawnObject("SoundObject");
    pool().ReturnImmediately("SoundObject", a);
    // A delay of 0 hands back within the call: the count of 2 below is reached without running a
    // frame.
    pool().ReturnObject("SoundObject", b, 0.0f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool().Container("SoundObject").childCount(), 2);
    // First in, first out: a pool that gave out the latest hand-back would return b here. The
    // false argument leaves the object inactive.
    EXPECT_EQ(pool().SpawnObject("SoundObject", false), a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool().SpawnObject("SoundObject"), b);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(PoolingTest, DelayedHandBackCountsRealTimeAlsoWhilePaused) {
    struct Case {
        float delay;
        double returnedAfter;  // seconds of real time
    } cases[] = {{-1.0f, 0.0}, {0.0f, 0.0}, {1.5f, 1.5}};
    // With game time standing still, a wait counted in game time would never end, and the 1.5 s
    // case would fail.
    engine::Time::setTimeScale(0.0f);
    for (const Case& c : cases) {
        engine::GameObject* object = pool().SpawnObject("SoundObject");
        pool().ReturnObject("SoundObject", object, c.delay);
        if (c.returnedAfter > 0) {
            // 1.5 s is 90 frames. The cast may truncate to 89, so the first check comes after 87
            // or 88 frames (at most 1.467 s), and the 4 further frames reach at least 91 (1.517
            // s).
            engine.runFrames(static_cast<int64_t>(c.returnedAfter / kFrame) - 2, kFrame);
            EXPECT_TRUE(object->activeSelf()) << c.delay;
            engine.runFrames(4, kFrame);
        }
        EXPECT_FALSE(object->activeSelf()) << c.delay;
    }
}

TEST_F(PoolingTest, ObjectDestroyedBeforeItsHandBackIsNotReturned) {
    engine::GameObject* object = pool().SpawnObject("SoundObject");
    pool().ReturnObject("SoundObject", object, 0.5f);
    engine::destroy(object);
    // 60 frames are 1 s, well past the 0.5 s at which the hand-back falls due.
    engine.runFrames(60, kFrame);
    EXPECT_EQ(pool().Container("SoundObject").childCount(), 0);
    engine::GameObject* fresh = pool().SpawnObject("SoundObject");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isDestroyed());
}

TEST_F(PoolingTest, HandBacksEndOutsideHandlesWhileTheTemplatesOwnReferencesHold) {
    engine.resources().registerTemplate("Prefabs/CoinBurst", [] {
        engine::GameObject* root = engine::GameObject::create("CoinBurst");
        engine::GameObject* image = engine::GameObject::create("Image", &root->transform());
        root->addComponent<Burst>()->image = image;
        return root;
    });
    engine::GameObject* first = nullptr;
    for (int cycle = 1; cycle <= 10; ++cycle) {
        SCOPED_TRACE(cycle);
        engine::GameObject* object = pool().SpawnObject("CoinBurst", true, engine::Vec3{0, 0, 0});
        ASSERT_NE(object, nullptr);
        if (first == nullptr) first = object;
        EXPECT_EQ(object, first);  // the same object in every life
        auto* burst = object->getComponent<Burst>();
        ASSERT_NE(burst, nullptr);
        ASSERT_TRUE(burst->image);
        EXPECT_EQ(burst->image->name(), "Image");
        // These handles are made anew in each cycle and never reassigned, so only the hand-back
        // can end them. The last one points to the same child as burst->image, which shows that
        // the holder of a handle decides whether it ends, not its target.
        const engine::Handle<engine::GameObject> outside(object);
        const engine::Handle<Burst> outsideComponent(burst);
        const engine::Handle<engine::GameObject> outsidePart(burst->image.get());
        engine.step(kFrame);

        pool().ReturnImmediately("CoinBurst", object);
        EXPECT_FALSE(outside);
        EXPECT_FALSE(outsideComponent);
        EXPECT_FALSE(outsidePart);
        // The raw pointer is still usable here because a hand-back keeps the object and its
        // components instead of destroying them.
        EXPECT_TRUE(burst->image);
    }
}

TEST_F(PoolingTest, ADelayedHandBackSkipsAnObjectHandedBackAndOutAgain) {
    engine::GameObject* object = pool().SpawnObject("SoundObject");
    pool().ReturnObject("SoundObject", object, 0.5f);
    // This ends the life for which the 0.5 s wait was started. If the wait looked only at the
    // object, it would take it away from its next user halfway through the 60 frames.
    pool().ReturnImmediately("SoundObject", object);
    ASSERT_EQ(pool().SpawnObject("SoundObject"), object);
    engine.runFrames(60, kFrame);
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
