// Covers the ball board's shooter and balls: a scripted drag and release firing 15 balls 0.05 s apart,
// collected below (the first fixes the gathering point and the player walks there in 0.2 s, the 15th
// moves to the enemies' step), a release at a cancel angle, one shot per aim phase, the aim's arrow and
// target circle, the clamped counters, the way home on the back key, and a screenshot of the scene after
// its start control.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "game/modes/minievents/punball/PunballTestSupport.h"
#include "game/screens/modes/punball/PunballPlayerController.h"

namespace {

using engine::Vec2;

// The tests drive the shooter through pointer and key input, as a user would, and then read the
// player, the board and the pool. Aims are given in pixels relative to the shoot point, so they do
// not depend on where the player stands.
class PunballPlayerControllerTest : public punballtest::PunballSceneTest {
protected:
    // The shoot point's screen point (origin bottom-left): the camera shows 100 pixels per unit around
    // the world's origin.
    Vec2 ShootPointOnScreen() const {
        const engine::Vec3 at = Player().shootPoint->transform().position();
        // The middle of the 720 x 1280 screen is the world's origin. A point at (-1, 2) therefore
        // shows at (260, 840).
        return {360.0f + at.x * 100.0f, 640.0f + at.y * 100.0f};
    }
    // 0.6 s covers the enemies' 0.5 s entry. The assertion only leaves this helper when it fails;
    // the calling test goes on.
    void StartAndSettle() {
        board->StartGame();
        Run(0.6);
        ASSERT_EQ(board->CurrentState, PunballGameState::AimPhase);
    }
};

TEST_F(PunballPlayerControllerTest, AVolleyOfFifteenBallsLeavesEvery50MsAndItsLastBallEndsTheTurn) {
    StartAndSettle();
    const Vec2 from = ShootPointOnScreen();
    const Vec2 aim{from.x - 200.0f, from.y + 400.0f};
    driver.press(aim);
    driver.moveTo({aim.x + 2.0f, aim.y});
    EXPECT_TRUE(Player().canShoot);
    EXPECT_TRUE(Player().lineGuider->activeSelf());
    // Angles are in degrees with 0 straight up and positive to the left. 198 pixels left and 400
    // up gives about 116.3 - 90 = 26.3.
    EXPECT_NEAR(Player().angle, std::atan2(400.0f, -198.0f) * 57.29578f - 90.0f, 0.01f);
    driver.release({aim.x + 2.0f, aim.y});
    // Launch times are measured from here. The release alone has fired nothing yet; the first ball
    // follows 0.05 s later.
    const double released = engine::Time::time();
    EXPECT_EQ(board->CurrentState, PunballGameState::BattlePhase);
    EXPECT_FALSE(Player().lineGuider->activeSelf());

    std::vector<double> launches;
    std::optional<double> firstCollected;
    float firstX = 0.0f;
    int32_t shown = Spawned("PunballBullet");
    // The frame limit, 20 s of game time, turns a ball that never comes down into a failure
    // instead of an endless loop.
    for (int frame = 0; frame < 2000 && board->CurrentState == PunballGameState::BattlePhase; ++frame) {
        const int32_t collectedBefore = board->BulletCollected;
        engine.step(kFrame);
        const int32_t now = Spawned("PunballBullet");
        const int32_t collectedNow = board->BulletCollected;
        // A collected ball goes back to the pool, so the live count alone would hide launches. If
        // the count stays at 5 while one ball is collected in the same frame, then 0 + 1 = 1 ball
        // was launched.
        for (int32_t i = 0; i < now - shown + (collectedNow - collectedBefore); ++i)
            launches.push_back(engine::Time::time() - released);
        shown = now;
        // Only the first frame with a collected ball is recorded, since that ball decides where
        // the player walks.
        if (collectedBefore == 0 && collectedNow > 0 && !firstCollected) {
            firstCollected = engine::Time::time();
            firstX = board->collectBulletPosition.x;
        }
    }
    ASSERT_EQ(launches.size(), 15u);
    // Ball 0 is due at 0.05 s and ball 14 at 0.75 s.
    for (size_t i = 0; i < launches.size(); ++i)
        EXPECT_NEAR(launches[i], 0.05 * static_cast<double>(i + 1), 1e-6) << "ball " << i;
    EXPECT_EQ(Player().CurrentPlayerBullet(), 0);
    EXPECT_EQ(board->CurrentState, PunballGameState::EnemyAttackPhase) << "the 15th collected ball";
    EXPECT_EQ(board->BulletCollected, 15);
    EXPECT_EQ(Spawned("PunballBullet"), 0);

    // The first collected ball fixed the gathering point; the player walked to its x in 0.2 s.
    ASSERT_TRUE(firstCollected);
    // Fourteen more balls were collected since, and the point has not moved.
    EXPECT_FLOAT_EQ(board->GetCollectBulletPosition().x, firstX);
    // Two frames on top of the 0.2 s walk allow for the step in which it begins and the one in
    // which it ends. If the last balls took longer than that, the loop below does not run at all.
    const double walkEnds = *firstCollected + 0.2 + 2 * kFrame;
    for (int frame = 0; frame < 200 && engine::Time::time() < walkEnds; ++frame)
        engine.step(kFrame);
    EXPECT_NEAR(Player().player->transform().position().x, firstX, 1e-4f);
    // The walk is sideways only, so the height stays as it was.
    EXPECT_FLOAT_EQ(Player().player->transform().position().y, -4.6f);
}

TEST_F(PunballPlayerControllerTest, ABallThatTouchedTheCollectorOnceStaysInPlay) {
    StartAndSettle();
    const Vec2 from = ShootPointOnScreen();
    // The press and the release are at the same point with no move between them, so a press alone
    // is enough to aim.
    driver.press({from.x + 150.0f, from.y + 400.0f});
    driver.release({from.x + 150.0f, from.y + 400.0f});
    // Balls leave at 0.05 s and 0.10 s, so at 0.08 s exactly one is out.
    Run(0.08);
    ASSERT_EQ(Spawned("PunballBullet"), 1);
    EXPECT_EQ(board->BulletCollected, 0) << "its launch inside the collector is the first touch";
    EXPECT_EQ(board->GetCollectBulletPosition(), (Vec2{0.0f, 0.0f}));
}

TEST_F(PunballPlayerControllerTest, AReleaseAtACancelAngleFiresNothingAndTheAimGoesOn) {
    StartAndSettle();
    const Vec2 from = ShootPointOnScreen();
    // Measured from straight up, the releases are at about -106.7, 90 and -93.8 degrees. All of
    // them are too flat or point down.
    struct Case {
        const char* what;
        Vec2 aim;    // from the shoot point
        Vec2 moved;  // where the release happens
    } cases[] = {
        {"below and right", {200, -60}, {200, -60}},
        {"straight left", {-300, 0}, {-300, 0}},
        {"aimed, then dragged down to a cancel angle", {-100, 300}, {300, -20}},
    };
    // The cases share one aim phase, so each also shows that the cancelled release before it left
    // the aim usable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver.press({from.x + c.aim.x, from.y + c.aim.y});
        driver.moveTo({from.x + c.moved.x, from.y + c.moved.y});
        // In the last case the press itself was at an angle that can fire; the move has to
        // withdraw that.
        EXPECT_FALSE(Player().canShoot);
        driver.release({from.x + c.moved.x, from.y + c.moved.y});
        // A volley would have several balls out after 0.2 s, so a shot fired by mistake could not
        // be missed.
        Run(0.2);
        EXPECT_EQ(board->CurrentState, PunballGameState::AimPhase);
        EXPECT_EQ(Spawned("PunballBullet"), 0);
    }
}

