// Covers the camera shake: random legs around the resting point and one home, each ending within a fifth
// of the intensity of its point; nothing while vibration is off; a shake that could never end refused; the
// same seed giving the same legs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraRigFixture.h"
#include "engine/random/Random.h"
#include "game/battle/session/CameraControl.h"
#include "game/player/GameSetting.h"

namespace {

using camerarig::Rig;
using engine::Vec3;

// The tests run shakes on a rig whose axis rests away from the origin, then compare what the axis
// did with that resting point. A shake is stepped frame by frame and cut into legs, a new one
// starting whenever the shaker changes its next point. One rig serves a whole test, so every shake
// is run to its end before another begins.
struct Leg {
    Vec3 point;
    Vec3 endedAt;
};

class CameraControlTest : public camerarig::CameraRigTest {
protected:
    void SetUp() override {
        // The offset is set in the callback so that it is in place before the shaker wakes and
        // takes its base from it. Being nonzero, it also tells a return to rest from a reset to
        // the origin.
        rig = buildRig([](Rig& r) { r.axis->transform().setLocalPosition({0.5f, -0.25f, 0.0f}); });
        frames(1);
    }

    // Runs frames until the shake ends, noting each leg's point and where the axis was when it ended.
    std::vector<Leg> runShake() {
        std::vector<Leg> legs;
        // The first point is already chosen when the shake starts, so it is read before any frame
        // runs.
        Vec3 point = rig.shaker->_nextShakePosition;
        // The cap is about 33 seconds of frames: a shake that never ends fails on its leg count
        // instead of hanging the test.
        for (int i = 0; i < 2000 && rig.shaker->_isShaking; ++i) {
            frames(1);
            const Vec3 at = rig.axis->transform().localPosition();
            // The end is checked first because the last leg has no following point to reveal it.
            // Its endedAt is therefore the position after the snap home, not where the leg
            // arrived.
            if (!rig.shaker->_isShaking) {
                legs.push_back({point, at});
            } else if (!(rig.shaker->_nextShakePosition == point)) {
                legs.push_back({point, at});
                point = rig.shaker->_nextShakePosition;
            }
        }
        return legs;
    }

    Rig rig;
};

TEST_F(CameraControlTest, FiveShakesMakeFourRandomLegsAndOneHome) {
    EXPECT_FALSE(rig.shaker->enabled());  // idle until a shake
    EXPECT_EQ(rig.shaker->_baseX, 0.5f);
    EXPECT_EQ(rig.shaker->_baseY, -0.25f);
    const Vec3 rigBefore = rig.root->transform().position();

    rig.controller->ShakeCam(0.2f, 5, 3.0f);
    EXPECT_TRUE(rig.shaker->enabled());
    const std::vector<Leg> legs = runShake();
    ASSERT_EQ(legs.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        // With base (0.5, -0.25) and intensity 0.2, x stays within 0.3 to 0.7 and y within -0.45
        // to -0.05.
        EXPECT_LE(std::abs(legs[i].point.x - 0.5f), 0.2f) << i;
        EXPECT_LE(std::abs(legs[i].point.y + 0.25f), 0.2f) << i;
        const float dx = legs[i].endedAt.x - legs[i].point.x;
        const float dy = legs[i].endedAt.y - legs[i].point.y;
        // A fifth of the intensity 0.2 is 0.04, so this limit must change along with the intensity
        // passed above.
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 0.04f) << i;
    }
    EXPECT_EQ(legs[4].point, (Vec3{0.5f, -0.25f, 0.0f}));
    EXPECT_EQ(rig.axis->transform().localPosition(), (Vec3{0.5f, -0.25f, 0.0f}));  // snapped home
    EXPECT_FALSE(rig.shaker->_isShaking);
    EXPECT_FALSE(rig.shaker->enabled());
    EXPECT_EQ(rig.root->transform().position(), rigBefore);  // the followed position never moves
}

TEST_F(CameraControlTest, OneShakeOrFewerMakesOneRandomLegThenSnapsHome) {
    // Counts of 0 and -2 behave like 1: a single random leg, with no separate leg home before the
    // snap.
    for (int shakes : {1, 0, -2}) {
        rig.shaker->Shake(0.3f, shakes, 4.0f);
        const std::vector<Leg> legs = runShake();
        ASSERT_EQ(legs.size(), 1u) << shakes;
        EXPECT_FALSE(legs[0].point == (Vec3{0.5f, -0.25f, 0.0f})) << shakes;
        EXPECT_EQ(rig.axis->transform().localPosition(), (Vec3{0.5f, -0.25f, 0.0f})) << shakes;
    }
}

TEST_F(CameraControlTest, WithVibrationOffNothingMoves) {
    GameSetting::getInstance()->SaveSetting_Vibration(false);
    rig.controller->ShakeCam(0.2f, 5, 3.0f);
    EXPECT_FALSE(rig.shaker->_isShaking);
    EXPECT_FALSE(rig.shaker->enabled());
    frames(60);
    EXPECT_EQ(rig.axis->transform().localPosition(), (Vec3{0.5f, -0.25f, 0.0f}));
}

TEST_F(CameraControlTest, AShakeThatCouldNeverEndIsRefusedAndALaterOneRuns) {
    struct Case {
        float intensity;
        // NaN has its own rows because every ordered comparison with it is false, so a check such
        // as "value <= 0" would let it through.
        float speed;
    } cases[] = {{0.0f, 3.0f}, {-0.1f, 3.0f}, {0.2f, 0.0f}, {0.2f, -1.0f}, {NAN, 3.0f}, {0.2f, NAN}};
    for (const Case& c : cases) {
        rig.shaker->Shake(c.intensity, 3, c.speed);
        EXPECT_FALSE(rig.shaker->_isShaking) << c.intensity << " " << c.speed;
        EXPECT_FALSE(rig.shaker->enabled());
    }
    rig.shaker->Shake(0.2f, 3, 3.0f);
    EXPECT_TRUE(rig.shaker->_isShaking);
    // Three shakes give two random legs and one home, which shows that the refusals left nothing
    // behind in the shaker.
    EXPECT_EQ(runShake().size(), 3u);
}

TEST_F(CameraControlTest, TheSameSeedGivesTheSameLegs) {
    engine::random().reseed(2024);
    rig.shaker->Shake(0.2f, 5, 3.0f);
    const std::vector<Leg> first = runShake();
    engine::random().reseed(2024);
    engine::random().gameplay().Range(0.0f, 1.0f);  // gameplay draws do not touch the cosmetic stream
    rig.shaker->Shake(0.2f, 5, 3.0f);
    const std::vector<Leg> second = runShake();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].point, second[i].point) << i;
    // Another seed has to change the first point; otherwise equal legs above could come from a
    // shake that ignores the seed.
    engine::random().reseed(2025);
    rig.shaker->Shake(0.2f, 5, 3.0f);
    EXPECT_FALSE(runShake().front().point == first.front().point);
}

}  // namespace
