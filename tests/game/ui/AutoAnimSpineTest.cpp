// Covers the skeletal animation played on enable: on both figures, from a cleared state, looping when asked.
#include <gtest/gtest.h>

#include "engine/animation/AnimationTestPackage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/ui/AutoAnimSpine.h"

namespace {

// Wires one component to a world figure and a UI figure of the same skeleton, then toggles the
// object to see what each enable starts on them. Track 0 carries the component's animation, and
// track 1 is filled by hand to prove the clearing.
TEST(AutoAnimSpineTest, PlaysOnBothFiguresAtEveryEnable) {
    engine::log::setStderrEnabled(false);
    // Declared before the engine, so it is destroyed after it.
    animation_test::TempPackage package;
    package.writeSkeleton("Tester", animation_test::kTesterSkeleton);
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("Chest");
    // Kept inactive while the fields are filled in, because the component plays as soon as it is
    // enabled.
    object->setActive(false);
    auto* world = object->addComponent<engine::SkeletonAnimation>("Tester");
    auto* ui = engine::GameObject::create("ChestUi", &object->transform())
                   ->addComponent<engine::SkeletonGraphic>("Tester");
    auto* spine = object->addComponent<AutoAnimSpine>();
    spine->m_SkeletonAnim = world;
    spine->m_SkeletonGraphic = ui;
    spine->animName = "idle";
    spine->loopAnim = true;
    object->setActive(true);
    EXPECT_EQ(world->state().getCurrent(0).animationName(), "idle");
    EXPECT_TRUE(world->state().getCurrent(0).loop());
    EXPECT_EQ(ui->state().getCurrent(0).animationName(), "idle");

    // A leftover on a track the component does not play on; only a full clear at the next enable
    // can remove it.
    world->state().setAnimation(1, "walk", true);
    object->setActive(false);
    object->setActive(true);
    EXPECT_FALSE(world->state().getCurrent(1));  // every track cleared first
    EXPECT_EQ(world->state().getCurrent(0).animationName(), "idle");
    engine::log::setStderrEnabled(true);
}

}  // namespace
