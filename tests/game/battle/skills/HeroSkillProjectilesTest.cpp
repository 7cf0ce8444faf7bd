// Covers the unique skills that fire hero bullets: the ship and the snowball sweeping the hero's row from
// 3 behind it, the shuriken and the grenade thrown at the target and exploding where they end, the grenade
// waiting for a target, the comets falling in front of the hero and the cap of their explosions, and the
// bullet-template fallbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/HeroSkillProjectiles.h"
#include "game/battle/skills/UniqueSkillFixture.h"
#include "game/resources/ResourceStore.h"

namespace {

// Each test gives the hero one skill, usually with unlock level 0 and a cooldown of 10 s so that a
// single use falls inside the test, then places enemies, steps the engine and looks up the bullets
// in flight by pool name. Damage is read as the HP an enemy has lost, and the expected losses all
// come to 40 times the ratio given to the skill: 0.5 gives 20, 1.5 gives 60, 2 gives 80. The two
// helpers serve the test of the collider cap.
class HeroSkillProjectilesTest : public uniqueskilltest::UniqueSkillTest {
protected:
    // The distinct enemies among the "Enemy"-tagged colliders that an overlap into a buffer of `capacity`
    // returns at the point.
    size_t enemiesInBuffer(engine::Vec2 at, float radius, int32_t capacity) {
        std::vector<engine::Collider2D*> buffer(static_cast<size_t>(capacity), nullptr);
        // The query writes no more colliders than the buffer has slots, so the size of the buffer
        // is the cap being imitated.
        const int32_t found = physics.overlapCircle(
            at, radius, buffer, engine::QueryFilter{physics.layers().mask(GameTag::ENEMY), true});
        // One enemy can fill several slots with its colliders, so a set is needed to count enemies
        // instead of colliders; the component is looked up through the parents because a collider
        // may sit on a child object.
        std::set<const EnemyController*> enemies;
        for (int32_t i = 0; i < found; ++i)
            if (buffer[static_cast<size_t>(i)]->gameObject().tag() == GameTag::ENEMY)
                enemies.insert(
                    buffer[static_cast<size_t>(i)]->gameObject().getComponentInParent<EnemyController>());
        return enemies.size();
    }
    // Compares every enemy with one starting HP, so it counts correctly only for a crowd that
    // began with equal HP.
    static int damaged(const std::vector<EnemyController*>& enemies, double full) {
        int count = 0;
        for (const EnemyController* e : enemies)
            if (e->m_HP < full) ++count;
        return count;
    }
};

TEST_F(HeroSkillProjectilesTest, TheShipStartsThreeBehindTheHeroAndSweepsRightWhateverItFaces) {
    auto* ship = giveSkill<HeroSkillBountyShip>("BountyShip", 0, 10, 1, {0.5f});
    ASSERT_NE(ship, nullptr);
    // Facing left makes the check on the move direction meaningful: a ship that followed the
    // hero's facing would have a negative x.
    fighter->m_TowardDirect = MoveDirect::Left;
    const engine::Vec3 hero = heroAt();
    EnemyController* ahead = enemyAt(hero + engine::Vec3{3.0f, 0.0f, 0.0f});
    EnemyController* farther = enemyAt(hero + engine::Vec3{6.0f, 0.0f, 0.0f});
    const double full = ahead->m_HP;
    engine.step(kFrame);
    const auto ships = flying("bullet_BountyShip");
    ASSERT_EQ(ships.size(), 1u);
    HeroBulletController* bullet = ships[0];
    // The tolerance leaves room for movement within the launching step; at speed 5, 0.15 is 0.03 s
    // of travel.
    EXPECT_NEAR(bullet->transform().position().x, hero.x - 3.0f, 0.15f);
    EXPECT_FLOAT_EQ(bullet->transform().position().y, hero.y);
    EXPECT_TRUE(bullet->m_IsPiercing);
    EXPECT_FLOAT_EQ(bullet->m_Speed, 5);
    EXPECT_FLOAT_EQ(bullet->m_DmgRatio, 0.5f);
    EXPECT_GT(bullet->m_MoveDirection.x, 0.99f);
    // It passes through both enemies on the row, each taking attack x ratio.
    run(2.5);
    // From 3 behind the hero to the enemy 6 ahead is 9 units, or 1.8 s at speed 5, so both enemies
    // have been passed within the 2.5 s. A loss of exactly 20 also shows that piercing strikes
    // each of them once.
    EXPECT_DOUBLE_EQ(full - ahead->m_HP, 20);
    EXPECT_DOUBLE_EQ(full - farther->m_HP, 20);
}

TEST_F(HeroSkillProjectilesTest, TheSnowballSweepsFartherAndFaster) {
    auto* snow = giveSkill<HeroSkillSnowball>("Snowball", 0, 10, 1, {2});
    ASSERT_NE(snow, nullptr);
    const engine::Vec3 hero = heroAt();
    // The way from the start to this enemy is 14 units, 1.75 s at speed 8. At the ship's speed of
    // 5, 2.5 s would cover only 12.5 units and end short of it.
    EnemyController* far = enemyAt(hero + engine::Vec3{11.0f, 0.0f, 0.0f});
    const double full = far->m_HP;
    engine.step(kFrame);
    const auto balls = flying("bullet_Snowball");
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_NEAR(balls[0]->transform().position().x, hero.x - 3.0f, 0.2f);
    EXPECT_FLOAT_EQ(balls[0]->m_Speed, 8);
    EXPECT_TRUE(balls[0]->m_IsPiercing);
    run(2.5);
    EXPECT_DOUBLE_EQ(full - far->m_HP, 80);
}

TEST_F(HeroSkillProjectilesTest, TheShurikenWithoutATargetFliesFourAheadOfTheHero) {
    auto* shuriken = giveSkill<HeroSkillSpiralShuriken>("SpiralShuriken", 0, 10, 1, {1});
    ASSERT_NE(shuriken, nullptr);
    ASSERT_EQ(fighter->GetCurrentTarget(), nullptr);
    const engine::Vec3 hero = heroAt();
    engine.step(kFrame);
    const auto thrown = flying("bullet_SprialShuriken");
    ASSERT_EQ(thrown.size(), 1u);
    HeroBulletController* bullet = thrown[0];
    EXPECT_NEAR(bullet->m_MoveDirection.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bullet->m_MoveDirection.y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bullet->m_Speed, 5);
    // The bullet itself carries no damage; the skill's ratio is applied by the explosion at the
    // end of the flight.
    EXPECT_FLOAT_EQ(bullet->m_DmgRatio, 0);
    // An enemy standing at the end of its flight takes the explosion there.
    EnemyController* waiting = enemyAt(hero + engine::Vec3{4.4f, 0.0f, 0.0f});
    const double full = waiting->m_HP;
    run(1.2);
    EXPECT_TRUE(flying("bullet_SprialShuriken").empty());
    EXPECT_DOUBLE_EQ(full - waiting->m_HP, 40);
}

TEST_F(HeroSkillProjectilesTest, AShurikenEndingOnItsTargetExplodesThereAndItsTouchDealsNothing) {
    const engine::Vec3 hero = heroAt();
    EnemyController* target = enemyAt(hero + engine::Vec3{2.5f, 0.0f, 0.0f});
    EnemyController* beside = enemyAt(hero + engine::Vec3{3.2f, 0.0f, 0.0f});
    EnemyController* away = enemyAt(hero + engine::Vec3{6.0f, 0.0f, 0.0f});
    auto* shuriken = giveSkill<HeroSkillSpiralShuriken>("SpiralShuriken", 0, 10, 1, {2});
    ASSERT_NE(shuriken, nullptr);
    const double full = away->m_HP;
    // Finding a target can take several steps; the bound keeps a failed search from looping
    // forever, and the assertion after it reports the failure.
    for (int i = 0; i < 50 && fighter->GetCurrentTarget() == nullptr; ++i)
        engine.step(kFrame);
    ASSERT_EQ(fighter->GetCurrentTarget(), target);
    // The first throw left before the target was known; it ends before the one under test.
    run(1.0);
    ASSERT_TRUE(flying("bullet_SprialShuriken").empty());
    // HP is read again here because the first throw's explosion may already have hurt these two.
    // The enemy at 6 is still compared with its starting HP, so neither explosion may reach it.
    const double targetHp = target->m_HP, besideHp = beside->m_HP;
    // Clearing the cooldown brings the second throw forward instead of waiting out the 10 s.
    shuriken->m_CurrentCooldown = 0;
    run(1.0);
    // One explosion of attack x 2 around the target; the touch itself took nothing.
    EXPECT_DOUBLE_EQ(targetHp - target->m_HP, 80);
    EXPECT_DOUBLE_EQ(besideHp - beside->m_HP, 80);
    EXPECT_DOUBLE_EQ(away->m_HP, full);
}

TEST_F(HeroSkillProjectilesTest, TheGrenadeWaitsForATargetThenFiresAtOnceAndExplodesOnIt) {
    auto* grenade = giveSkill<HeroSkillDemolitionGrenade>("DemolitionGrenade", 0, 10, 1, {1.5f, 1.2f});
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->m_DmgRadius, 1.2f);
    run(2);
    EXPECT_TRUE(flying("bullet_HeroSkillDemolitionGrenade").empty());
    // A skill that is ready but has no target must not restart its cooldown, or the grenade could
    // not leave in the very step that finds one.
    EXPECT_LE(grenade->m_CurrentCooldown, 0);

