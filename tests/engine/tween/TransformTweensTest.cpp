// Transform tweens driven by the engine's frame loop, and their binding to the object's life.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;

// Starts tweens on game objects and lets Engine::runFrames advance them in frames of 1/60 s, then
// looks at the transform and at the number of tweens left. The engine has to exist before the
// objects and tweens, since its own manager is the one that plays them. Frame counts run past the
// durations, so that a finished tween has also been removed when it is counted.
constexpr double kFrame = 1.0 / 60.0;

TEST(TransformTweens, MoveReachesItsEndThroughTheFrameLoop) {
    Engine engine;
    GameObject* object = GameObject::create("Mover");
    DOLocalMove(*object, Vec3(10.0f, 0.0f), 0.5f).setEase(Ease::Linear);
    engine.runFrames(15, kFrame);
    // 15 frames are 0.25 s, half the duration. The tolerance covers one frame of travel, 10 / 30 =
    // 0.33.
    EXPECT_NEAR(object->transform().localPosition().x, 5.0f, 0.4f);
    engine.runFrames(20, kFrame);
    EXPECT_EQ(object->transform().localPosition(), Vec3(10.0f, 0.0f));
    EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST(TransformTweens, TweensOfADestroyedObjectStopWithoutTouchingIt) {
    Engine engine;
    GameObject* object = GameObject::create("Doomed");
    bool completed = false;
    DOScale(*object, 3.0f, 1.0f).onComplete([&] { completed = true; });
    DOLocalRotateZ(*object, 90.0f, 1.0f);
    engine.runFrames(5, kFrame);
    destroy(object);
    // 90 frames are 1.5 s, longer than either tween would still have needed.
    engine.runFrames(90, kFrame);  // under ASan a write through a dead object would fail here
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST(TransformTweens, KillByObjectCompletesWhenAsked) {
    Engine engine;
    GameObject* object = GameObject::create("Target");
    DOLocalMove(*object, Vec3(4.0f, 2.0f), 1.0f);
    engine.runFrames(3, kFrame);
    EXPECT_EQ(DOKill(*object, true), 1);
    EXPECT_EQ(object->transform().localPosition(), Vec3(4.0f, 2.0f));
}

TEST(TransformTweens, TurnsAboutXAndYReachTheirEnds) {
    Engine engine;
    GameObject* card = GameObject::create("Card");
    DOLocalRotateY(*card, 90.0f, 0.5f).setEase(Ease::Linear);
    engine.runFrames(15, kFrame);
    // The card turns 3 degrees a frame, so 4 allows for being one frame off.
    EXPECT_NEAR(card->transform().localRotationY(), 45.0f, 4.0f);
    engine.runFrames(20, kFrame);
    EXPECT_FLOAT_EQ(card->transform().localRotationY(), 90.0f);
    // At 90 degrees the card is seen edge-on, so its width shrinks to about cos 90 = 0.
    EXPECT_NEAR(card->transform().tiltScale().x, 0.0f, 1e-6f);

    GameObject* die = GameObject::create("Die");
    DOLocalRotateX(*die, -30.0f, 0.2f);
    DOLocalRotate(*card, Vec3(20.0f, 0.0f, 45.0f), 0.2f);
    engine.runFrames(20, kFrame);
    EXPECT_FLOAT_EQ(die->transform().localRotationX(), -30.0f);
    EXPECT_FLOAT_EQ(card->transform().localRotationX(), 20.0f);
    EXPECT_FLOAT_EQ(card->transform().localRotationY(), 0.0f);
    EXPECT_FLOAT_EQ(card->transform().localRotationZ(), 45.0f);
    EXPECT_EQ(engine.tweens().activeCount(), 0);
}

}  // namespace