TEST_F(PunballPlayerControllerTest, OneShotPerAimPhaseAndNoAimOutsideIt) {
    const Vec2 from = ShootPointOnScreen();
    const Vec2 aim{from.x + 100.0f, from.y + 400.0f};
    driver.press(aim);
    EXPECT_FALSE(Player().canShoot) << "no game yet";
    // The pointer must be up again before the next press counts as a new one.
    driver.release(aim);
    StartAndSettle();
    driver.press(aim);
    driver.release(aim);
    ASSERT_EQ(board->CurrentState, PunballGameState::BattlePhase);
    // This press comes during the battle, before the volley has finished.
    driver.press(aim);
    EXPECT_FALSE(Player().canShoot);
    driver.release(aim);
    // A full volley takes 0.75 s, so a second one would show within this second.
    Run(1.0);
    EXPECT_EQ(board->PlayerBulletCount, 15);
    // Balls in play plus balls collected is the number launched, whichever of them have already
    // come down.
    EXPECT_LE(Spawned("PunballBullet") + board->BulletCollected, 15) << "one volley";
}

TEST_F(PunballPlayerControllerTest, TheAimPlacesTheArrowAndTheTargetCircleAtTheCastsHit) {
    StartAndSettle();
    const Vec2 from = ShootPointOnScreen();
    // Pressing exactly above the shoot point sets the direction that the cast of the following
    // move uses.
    driver.press({from.x, from.y + 500.0f});
    // The cast follows the direction the previous frame left: straight up here, between two columns.
    driver.moveTo({from.x + 1.0f, from.y + 500.0f});
    const PunballPlayerController& player = Player();
    ASSERT_TRUE(player.raycast);
    // One pixel right over 500 up gives about -0.115 degrees, so the angle already follows the
    // move although the cast does not.
    EXPECT_NEAR(player.angle, std::atan2(500.0f, 1.0f) * 57.29578f - 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.arrow->size().y, PunballPlayerController::ArrowHeight(player.raycast.distance));
    EXPECT_FLOAT_EQ(player.arrow->size().x, 0.4f) << "its width stays";
    // The circle sits at the cast's centroid, so it marks where a ball's centre would be at the
    // hit and not the point of contact.
    const engine::Vec3 circle = player.targetCircle->transform().position();
    EXPECT_NEAR(circle.x, player.raycast.centroid.x, 1e-5f);
    EXPECT_NEAR(circle.y, player.raycast.centroid.y, 1e-5f);
    EXPECT_FLOAT_EQ(circle.z, 0.0f);
    EXPECT_NEAR(player.shootPoint->transform().rotationZ(), player.angle, 1e-4f);
    driver.release({from.x + 1.0f, from.y + 500.0f});
}

