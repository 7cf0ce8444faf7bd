// Covers the sunflower and the emperor eye: the sunflower's reach, its volley count and timing, a skill
// stopped before the release, a later use keeping its sunflower past an earlier use's removal; the eye's
// shot spacing, its shots leaving downwards and then homing, its stop; and a headless frame showing both.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "game/battle/skills/CompanionSkillFixture.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillCompanionTemplates.h"
#include "game/battle/skills/Skill_emperor_eyes.h"
#include "game/battle/skills/Skill_sun_flower.h"
#include "game/resources/ResourceStore.h"

namespace {

// Names of the pooled shots, by which the tests find and time them.
constexpr const char* kFlowerShot = "bullet_sun_flower";
constexpr const char* kEyeShot = "bullet_emperor_eye";

// Places a target, runs the companions and reads their work from outside: the launch times of
// their shots, the animation they play and whether they are still active.
class TurretCompanionsTest : public skilltest::CompanionSkillTest {
protected:
    // The target of the hero, `dx` right of the point.
    EnemyController* targetAt(engine::Vec2 point, float dx) {
        // The enemy joins the living ones and also becomes the hero's current target. `dx` counts
        // from the point passed in, which is the sunflower in some tests and the hero in others.
        EnemyController* enemy = enemyAt(point + engine::Vec2{dx, 0.0f});
        fighter->SetCurrentTarget(enemy);
        return enemy;
    }
    static std::string track(const engine::SkeletonAnimation* figure, int32_t index) {
        // A missing figure gives an empty name, so the comparison fails instead of the test
        // crashing.
        return figure != nullptr ? figure->state().getCurrent(index).animationName() : std::string();
    }
};

TEST_F(TurretCompanionsTest, TheSunflowerFiresAtATargetUpToSixUnitsAway) {
    struct Case {
        float distance;
        size_t shots;
    } cases[] = {{6.0f, 3}, {6.01f, 0}};
    for (const Case& c : cases) {
        auto* skill = cast<Skill_sun_flower>("sun_flower", 10);
        ASSERT_NE(skill, nullptr);
        SunFlowerController* flower = skill->cur_sun_flower.get();
        ASSERT_NE(flower, nullptr);
        EXPECT_EQ(flower->transform().position().xy(), (heroAt() + engine::Vec2{1.0f, 0.0f}));
        // Measured from the sunflower, which stands one unit right of the hero, so the enemy at
        // the limit is 7 away from the hero. The flower's last shot is due at 1.5 + 0.6 + 0.3 =
        // 2.4 s and a second volley's first at 3.1 s, so 2.5 s holds one volley.
        EnemyController* enemy = targetAt(flower->transform().position().xy(), c.distance);
        // Released at 1.5 s, the volley's shots leave 0.6 s after it starts.
        EXPECT_EQ(launchTimes(kFlowerShot, 2.5).size(), c.shots) << c.distance;
        // The sunflower and then the enemy are cleared away, so the next case starts without
        // either.
        skill->StopSkill();
        run(1.0);
        enemy->DoDie();
        run(0.5);
    }
}

TEST_F(TurretCompanionsTest, UnderConstantTargetingFiveVolleysStartAndNoneOnceFourAreCounted) {
    // Spawned without a skill, so no stop or removal cuts the volleys short.
    const auto source = ResourceStore::LoadTemplate(SkillCompanionTemplates::kSunFlowerPath);
    auto* flower =
        SkillCompanion::Spawn<SunFlowerController>(source, engine::Vec3{heroAt().x + 1.0f, heroAt().y, 0.0f});
    ASSERT_NE(flower, nullptr);
    // There is no skill to fill these in, so the test sets the hero and the ratio before
    // StartSpawn.
    flower->m_Hero = fighter;
    flower->m_DamRatio = 2;
    targetAt(flower->transform().position().xy(), 3.0f);
    flower->StartSpawn();
    EXPECT_EQ(track(flower->skeletonAnimation.get(), 0), "appear");
    // Just short of the release at 1.5 s.
    run(1.4);
    EXPECT_FALSE(flower->CAN_ATTACK);
    // Times count from here, 1.4 s after the spawn, so the release is at 0.1. The first shot is
    // expected at 0.7 and the last at 5.0, which leaves 5 s to show that no sixth volley follows.
    const std::vector<double> shots = launchTimes(kFlowerShot, 10.0);
    // Volleys start at 1.5, 2.5, 3.5, 4.5 and 5.5 s (the fifth before the fourth is counted); each sends
    // its three shots 0.6 s later, 0.15 s apart.
    std::vector<double> expected;
    for (int volley = 0; volley < 5; ++volley)
        for (int shot = 0; shot < 3; ++shot)
            expected.push_back(0.1 + 0.6 + volley * 1.0 + shot * 0.15);
    skilltest::expectTimes(shots, expected, 0.05, 0.05);
    // The count ends one above the limit of four, because the fifth volley started before the
    // fourth was counted.
    EXPECT_EQ(flower->fire_count, 5);
}

TEST_F(TurretCompanionsTest, AShortUseSendsTheSunflowerIntoDieBeforeItsReleaseAndItNeverFires) {
    // Both durations end before the release at 1.5 s.
    for (const float duration : {1.0f, 1.2f}) {
        auto* skill = cast<Skill_sun_flower>("sun_flower", duration);
        ASSERT_NE(skill, nullptr);
        SunFlowerController* flower = skill->cur_sun_flower.get();
        ASSERT_NE(flower, nullptr);
        EnemyController* enemy = targetAt(flower->transform().position().xy(), 2.0f);
        run(duration);
        skill->StopSkill();
        EXPECT_TRUE(flower->IsDying()) << duration;
        EXPECT_EQ(track(flower->skeletonAnimation.get(), 0), SunFlowerController::DIE_ANIMATION);
        // The skill lets go of its sunflower at the stop, while the figure still plays "die"; the
        // test keeps its own pointer to follow it to the pool.
        EXPECT_EQ(skill->cur_sun_flower.get(), nullptr);
        run(1.6 - duration);  // past the release (for 1.2 s while "die" still plays)
        EXPECT_FALSE(flower->CAN_ATTACK) << duration;
        // Long enough for a whole volley, with a target in reach, had the flower been released.
        EXPECT_TRUE(launchTimes(kFlowerShot, 3.0).empty()) << duration;
        EXPECT_FALSE(flower->gameObject().activeSelf()) << "back in its pool after \"die\"";
        enemy->DoDie();
        run(0.5);
    }
}

TEST_F(TurretCompanionsTest, ALaterUseKeepsItsSunflowerPastTheEarlierUsesRemoval) {
    // The template is kept so that the later spawns draw on the same pool as the first.
    const auto prefab = SkillUtils::GetSkillByNamecode("sun_flower", record("sun_flower", 3));
    ASSERT_NE(prefab, nullptr);
    auto* first = dynamic_cast<Skill_sun_flower*>(prefab->Spawn(controller->m_SkillHolder.get(), fighter, 0));
    ASSERT_NE(first, nullptr);
    first->StartSkill();
    run(3.0);
    first->StopSkill();
    // The second use starts 4 s after the first, so the removal set by the first is still to come.
    run(1.0);
    // The next use takes the same skill object back from its pool.
    std::vector<SkillActiveController*> others;
    SkillActiveController* again = nullptr;
    // The pool may hand out other copies first. They stay active until the right one turns up, so
    // that none of them is handed out twice.
    for (int i = 0; i < 10 && again != first; ++i) {
        again = prefab->Spawn(controller->m_SkillHolder.get(), fighter, 0);
        if (again != first) others.push_back(again);
    }
    // The case depends on one skill object serving both uses; with another object the old removal
    // would have nothing to confuse.
    ASSERT_EQ(again, first);
    for (SkillActiveController* other : others)
        engine::ObjectPools::current()->despawn(&other->gameObject());
    first->StartSkill();
    SunFlowerController* later = first->cur_sun_flower.get();
    ASSERT_NE(later, nullptr);
    run(2.5);  // the first use's removal came due at 6 s
    EXPECT_EQ(first->cur_sun_flower.get(), later);
    EXPECT_FALSE(later->IsDying());
    EXPECT_TRUE(later->gameObject().activeSelf());

    // Started again within its use, the skill object sends its sunflower away and plants another, which
    // the removal set for the earlier one spares.
    first->StartSkill();
    SunFlowerController* replanted = first->cur_sun_flower.get();
    ASSERT_NE(replanted, nullptr);
    // Sent away holds in either state: still playing "die", or already back in the pool.
    EXPECT_TRUE(later->IsDying() || !later->gameObject().activeSelf());
    run(3.6);  // the removal set for `later` came due at 10 s
    EXPECT_FALSE(replanted->IsDying());
    // With a 3 s duration the removal falls 6 s after a start. This start was at 6.5 s, so its own
    // removal is due at 12.5 s, and the clock now reaches 12.6 s.
    run(2.5);
    EXPECT_TRUE(replanted->IsDying() || !replanted->gameObject().activeSelf()) << "its own removal";
    first->StopSkill();
}

TEST_F(TurretCompanionsTest, TheEyeSpreadsItsShotsOverTheDurationLessASecond) {
    struct Case {
        float duration;
        double gap;
    } cases[] = {{6.0f, 0.5}, {1.0f, 0.0}};
    for (const Case& c : cases) {
        auto* skill = spawnSkill<Skill_emperor_eyes>("emperor_eyes", c.duration);
        ASSERT_NE(skill, nullptr);
        markLaunched(kEyeShot);
        skill->StartSkill();
        EmperorEyesController* eye = skill->emperorEyesController.get();
        ASSERT_NE(eye, nullptr);
        EXPECT_FLOAT_EQ(eye->bullet_delta_time, static_cast<float>(c.gap));
        EXPECT_EQ(eye->transform().position().xy(), (heroAt() + engine::Vec2{0.25f, 1.0f}));
        std::vector<double> expected;
        // The first shot leaves one frame after the start. At a gap of 0.5 s the tenth follows 4.5
        // s later, inside the 6 s watched.
        for (int i = 0; i < 10; ++i)
            expected.push_back(kFrame + i * c.gap);
        skilltest::expectTimes(launchTimes(kEyeShot, 6.0), expected, 1e-6, kFrame + 1e-6);
        skill->StopSkill();
        // Leaves the shots time to end before the next case counts its own.
        run(6.0);
    }
}

TEST_F(TurretCompanionsTest, EyeShotsLeaveDownwardsThenHomeInOnTheTarget) {
    EnemyController* enemy = targetAt(heroAt(), 3.0f);
    const double hp = enemy->m_HP;
    // 11 s makes the gap a full second, so the shot examined below is alone.
    auto* skill = cast<Skill_emperor_eyes>("emperor_eyes", 11);
    ASSERT_NE(skill, nullptr);
    const engine::Vec2 eye = skill->emperorEyesController->transform().position().xy();
    engine.step(kFrame);
    const std::vector<engine::GameObject*> shots = activeNamed(kEyeShot);
    ASSERT_EQ(shots.size(), 1u);
    auto* shot = shots[0]->getComponent<HeroBulletController>();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->m_Rigidbody.get(), nullptr);
    const engine::Vec2 leaving = shot->m_Rigidbody->velocity();
    // The sideways tolerance is wide because the shot may already have begun to turn towards the
    // target.
    EXPECT_NEAR(leaving.x, 0.0f, 2.0f);
    EXPECT_NEAR(leaving.y, -13.0f, 0.5f);
    EXPECT_LT(shot->transform().position().y, eye.y);
    EXPECT_FLOAT_EQ(shot->m_LifeTime, EmperorEyesController::kShotLifetime);
    run(0.2);
    // The velocity read next means something only while the shot is still flying.
    ASSERT_TRUE(shot->gameObject().activeSelf());
    EXPECT_GT(shot->m_Rigidbody->velocity().x, 5.0f) << "turned towards the target on the right";
    run(0.8);
    EXPECT_LT(enemy->m_HP, hp) << "the first shots have struck";
    skill->StopSkill();
}

