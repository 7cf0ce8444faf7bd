// Covers the axe, the magic ball, the magic coin and the piercing arrow: the axe volley's pacing, count and
// missing target, the balls of a use, the coins' lift and homing, and the arrow's flight to the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/skills/Skill_axe.h"
#include "game/battle/skills/Skill_magic_ball.h"
#include "game/battle/skills/Skill_magic_coin.h"
#include "game/battle/skills/Skill_piercing_arrow.h"
#include "game/battle/skills/StrikeSkillFixture.h"

namespace {

// Adds two ways of following projectiles to the strike skill scene. Bullets come from pools, so a
// flight is recognised by a copy turning active, not by a new object appearing.
class ThrownSkillsTest : public skilltest::StrikeSkillTest {
protected:
    // Watches the pooled projectiles of a name: the time each flight began (a copy turning active).
    struct Launches {
        explicit Launches(std::string watched) : name(std::move(watched)) {}

        std::string name;
        // The copies in flight at the last look, against which the next look compares.
        std::set<engine::GameObject*> active;
        std::vector<double> times;
        // Runs in step with `times`; a copy that flies twice stands here twice.
        std::vector<engine::GameObject*> objects;

        // Call it once a frame: a copy that lands and is launched again between two looks was
        // active at both and counts as one flight.
        void look(double t) {
            std::set<engine::GameObject*> now;
            for (engine::GameObject* object : activeNamed(name)) {
                now.insert(object);
                if (!active.count(object)) {
                    times.push_back(t);
                    objects.push_back(object);
                }
            }
            // Replaced rather than added to, so a copy that has gone back to its pool counts as a
            // new launch when it is reused.
            active = now;
        }
    };

    Launches watch(const std::string& name, double seconds) {
        Launches launches(name);
        // Looks before the first step, so a projectile that left during the cast is recorded at
        // time 0. One still flying from earlier would be recorded there too.
        launches.look(0);
        // The half frame of slack keeps rounding from dropping the last step: 5 s gives 300 steps.
        for (double t = kFrame; t < seconds + kFrame / 2; t += kFrame) {
            engine.step(kFrame);
            launches.look(t);
        }
        return launches;
    }

    // The vector must not have zero length, since both parts are divided by it.
    static engine::Vec2 unit(engine::Vec2 v) {
        const float length = std::hypot(v.x, v.y);
        return {v.x / length, v.y / length};
    }
};

// ---- axe ------------------------------------------------------------------------------------------------

TEST_F(ThrownSkillsTest, AnAxeUseWithoutATargetThrowsNothingAndSpendsNothingUntilATargetComes) {
    Skill_axe* axe = cast<Skill_axe>("axe", 5);
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->axe_count, 11);
    // A twelfth of the 5 s duration for eleven axes, so the last one leaves at 10 * 5/12, about
    // 4.17 s, still within the duration.
    EXPECT_FLOAT_EQ(axe->axe_delta_time, 5.0f / 12.0f);
    EXPECT_TRUE(watch("bullet_axe", 5).times.empty());
    // The whole duration has gone by without a target, yet the volley is complete and the skill
    // still active.
    EXPECT_EQ(axe->current_axe_count, 11);
    EXPECT_TRUE(axe->IS_ACTIVE);