TEST_F(PunballPlayerControllerTest, TheArrowHeightAndTheCountersAreClamped) {
    // The height is the distance less 0.2, but at least 0: 2.0 gives 1.8 and 0.1 gives 0. From a
    // distance of 3.3 on it is fixed at 3.3, which makes a jump from 3.09 at 3.29.
    struct HeightCase {
        float distance;
        float height;
    } heights[] = {{2.0f, 1.8f}, {10.0f, 3.3f}, {3.3f, 3.3f}, {3.29f, 3.09f}, {0.1f, 0.0f}};
    for (const HeightCase& c : heights)
        EXPECT_NEAR(PunballPlayerController::ArrowHeight(c.distance), c.height, 1e-5f) << c.distance;

    PunballPlayerController& player = Player();
    player.SetCurrentPlayerBullet(7);
    // A negative count is ignored and not raised to 0, so the 7 remains.
    player.SetCurrentPlayerBullet(-1);
    EXPECT_EQ(player.CurrentPlayerBullet(), 7);
    player.maxHealth = 100.0f;
    // The order matters: the -5 row leaves 0 stored, so the 100 after the not-a-number write must
    // come from that write and not from an earlier row. The 42.5 does the same for infinity.
    struct HealthCase {
        float written;
        float stored;
    } healths[] = {{120.0f, 100.0f},
                   {-5.0f, 0.0f},
                   {std::numeric_limits<float>::quiet_NaN(), 100.0f},
                   {42.5f, 42.5f},
                   {std::numeric_limits<float>::infinity(), 100.0f}};
    for (const HealthCase& c : healths) {
        player.SetCurrentHeath(c.written);
        EXPECT_FLOAT_EQ(player.CurrentHeath(), c.stored) << c.written;
    }
}

TEST_F(PunballPlayerControllerTest, TheHomeControlAnswersTheBackKey) {
    int homeLoads = 0;
    // The home scene is registered with a counter, so the test sees the load request without
    // building that scene.
    engine.scenes().registerScene(SceneConfig::SCENE_HOME, [&homeLoads] { ++homeLoads; });
    driver.pressKey(engine::Key::Escape);
    // The load does not have to finish within the key press, so a few frames are run before
    // counting.
    Run(0.1);
    EXPECT_EQ(homeLoads, 1);
}

TEST_F(PunballPlayerControllerTest, AScreenshotAfterTheStartShowsTheEnemiesAndTheAimArrow) {
    // The start control starts the game and goes away while it runs.
    ASSERT_TRUE(driver.click("BtnStart"));
    EXPECT_EQ(board->CurrentState, PunballGameState::AimPhase);
    EXPECT_EQ(driver.find("BtnStart"), nullptr);
    Run(0.6);
    const Vec2 from = ShootPointOnScreen();
    driver.press({from.x - 120.0f, from.y + 500.0f});
    // Because a cast uses the direction of the frame before, the second small move brings the
    // arrow in line with the aim before the picture is taken.
    driver.moveTo({from.x - 121.0f, from.y + 500.0f});
    driver.moveTo({from.x - 122.0f, from.y + 500.0f});
    ASSERT_TRUE(Player().lineGuider->activeInHierarchy());
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "punball-scene.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 720, 1280, error)) << error;
    const std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The arrow's yellow head and the board's cells are drawn.
    std::set<uint32_t> colours;
    // Every 16th pixel in both directions is enough: 45 x 80 = 3600 samples.
    for (int y = 0; y < image->height; y += 16)
        for (int x = 0; x < image->width; x += 16)
            colours.insert(image->at(x, y) >> 8);
    // Dropping the lowest 8 bits makes colours that differ only there count as one. An empty or
    // single-coloured picture stays below this limit.
    EXPECT_GT(colours.size(), 8u);
    driver.release({from.x - 122.0f, from.y + 500.0f});
}

}  // namespace
