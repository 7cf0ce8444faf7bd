// Covers the sound-object pool: containers made on first use, takes in hand-back order, new objects from
// the template, delayed hand-backs in real time and objects destroyed before their hand-back.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/sound/Pooling.h"
#include "game/sound/SoundTestSupport.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class PoolingTest : public soundtest::EngineTest {
protected:
    Pooling& pool() { return *Pooling::Instance(); }
};

TEST_F(PoolingTest, FirstTakeMakesTheContainerAndANewObjectFromTheTemplate) {
    engine::GameObject* object = pool().SpawnObject("SoundObject", true, engine::Vec3{1, 2, 0});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "SoundObject");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(object->transform().position().x, 1.0f);
    EXPECT_NE(pool().transform().find("SoundObject"), nullptr);
    EXPECT_EQ(pool().gameObject().name(), "Pooling");
    EXPECT_EQ(pool().gameObject().sceneId(), engine::World::kPersistentScene);
    // No template: an empty container yields nothing.
    EXPECT_EQ(pool().SpawnObject("NoSuchThing"), nullptr);
}

TEST_F(PoolingTest, TakesReturnTheEarliestHandedBack) {
    engine::GameObject* a = pool().SpawnObject("SoundObject");
    engine::GameObject* b = pool().SpawnObject("SoundObject");
    pool().ReturnImmediately("SoundObject", a);
    pool().ReturnObject("SoundObject", b, 0.0f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool().Container("SoundObject").childCount(), 2);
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
    engine::Time::setTimeScale(0.0f);
    for (const Case& c : cases) {
        engine::GameObject* object = pool().SpawnObject("SoundObject");
        pool().ReturnObject("SoundObject", object, c.delay);
        if (c.returnedAfter > 0) {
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
    engine.runFrames(60, kFrame);
    EXPECT_EQ(pool().Container("SoundObject").childCount(), 0);
    engine::GameObject* fresh = pool().SpawnObject("SoundObject");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isDestroyed());
}

}  // namespace