    const engine::Vec3 hero = heroAt();
    EnemyController* target = enemyAt(hero + engine::Vec3{3.0f, 0.0f, 0.0f});
    const double full = target->m_HP;
    int steps = 0;
    while (fighter->GetCurrentTarget() == nullptr && steps < 50) {
        engine.step(kFrame);
        ++steps;
    }
    ASSERT_EQ(fighter->GetCurrentTarget(), target);
    // The step that found the target has thrown it.
    EXPECT_EQ(flying("bullet_HeroSkillDemolitionGrenade").size(), 1u);
    // Exactly 10 means the cooldown was restarted in this step and has not begun to count down.
    // The 3 s run that follows is shorter than that, so the loss of 60 comes from one grenade.
    EXPECT_FLOAT_EQ(grenade->m_CurrentCooldown, 10);
    run(3);
    EXPECT_TRUE(flying("bullet_HeroSkillDemolitionGrenade").empty());
    EXPECT_DOUBLE_EQ(full - target->m_HP, 60);
}

TEST_F(HeroSkillProjectilesTest, AGrenadeOfRadiusZeroTouchesOnlyWhatOverlapsTheExactPoint) {
    auto* grenade = giveSkill<HeroSkillDemolitionGrenade>("DemolitionGrenade", 0, 10, 1, {1, 0});
    ASSERT_NE(grenade, nullptr);
    const engine::Vec3 hero = heroAt();
    EnemyController* near = enemyAt(hero + engine::Vec3{3.0f, 0.0f, 0.0f});
    const double full = near->m_HP;
    // The area hit is called directly, without stepping the engine, and returns the number of
    // enemies struck. The first point lies on the enemy's collider and counts 1; the second, 2
    // units farther on, touches nothing and counts 0.
    EXPECT_EQ(UniqueSkillHit::AreaHit(fighter, {hero.x + 3.0f, hero.y + 0.6f}, 0, 0, 1), 1);
    EXPECT_EQ(UniqueSkillHit::AreaHit(fighter, {hero.x + 5.0f, hero.y + 0.6f}, 0, 0, 1), 0);
    EXPECT_DOUBLE_EQ(full - near->m_HP, 40);
}

