// Covers the follow step: x follows while the height settles on the lock, the target's place in the view
// from the ratios, dead zones and the catch-up that never ends after the first, limits (crossed ones
// included), the instant placement, and a rig that stands still at time scale 0.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraRigFixture.h"
#include "engine/loop/Time.h"
#include "game/battle/session/MyCamera2DFollow.h"

namespace {

using camerarig::Rig;
using engine::Vec3;

// Each test fills rig itself through buildRig, whose lambda sets the follower's fields before the
// first follow step. The expected numbers rest on the fixture's view, 20 wide and 10 high, so a
// change of that size changes the offsets and dead zones worked out below.
class MyCamera2DFollowTest : public camerarig::CameraRigTest {
protected:
    Vec3 rigAt() const { return rig.root->transform().position(); }
    void follow(engine::GameObject* hero) { rig.controller->StartFollow(hero); }

    Rig rig;
};

TEST_F(MyCamera2DFollowTest, CreationLeavesTheParentAndPendsBothCatchUps) {
    engine::GameObject* holder = engine::GameObject::create("Holder");
    holder->transform().setPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject* placed = engine::GameObject::create("Follower", &holder->transform());
    placed->transform().setLocalPosition({1.0f, 2.0f, -10.0f});
    auto* follower = placed->addComponent<MyCamera2DFollow>();
    EXPECT_EQ(placed->transform().parent(), nullptr);
    // Leaving the parent must keep the world position: the holder's x 5 plus the local x 1 gives
    // 6, while y and z pass through because the holder adds 0 to them.
    EXPECT_EQ(placed->transform().position(), (Vec3{6.0f, 2.0f, -10.0f}));
    EXPECT_TRUE(follower->m_ReFollowX);
    EXPECT_TRUE(follower->m_ReFollowY);
    EXPECT_FALSE(follower->m_EnableFollow);
}

TEST_F(MyCamera2DFollowTest, WithTheHeightLockedXFollowsAndTheHeightSettlesOnTheLockPlusOffset) {
    rig = buildRig([](Rig& r) {
        r.follow->m_LockY = true;
        r.follow->m_LockYPos = 2.0f;
        r.follow->m_RatioH = 0.75f;  // offY = 10 x -0.25
    });
    engine::GameObject* hero = target({0.0f, -3.0f});
    follow(hero);
    // The hero walks from x 0 to 27 in jumps of 3, with 20 steps at each stop. The rig may lag
    // behind during the walk, so positions are compared only after the 150 further steps below.
    for (int i = 0; i < 10; ++i) {
        hero->transform().setPosition({static_cast<float>(i) * 3.0f, -3.0f, 0.0f});
        fixedSteps(20);
    }
    fixedSteps(150);
    EXPECT_NEAR(rigAt().x, 27.0f, 0.01f);
    // Lock height 2 plus the offset 10 x -0.25 = -2.5 gives -0.5. The hero's own y of -3 plays no
    // part, and the jump to 6 further down must leave this value alone as well.
    EXPECT_NEAR(rigAt().y, -0.5f, 0.01f);
    EXPECT_EQ(rigAt().z, -10.0f);
    hero->transform().setPosition({27.0f, 6.0f, 0.0f});  // a jump
    fixedSteps(50);
    EXPECT_NEAR(rigAt().y, -0.5f, 0.01f);
}

TEST_F(MyCamera2DFollowTest, ACentredLockEndsItsCatchUpAndHoldsTheHeight) {
    rig = buildRig([](Rig& r) {
        r.follow->m_LockY = true;
        r.follow->m_LockYPos = 1.0f;
    });
    engine::GameObject* hero = target({4.0f, 0.0f});
    follow(hero);
    fixedSteps(150);
    EXPECT_TRUE(rig.follow->m_FollowYDone);
    EXPECT_FALSE(rig.follow->m_ReFollowY);
    // The settled height is kept as read, because the catch-up may end a little short of the lock
    // at 1. That is why the next check allows 0.1, while the later one asks for exactly this
    // value.
    const float settled = rigAt().y;
    EXPECT_NEAR(settled, 1.0f, 0.1f);
    hero->transform().setPosition({8.0f, 30.0f, 0.0f});
    fixedSteps(100);
    // Once the catch-up is done nothing may write the height again, so exact equality holds even
    // with the hero at y 30. The x axis keeps its own state and still follows to 8.
    EXPECT_EQ(rigAt().y, settled);
    EXPECT_NEAR(rigAt().x, 8.0f, 0.01f);
}

TEST_F(MyCamera2DFollowTest, TheRatiosPlaceTheTargetInTheView) {
    rig = buildRig([](Rig& r) { r.follow->SetTargetRatio(0.25f, 0.5f); });
    // A target a quarter of the way across needs the camera to its right: 20 x (0.5 - 0.25) = 5. A
    // ratio of 0.5 centres the target on that axis and gives offset 0.
    EXPECT_EQ(rig.follow->GetCamOffset(), (engine::Vec2{5.0f, 0.0f}));
    engine::GameObject* hero = target({7.0f, 0.0f});
    follow(hero);
    fixedSteps(200);
    // The rig's x is the middle of the view, so half the width leads to the left edge. With the
    // hero at 7 the rig settles at 12, the edge lies at 2, and the target stands 5 units in, a
    // quarter of 20.
    const float left = rigAt().x - rig.follow->m_CamW / 2.0f;
    EXPECT_NEAR(7.0f - left, rig.follow->m_CamW / 4.0f, 0.01f);
    EXPECT_TRUE(rig.follow->m_ReFollowX);  // with no dead zone the re-follow is always on
}

// The two flags are checked together. The first catch-up sets m_FollowXDone and clears
// m_ReFollowX, and from then on only leaving the dead zone turns m_ReFollowX on again. The moves
// are chosen around the threshold of 5: first about 3 from the rig, then about 9, then 1.
TEST_F(MyCamera2DFollowTest, AfterTheFirstCatchUpADeadZoneHoldsButAReFollowNeverEnds) {
    rig = buildRig([](Rig& r) {
        r.follow->m_DeltaX = 0.5f;  // thrX = 20 x 0.5 x 0.5 = 5
        r.follow->m_DeltaY = 0.0f;
    });
    engine::GameObject* hero = target({3.0f, 0.0f});
    follow(hero);
    fixedSteps(150);
    EXPECT_TRUE(rig.follow->m_FollowXDone);
    EXPECT_FALSE(rig.follow->m_ReFollowX);
    const float caught = rigAt().x;
    EXPECT_NEAR(caught, 3.0f, 0.1f);

    hero->transform().setPosition({6.0f, 0.0f, 0.0f});  // inside the dead zone: held
    fixedSteps(50);
    EXPECT_EQ(rigAt().x, caught);

    hero->transform().setPosition({12.0f, 0.0f, 0.0f});  // out of it: a re-follow starts
    fixedSteps(150);
    EXPECT_NEAR(rigAt().x, 12.0f, 0.01f);
    EXPECT_TRUE(rig.follow->m_ReFollowX);
    // This move of 1 unit lies well inside the threshold of 5 and would be held if the re-follow
    // had ended, so reaching 13 proves that it is still running.
    hero->transform().setPosition({13.0f, 0.0f, 0.0f});  // and never ends: small moves are followed
    fixedSteps(150);
    EXPECT_NEAR(rigAt().x, 13.0f, 0.01f);

    rig.controller->StartFollow(hero);  // a new start clears the done flags
    EXPECT_FALSE(rig.follow->m_FollowXDone);
}

TEST_F(MyCamera2DFollowTest, Limits) {
    struct Case {
        const char* name;
        float minX, maxX;
        float heroX;
        float expected;
    } cases[] = {
        {"below the minimum", 5.0f, 40.0f, -20.0f, 5.0f},
        {"above the maximum", -40.0f, 3.0f, 20.0f, 3.0f},
        {"between", -40.0f, 40.0f, 8.0f, 8.0f},
        {"crossed: the maximum wins", 5.0f, 3.0f, 4.0f, 3.0f},
        {"crossed, target far left", 5.0f, 3.0f, -30.0f, 3.0f},
    };
    for (const Case& c : cases) {
        rig = buildRig([&c](Rig& r) {
            r.follow->m_EnableLimitX = true;
            r.follow->m_MinPos = {c.minX, -100.0f};
            r.follow->m_MaxPos = {c.maxX, 100.0f};
        });
        engine::GameObject* hero = target({c.heroX, 0.0f});
        follow(hero);
        fixedSteps(200);
        EXPECT_NEAR(rigAt().x, c.expected, 0.01f) << c.name;
        // Both objects go before the next case builds its own, and the single frame lets the
        // pending destruction finish, so no earlier rig or hero is left in the scene.
        engine::destroy(rig.root);
        engine::destroy(hero);
        frames(1);
    }
}

TEST_F(MyCamera2DFollowTest, NothingMovesAtTimeScaleZeroOrWithoutFollowing) {
    rig = buildRig();
    engine::GameObject* hero = target({10.0f, 3.0f});
    rig.root->transform().setPosition({0.0f, 0.0f, -10.0f});
    follow(hero);
    // Following is already switched on here, so the rig stands still only because of the time
    // scale. The single step after the scale returns to 1 shows that the follow was waiting and
    // had not been lost.
    engine::Time::setTimeScale(0.0f);
    frames(120);
    EXPECT_EQ(rigAt(), (Vec3{0.0f, 0.0f, -10.0f}));
    engine::Time::setTimeScale(1.0f);
    fixedSteps(1);
    EXPECT_GT(rigAt().x, 0.0f);

    rig.controller->StopFollow();
    const Vec3 stopped = rigAt();
    fixedSteps(50);
    EXPECT_EQ(rigAt(), stopped);
    // Switching the follow on by hand with an empty target handle must move nothing.
    // GetTargetPosition then falls back to the rig's own position, so a caller gets a usable point
    // without a target.
    rig.follow->m_Target.reset();
    rig.follow->m_EnableFollow = true;
    fixedSteps(10);
    EXPECT_EQ(rigAt(), stopped);
    EXPECT_EQ(rig.follow->GetTargetPosition(), stopped);
}

TEST_F(MyCamera2DFollowTest, ForcedPlacementAndTheMinimumFromTheTarget) {
    rig = buildRig([](Rig& r) {
        r.follow->m_EnableLimitX = true;
        r.follow->m_MaxPos = {-50.0f, 0.0f};
        // The last two values are the view size used from here on, 16 x 8 in place of the
        // fixture's 20 x 10. The 99 must not reach the rig, whose z is still expected to be -10
        // after the forced placement.
        r.follow->SetOffsetZ(99.0f, 16.0f, 8.0f);
        r.follow->SetTargetRatio(0.25f, 0.75f);
    });
    rig.follow->ForceUpdateOffset();  // no target: nothing
    EXPECT_EQ(rigAt(), (Vec3{0.0f, 0.0f, 0.0f}));
    engine::GameObject* hero = target({10.0f, 2.0f});
    rig.follow->StartFollow(hero, false);
    rig.follow->ForceUpdateOffset();
    // The sums are 10 + 4 = 14 and 2 - 2 = 0. The rig arrives in one call with no step run, even
    // though StartFollow came just before it.
    EXPECT_EQ(rigAt(), (Vec3{14.0f, 0.0f, -10.0f}));  // offsets 16 x 0.25 and 8 x -0.25; the limit ignored
    EXPECT_EQ(rig.follow->GetTargetPosition(), (Vec3{10.0f, 2.0f, 0.0f}));
    rig.follow->UpdateMinPos();
    EXPECT_EQ(rig.follow->m_MinPos.x, 10.0f + 4.0f - 15.0f);
}

}  // namespace