    // A skipped throw is retried each interval: the first axe flies within one of the target's arrival.
    EnemyController* target = enemyAt(heroAt() + engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    const double hp = target->m_HP;
    // One interval and one frame, 26 frames in all, so the retry falls inside the window wherever
    // the interval stood when the target came.
    const Launches launches = watch("bullet_axe", 5.0 / 12.0 + kFrame);
    ASSERT_EQ(launches.times.size(), 1u);
    EXPECT_EQ(axe->current_axe_count, 10);
    run(1.0);
    EXPECT_LT(target->m_HP, hp) << "the axe lands on the target";
}

TEST_F(ThrownSkillsTest, AVolleyThrowsElevenAxesFiveTwelfthsApartAndOnlyANewUseRestoresIt) {
    EnemyController* target = enemyAt(heroAt() + engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    Skill_axe* axe = cast<Skill_axe>("axe", 5);
    ASSERT_NE(axe, nullptr);
    std::vector<double> throws;
    int32_t left = axe->current_axe_count;
    // A throw is seen by the counter falling, so pooled copies play no part. The last throw is due
    // at about 4.17 s, or 4.33 s if each gap runs a frame long; the rest of the 7 s would show a
    // twelfth.
    for (double t = kFrame; t < 7.0; t += kFrame) {
        engine.step(kFrame);
        if (axe->current_axe_count != left) throws.push_back(t);
        left = axe->current_axe_count;
    }
    ASSERT_EQ(throws.size(), 11u);
    EXPECT_LE(throws[0], kFrame + 1e-9) << "the first axe on the first frame";
    for (size_t i = 1; i < throws.size(); ++i) {
        // A wait ends in the first frame after its time, so a gap may be up to a frame longer than
        // 5/12 s but not shorter.
        EXPECT_GE(throws[i] - throws[i - 1], 5.0 / 12.0 - 1e-6) << i;
        EXPECT_LE(throws[i] - throws[i - 1], 5.0 / 12.0 + kFrame + 1e-6) << i;
    }
    EXPECT_EQ(axe->current_axe_count, 0);
    EXPECT_FALSE(axe->IS_ACTIVE);
    run(2.0);
    EXPECT_EQ(axe->current_axe_count, 0) << "nothing re-arms the volley by itself";
    axe->StartSkill();
    EXPECT_EQ(axe->current_axe_count, 11);
    EXPECT_TRUE(axe->IS_ACTIVE);
}

TEST_F(ThrownSkillsTest, AnAxeIsLobbedFromTheHerosHitBoxAtTheTargetsHitBox) {
    EnemyController* target = enemyAt(heroAt() + engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    engine.step(kFrame);
    const double hp = target->m_HP;
    Skill_axe* axe = cast<Skill_axe>("axe", 5);
    ASSERT_NE(axe, nullptr);
    engine.step(kFrame);
    const std::vector<engine::GameObject*> axes = activeNamed("bullet_axe");
    ASSERT_EQ(axes.size(), 1u);
    const auto* bullet = axes[0]->getComponent<HeroBulletController>();
    EXPECT_EQ(bullet->m_FlyType, BulletFlyType::Curve);
    // The ratio is the single value 2 that `record` puts in by default.
    EXPECT_FLOAT_EQ(bullet->m_DmgRatio, 2.0f);
    EXPECT_FALSE(bullet->m_IsPiercing);
    // Without this, three more axes would leave during the 1.5 s below, and the damage would no
    // longer be that of one axe.
    axe->IS_ACTIVE = false;  // this axe only
    run(1.5);
    // The fixture's attack of 100 times the ratio of 2, struck once.
    EXPECT_DOUBLE_EQ(hp - target->m_HP, 200.0);
}

// ---- magic ball -----------------------------------------------------------------------------------------

TEST_F(ThrownSkillsTest, MagicBallThrowsFiveBallsAQuarterSecondApartUnlessStoppedFirst) {
    struct Case {
        double stopAfter;  // 0: not stopped
        std::vector<double> expected;
    } cases[] = {{0.0, {0, 0.25, 0.5, 0.75, 1.0}}, {0.3, {0, 0.25}}};
    for (const Case& c : cases) {
        Skill_magic_ball* ball = cast<Skill_magic_ball>("magic_ball", 1.25f);
        ASSERT_NE(ball, nullptr);
        Launches launches("bullet_magic_ball");
        // The first ball leaves inside StartSkill, before any frame, so this look must come ahead
        // of the first step.
        launches.look(0);
        for (double t = kFrame; t < 1.5; t += kFrame) {
            engine.step(kFrame);
            launches.look(t);
            // `t` is a sum of frames and may not equal 0.3 exactly; half a frame either way picks
            // out one frame, so StopSkill is called once.
            if (c.stopAfter > 0 && std::abs(t - c.stopAfter) < kFrame / 2) ball->StopSkill();
        }
        skilltest::expectTimes(launches.times, c.expected, 1e-9, kFrame * 1.5);
        for (engine::GameObject* object : launches.objects)
            EXPECT_EQ(object->getComponent<HeroBulletController>()->m_FlyType, BulletFlyType::Curve);
        if (c.stopAfter == 0) ball->StopSkill();
        // Gives the balls in flight time to come down, so the next case's look at time 0 finds its
        // own ball alone.
        run(2.0);
    }
}

// ---- magic coin -----------------------------------------------------------------------------------------

TEST_F(ThrownSkillsTest, CoinsOfAFourAndAHalfSecondUseRiseEveryHalfSecondForHalfASecondThenHome) {
    const engine::Vec2 hero = heroAt();
    Skill_magic_coin* coin = cast<Skill_magic_coin>("magic_coin", 4.5f);
    ASSERT_NE(coin, nullptr);
    // Nine coins fit into 4.5 s at this interval, the last leaving at 4.0 s.
    EXPECT_FLOAT_EQ(coin->coin_delta_time, 0.5f);
    // Keyed by copy, with the first time kept. The life time of 6 s is longer than the 5 s
    // watched, and nine separate copies are expected.
    std::map<engine::GameObject*, double> lifted, fired;
    std::map<engine::GameObject*, engine::Vec3> firedAt;
    std::vector<double> liftTimes;
    auto look = [&](double t) {
        for (engine::GameObject* object : activeNamed("bullet_magic_coin")) {
            if (!lifted.count(object)) {
                lifted[object] = t;
                liftTimes.push_back(t);
            }
            auto* bullet = object->getComponent<HeroBulletController>();
            // The change to homing marks the end of the lift; the position seen in that frame
            // stands for the point the coin was fired from.
            if (bullet->m_FlyType == BulletFlyType::Homing && !fired.count(object)) {
                fired[object] = t;
                firedAt[object] = object->transform().position();
            }
        }
    };
    look(0);
    for (double t = kFrame; t < 5.0; t += kFrame) {
        engine.step(kFrame);
        look(t);
    }
    skilltest::expectTimes(liftTimes, {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}, 1e-9, kFrame * 1.5);
    ASSERT_EQ(fired.size(), 9u);
    for (const auto& [object, at] : lifted) {
        EXPECT_NEAR(fired[object] - at, 0.5, kFrame * 1.5);
        const auto* bullet = object->getComponent<HeroBulletController>();
        EXPECT_FLOAT_EQ(bullet->m_Speed, 13.0f);
        EXPECT_FLOAT_EQ(bullet->m_LifeTime, 6.0f);
        // Lifted to the hero + (u - 1, 1.5 + v) with u in [0, 1] and v in [0, 0.5]; fired from there.
        const engine::Vec3 top = firedAt[object];
        // The slack of 0.3 covers the first homing frame, in which a coin at speed 13 has already
        // moved about 0.22.
        EXPECT_GE(top.x, hero.x - 1.0f - 0.3f);
        EXPECT_LE(top.x, hero.x + 0.3f);
        EXPECT_GE(top.y, hero.y + 1.5f - 0.3f);
        EXPECT_LE(top.y, hero.y + 2.0f + 0.3f);
    }
}

TEST_F(ThrownSkillsTest, ACoinFiredAfterItsTargetDiedAimsFourUnitsRightOfTheHero) {
    const engine::Vec2 hero = heroAt();
    // The target stands left of the hero, so an aim at it and an aim ahead point opposite ways.
    EnemyController* target = enemyAt(hero + engine::Vec2{-3.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    engine.step(kFrame);
    Skill_magic_coin* coin = cast<Skill_magic_coin>("magic_coin", 4.5f);
    ASSERT_NE(coin, nullptr);
    const std::vector<engine::GameObject*> coins = activeNamed("bullet_magic_coin");
    ASSERT_EQ(coins.size(), 1u);
    auto* bullet = coins[0]->getComponent<HeroBulletController>();
    // Well inside the half second of lift, so the target dies while the coin is still rising and
    // before it takes aim.
    run(0.2);
    target->DoDie();
    engine::Vec3 top{};
    // At most 30 more frames, enough to pass the end of the lift. `top` is read before each step,
    // so it ends as the position just before the coin was fired, from which the expected aim is
    // worked out.
    for (int i = 0; i < 30 && bullet->m_FlyType != BulletFlyType::Homing; ++i) {
        top = coins[0]->transform().position();
        engine.step(kFrame);
    }
    ASSERT_EQ(bullet->m_FlyType, BulletFlyType::Homing);
    const engine::Vec2 expected = unit(hero + engine::Vec2{4.0f, 0.0f} - top.xy());
    EXPECT_NEAR(bullet->m_MoveDirection.x, expected.x, 0.03f);
    EXPECT_NEAR(bullet->m_MoveDirection.y, expected.y, 0.03f);
    // From a lift point 2 above the hero and level with it, the aim runs along (4, -2), which
    // gives x = 0.89. An aim at the dead target's place on the left would make x negative.
    EXPECT_GT(bullet->m_MoveDirection.x, 0.8f);
}

TEST_F(ThrownSkillsTest, ACoinStillFiresWhenItsSkillStopsDuringTheLift) {
    Skill_magic_coin* coin = cast<Skill_magic_coin>("magic_coin", 4.5f);
    ASSERT_NE(coin, nullptr);
    const std::vector<engine::GameObject*> coins = activeNamed("bullet_magic_coin");
    ASSERT_EQ(coins.size(), 1u);
    coin->StopSkill();
    // Passes 0.5 s, when the lift ends and when the second coin would have left, so one wait
    // serves both checks.
    run(0.6);
    EXPECT_EQ(coins[0]->getComponent<HeroBulletController>()->m_FlyType, BulletFlyType::Homing);
    EXPECT_EQ(activeNamed("bullet_magic_coin").size(), 1u) << "no coin after the stop";
}

// ---- piercing arrow ---------------------------------------------------------------------------------------

TEST_F(ThrownSkillsTest, TheArrowFliesRightLevelWithTheHeroThroughWhatItMeetsWhateverTheTarget) {
    const engine::Vec2 hero = heroAt();
    EnemyController* left = enemyAt(hero + engine::Vec2{-2.0f, 0.0f});
    EnemyController* near = enemyAt(hero + engine::Vec2{1.5f, 0.0f});
    EnemyController* far = enemyAt(hero + engine::Vec2{3.0f, 0.0f});
    // The current target stands behind the hero, so an arrow that aimed at it would fly left.
    fighter->SetCurrentTarget(left);
    engine.step(kFrame);
    const double leftHp = left->m_HP, nearHp = near->m_HP, farHp = far->m_HP;
    // A duration of 0 is enough: the arrow leaves inside StartSkill and is found below before any
    // frame has run.
    ASSERT_NE(cast<Skill_piercing_arrow>("piercing_arrow", 0), nullptr);
    const std::vector<engine::GameObject*> arrows = activeNamed("bullet_piercing_arrow");
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(arrows[0]->transform().position().x, hero.x, 1e-4f);
    EXPECT_NEAR(arrows[0]->transform().position().y, hero.y + 0.4f, 1e-4f);
    const auto* bullet = arrows[0]->getComponent<HeroBulletController>();
    EXPECT_TRUE(bullet->m_IsPiercing);
    EXPECT_EQ(bullet->m_FlyType, BulletFlyType::Forward);
    EXPECT_NEAR(bullet->m_MoveDirection.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bullet->m_MoveDirection.y, 0.0f, 1e-5f);
    run(0.3);
    EXPECT_GT(arrows[0]->transform().position().x, hero.x + 1.0f);
    // Still at its starting height after 0.3 s, so the flight is level and not just level at
    // launch.
    EXPECT_NEAR(arrows[0]->transform().position().y, hero.y + 0.4f, 1e-4f);
    run(1.0);
    EXPECT_EQ(left->m_HP, leftHp);
    // 200 is one hit of attack 100 at ratio 2: the arrow strikes an enemy once although it takes
    // several frames to pass through.
    EXPECT_DOUBLE_EQ(nearHp - near->m_HP, 200.0);
    EXPECT_DOUBLE_EQ(farHp - far->m_HP, 200.0) << "the arrow passed through the first enemy";
}

}  // namespace