TEST_F(HeroSkillProjectilesTest, CometsFallInFrontOfTheHeroAThirdOfASecondApart) {
    auto* magic = giveSkill<HeroSkillDestructiveMagic>("DestructiveMagic", 0, 10, 1, {1});
    ASSERT_NE(magic, nullptr);
    const engine::Vec3 hero = heroAt();
    std::vector<int> launched;
    int seen = 0;
    for (int step = 1; step <= 50; ++step) {
        engine.step(kFrame);
        int now = 0;
        for (HeroBulletController* comet : flying("bullet_DestructiveMagic")) {
            ++now;
            EXPECT_TRUE(comet->m_IsPiercing);
            EXPECT_NEAR(comet->m_Range, std::sqrt(10.0f), 1e-5f);
            EXPECT_LT(comet->m_MoveDirection.y, 0);
        }
        // A launch is recognised by a rise in the number of comets in flight, so one that
        // coincided with a landing would go unnoticed. The steps recorded are turned into seconds
        // below, with a tolerance for rounding to whole steps.
        if (now > seen) launched.push_back(step);
        seen = now;
    }
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_NEAR((launched[1] - launched[0]) * kFrame, 0.3, 0.03);
    EXPECT_NEAR((launched[2] - launched[1]) * kFrame, 0.3, 0.03);

    // An explosion around a point in front of the hero, once the last comet is down.
    run(0.5);
    // Created only after the last comet has ended, so the loss measured below comes from the
    // direct call alone.
    EnemyController* inFront = enemyAt(hero + engine::Vec3{4.0f, 0.0f, 0.0f});
    const double full = inFront->m_HP;
    magic->SetDamage({hero.x + 4.0f, hero.y + 0.5f});
    EXPECT_DOUBLE_EQ(full - inFront->m_HP, 40);
}