TEST_F(TurretCompanionsTest, TheStopEndsTheEyesShotsWhileThoseInFlightGoOn) {
    auto* skill = cast<Skill_emperor_eyes>("emperor_eyes", 6);
    ASSERT_NE(skill, nullptr);
    // No target is set here, and the eye fires all the same. At a gap of 0.5 s the shots leave at
    // about 0.02, 0.52 and 1.02 s, three within 1.1 s.
    const std::vector<double> before = launchTimes(kEyeShot, 1.1);
    ASSERT_EQ(before.size(), 3u);
    skill->StopSkill();
    // The skill object goes inactive at once, and the shots outlive it.
    EXPECT_FALSE(skill->gameObject().activeInHierarchy());
    EXPECT_EQ(activeNamed(kEyeShot).size(), 3u) << "the shots in flight fly on";
    // Without the stop, about six more would have left in these 3 s.
    EXPECT_TRUE(launchTimes(kEyeShot, 3.0).empty());
}

TEST_F(TurretCompanionsTest, AFrameShowsTheSunflowerTheEyeAndTheirShots) {
    EnemyController* enemy = targetAt(heroAt(), 3.0f);
    ASSERT_NE(cast<Skill_sun_flower>("sun_flower", 6), nullptr);
    ASSERT_NE(cast<Skill_emperor_eyes>("emperor_eyes", 4), nullptr);
    // The sunflower's first shot leaves at 2.1 s and the eye has been firing since the first
    // frame, so at 2.2 s shots of both are in the air.
    run(2.2);
    // Not const, because looking up a sprite that was not drawn adds it with a count of 0, and the
    // check then fails with its name.
    std::map<std::string, int> drawn = spritesDrawn();
    for (const char* sprite :
         {"skill_sun_flower/flower", "skill_emperor_eye/eye", "Images/Skill/sun_flower/bullet_sun_flower",
          "Images/Skill/emperor_eyes/bullet_emperor_eye"})
        EXPECT_GE(drawn[sprite], 1) << sprite;
    screenshot("turret-companions.png");
    (void)enemy;
}

}  // namespace