TEST_F(HeroSkillProjectilesTest, ACometExplosionAmongMoreThanThirtyCollidersConsidersThirty) {
    auto* magic = giveSkill<HeroSkillDestructiveMagic>("DestructiveMagic", 0, 10, 1, {1});
    ASSERT_NE(magic, nullptr);
    // Must be set before the first step, since a skill given with no cooldown left fires in it.
    magic->m_CurrentCooldown = 100;  // no comets of its own here
    const engine::Vec3 at = heroAt() + engine::Vec3{3.0f, 0.0f, 0.0f};
    std::vector<EnemyController*> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(enemyAt(at));
    engine.step(kFrame);
    const double full = crowd[0]->m_HP;
    const engine::Vec2 point{at.x, at.y + 0.5f};
    // Runs the same query as the explosion, at the same point and radius with 30 slots, to learn
    // which enemies it can see.
    const size_t inThirty = enemiesInBuffer(point, magic->explosion_radius, 30);
    // Guards the test itself: if 30 slots held all 20 enemies, a capped and an uncapped explosion
    // would give the same count.
    ASSERT_LT(inThirty, crowd.size());
    magic->SetDamage(point);
    EXPECT_EQ(damaged(crowd, full), static_cast<int>(inThirty));
    // The thrown projectiles' explosions consider every collider.
    auto* shuriken = giveSkill<HeroSkillSpiralShuriken>("SpiralShuriken", 0, 10, 1, {1});
    ASSERT_NE(shuriken, nullptr);
    EXPECT_EQ(UniqueSkillHit::AreaHit(fighter, point, 1, 0, 1), static_cast<int>(crowd.size()));
}

TEST_F(HeroSkillProjectilesTest, ActiveSkillFiresAtOnceWithoutTouchingTheCooldown) {
    auto* ship = giveSkill<HeroSkillBountyShip>("BountyShip", 50, 10, 1, {0.5f});
    ASSERT_NE(ship, nullptr);
    // A value between 0 and the full 10 exposes both a restart and a clearing of the cooldown. No
    // step runs afterwards, so the countdown cannot alter it either.
    ship->m_CurrentCooldown = 4;
    ship->ActiveSkill();
    EXPECT_EQ(flying("bullet_BountyShip").size(), 1u);
    EXPECT_EQ(ship->m_CurrentCooldown, 4);
}

TEST_F(HeroSkillProjectilesTest, AnEmptyBulletFieldFallsBackToItsResourcePath) {
    const auto prefab = ResourceStore::LoadTemplate("Prefabs/Gameplay/HeroUniqueSkill/BountyShip/BountyShip");
    ASSERT_TRUE(prefab.has_value());
    // The ship's own template names its ship; the fallback path is the shuriken's bullet.
    engine::GameObject* object = prefab->instantiate();
    auto* ship = object->getComponent<HeroSkillBountyShip>();
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(ship->m_Ship_Pref.has_value());
    EXPECT_EQ(ship->m_Ship_Pref->name(), "bullet_BountyShip");
    EXPECT_TRUE(engine::ObjectPools::current()->hasPool("bullet_BountyShip"));
    // Instantiating the template also fills the pool of its bullet, and all of them are still idle
    // because nothing has been fired.
    EXPECT_EQ(engine::ObjectPools::current()->idleCount("bullet_BountyShip"), HeroUniqueSkill::kPoolSize);
    engine::destroy(object);

    engine::GameObject* bare = engine::GameObject::create("BareShip");
    // The component is added while the object is inactive, with its bullet field left empty; the
    // fallback has to be in place once the object is activated.
    bare->setActive(false);
    auto* fallback = bare->addComponent<HeroSkillBountyShip>();
    bare->setActive(true);
    ASSERT_TRUE(fallback->m_Ship_Pref.has_value());
    EXPECT_EQ(fallback->m_Ship_Pref->path(), HeroSkillBountyShip::kFallbackBullet);
    engine::destroy(bare);
}

}  // namespace
