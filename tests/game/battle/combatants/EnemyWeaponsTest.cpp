// Covers what turns an enemy's attack into hits on the hero: the attack box's touch hit and strikes, the
// pause, the gunner's bullets, the continuous boxes and the alternative trigger; the hero's weapon box;
// breakable objects, aim markers and trigger zones; and the muzzle flash's pool return.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/AimTargetController.h"
#include "game/battle/combatants/E_BulletController.h"
#include "game/battle/combatants/E_DMGBoxCollider.h"
#include "game/battle/combatants/EnemyTriggerAttack.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/ShootableObjectController.h"
#include "game/battle/combatants/WeaponDamBox.h"
#include "game/battle/combatants/Z_GunFireEffect.h"
#include "game/battle/session/GameTag.h"
#include "game/resources/ResourceStore.h"
#include "game/server/GameConfigManager.h"

namespace {

// The gunner orc3's bullet, also launched by hand in the bullet tests so that they need not wait
// for an enemy to fire.
constexpr const char* kOrc3Bullet = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_orc3";

// Sets a motionless hero in front of enemies and records each hit it takes. Most tests either let
// engine time pass and count `hits`, or call the trigger callbacks directly to control exactly
// which colliders meet. Enemies that serve only as owners or targets stand far away with speed 0,
// so that they cause no hits of their own.
class EnemyWeaponsTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        // With both values at 0 the hero stays where it is put and leaves the enemies alone, so
        // distances and timings in the tests hold.
        HeroModel standing = record();
        standing.m_MoveSpeed = 0;
        standing.m_ASPD = 0;
        // The base fixture's hero is replaced. A frame passes before the new one is made, so the
        // old hero is gone by then and `fighter` never shares the scene with it.
        engine::destroy(&fighter->gameObject());
        engine.step(kFrame);
        fighter = makeHero(standing, {0.0f, 0.0f, 0.0f});
        fighter->m_OnHitted = [this](const DamModel& dm) { hits.push_back(dm); };
        engine.step(kFrame);
    }

    // Steps until the hero has taken `count` hits; false after `seconds`.
    bool runUntilHits(size_t count, double seconds) {
        // The count is checked before each step, so hits already taken cost no time. The check
        // after the loop catches one that lands on the very last step.
        for (double t = 0; t < seconds; t += kFrame) {
            if (hits.size() >= count) return true;
            engine.step(kFrame);
        }
        return hits.size() >= count;
    }

    E_BulletController* launch(EnemyController* owner, engine::Vec2 from, engine::Vec2 to) {
        const auto prefab = ResourceStore::LoadTemplate(kOrc3Bullet);
        EXPECT_TRUE(prefab.has_value());
        engine::GameObject* object = engine::ObjectPools::current()->spawn(*prefab, {from.x, from.y, 0.0f});
        auto* bullet = object->getComponent<E_BulletController>();
        // The shooter is set before the bullet starts, because the damage is fixed at launch. The
        // direction is the plain difference of the two points, for example (-3, 0), not a unit
        // vector.
        bullet->SetShooter(owner);
        bullet->StartMove(to, {to.x - from.x, to.y - from.y}, BulletFlyType::Forward);
        return bullet;
    }

    // The middle of the hero's hit box.
    engine::Vec2 heroBox() const { return fighter->m_HitboxCollider->bounds().center; }

    // Hits in the order they landed, each a copy of what the hero was told. Tests with several
    // cases clear it at the start of each.
    std::vector<DamModel> hits;
};

TEST_F(EnemyWeaponsTest, AMeleeEnemyHitsOnceOnContactThenOncePerStrikeAndNotAfterTheHeroLeft) {
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 1e9, 2, 1);
    // The orc covers the 3 units at speed 2 in at most 1.5 s, well inside the limit.
    ASSERT_TRUE(runUntilHits(1, 3.0)) << "no touch hit";
    EXPECT_TRUE(enemy->IS_ATTACKING);
    EXPECT_DOUBLE_EQ(hits[0].m_Dam, 10);
    EXPECT_EQ(hits[0].m_DamType, DamType::Bullet);
    // The countdown (1 s) and the "attack" event (0.45 s) pass before the first strike.
    run(1.3);
    // 1 + 0.45 = 1.45 s must pass before the strike: at 1.3 s there is still only the touch hit,
    // and at 1.6 s there are two.
    EXPECT_EQ(hits.size(), 1u);
    run(0.3);
    EXPECT_EQ(hits.size(), 2u);
    // Each strike carries a new id, which is how it is told apart from the touch hit before it.
    EXPECT_NE(hits[1].m_InstanceID, hits[0].m_InstanceID);
    run(1.0);
    EXPECT_EQ(hits.size(), 3u);

    // The hero is moved far out of reach. The 3 s are enough for further strikes, so an unchanged
    // count shows that the box has let go of its target.
    fighter->transform().setPosition({-40.0f, 0.0f, 0.0f});
    run(3.0);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_FALSE(enemy->m_ZombieDamBox->m_Hero);
}

TEST_F(EnemyWeaponsTest, APooledOrcKilledAndSpawnedAgainStrikesTheHeroInEveryLife) {
    GameConfigManager::getInstance()->CF_MAX_ENEMY_TYPE = 1;  // one pre-made orc: every spawn reuses it
    EnemyController* first = nullptr;
    for (int life = 1; life <= 5; ++life) {
        hits.clear();
        EnemyController* enemy = spawn(EnemyNameCode::orc1, {3.0f, 0.0f, 0.0f}, 100, 2, 1);
        if (first == nullptr) first = enemy;
        // The rest of the test means something only if the same object comes back. State left over
        // from an earlier life, such as a missing owner or a spent touch hit, would then show up.
        ASSERT_EQ(enemy, first) << "life " << life << " is a new object";
        ASSERT_TRUE(runUntilHits(1, 3.0)) << "no touch hit in life " << life;
        EXPECT_TRUE(enemy->IS_ATTACKING) << "life " << life;
        EXPECT_EQ(enemy->m_ZombieDamBox->Owner(), enemy) << "life " << life;
        // 1000 damage against 100 health kills at once, and the object must be inactive already,
        // with no frame in between, so that the next spawn can take it.
        ASSERT_TRUE(enemy->DoHitted(hit(1000)));
        ASSERT_FALSE(enemy->gameObject().activeInHierarchy()) << "back in its pool";
    }
}

TEST_F(EnemyWeaponsTest, AnEnemyBulletCarriesItsShootersAttackFromLaunchInEveryLife) {
    const engine::Vec2 at = heroBox();
    // An enemy far off keeps the fight going: a shooter's death does not win it (a win stops the bullets).
    controller->listAliveEnemy.emplace_back(spawn(EnemyNameCode::orc1, {60.0f, 0.0f, 0.0f}, 1e9, 0, 1));
    // Collects distinct bullet objects. Fewer than eight after eight launches proves that some
    // were reused.
    std::set<E_BulletController*> bullets;
    for (int life = 1; life <= 8; ++life) {
        hits.clear();
        const double attack = 10.0 * life;
        EnemyController* owner = spawn(EnemyNameCode::orc3, {30.0f, 0.0f, 0.0f}, 1e9, 0, 1);
        // The attack differs in each life (10, 20, up to 80), so a damage value left in a reused
        // bullet from an earlier launch would not match.
        owner->m_ATK = attack;
        bullets.insert(launch(owner, {at.x + 3.0f, at.y}, at));
        // The shooter dies while its bullet flies: the bullet still deals the damage it left with.
        owner->DoHitted(hit(2e9));
        run(0.8);
        ASSERT_EQ(hits.size(), 1u) << attack;
        EXPECT_DOUBLE_EQ(hits[0].m_Dam, attack);
        // Lets the spent bullet go back to its pool before the next launch, without which no
        // object could be used twice.
        run(1.2);
    }
    EXPECT_LT(bullets.size(), 8u) << "pooled bullets flew again in later lives";
}

TEST_F(EnemyWeaponsTest, AGunnerMakesNoTouchHitStartsItsCountdownAndItsBulletLands) {
    // The gunner does not move, yet its attack box already reaches the hero from 4 units away.
    EnemyController* enemy = spawn(EnemyNameCode::orc3, {4.0f, 0.0f, 0.0f}, 1e9, 0, 1);
    run(0.1);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(enemy->IS_ATTACKING);
    EXPECT_EQ(enemy->m_ZombieDamBox->m_Hero.get(), fighter);
    // After only 0.1 s the countdown is still nearly full, so it has just been started and no
    // bullet can account for a hit yet.
    EXPECT_GT(enemy->m_CurrentAtkCooldown, 0.8f);
    ASSERT_TRUE(runUntilHits(1, 3.0)) << "the gunner's bullet never landed";
    // A lower bound, because another bullet may already have left by the time the first one lands.
    EXPECT_GE(enemy->m_BulletsFired, 1);
    EXPECT_EQ(hits[0].m_DamType, DamType::Bullet);
    EXPECT_DOUBLE_EQ(hits[0].m_Dam, 10);
}

TEST_F(EnemyWeaponsTest, AHitArmedWhilePausedLandsOnTheFirstFrameAfterTheResume) {
    // 20 units away and without speed, the orc never touches the hero, so the only possible hit is
    // the one armed by hand below.
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {20.0f, 0.0f, 0.0f}, 1e9, 0, 1);
    run(0.1);
    ZombieDamBox* box = enemy->m_ZombieDamBox.get();
    InGameManager::IS_PAUSE = true;
    // The target is set before ResetData, which arms the hit. While the pause lasts the hit must
    // stay armed without landing.
    box->m_Hero = fighter;
    box->ResetData();
    ASSERT_TRUE(box->m_AllowHit);
    run(0.5);
    EXPECT_TRUE(hits.empty());
    InGameManager::IS_PAUSE = false;
    engine.step(kFrame);
    EXPECT_EQ(hits.size(), 1u);
    // The hit carries the id the box got when it was armed, and landing uses up the permission, so
    // it comes only once.
    EXPECT_EQ(hits[0].m_InstanceID, box->m_InstanceID);
    EXPECT_FALSE(box->m_AllowHit);
}

TEST_F(EnemyWeaponsTest, EnemyBulletTable) {
    EnemyController* owner = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 1e9, 0, 1);
    run(0.1);
    // The impact effect is looked up for its name, under which the pool counts the spawned copies.
    const auto impact = ResourceStore::LoadTemplate("Prefabs/Gameplay/Bullet/Impact/impact_enemy");
    ASSERT_TRUE(impact.has_value());
    // One kind of bullet against one state of the hero. A normal bullet hits and ends. A piercing
    // one also hits just once while it passes through, but flies on. Against a hero that cannot be
    // hit, the bullet neither deals damage nor ends.
    struct Case {
        const char* what;
        bool piercing;
        bool hittable;
        size_t hitsTaken;
        bool endsOnHit;
    } cases[] = {
        {"normal", false, true, 1, true},
        {"piercing", true, true, 1, false},
        {"hero cannot be hit", false, false, 0, false},
    };
    for (const Case& c : cases) {
        hits.clear();
        fighter->CAN_HITTED = c.hittable;
        // The number before launch is the baseline, so the difference below counts only this
        // bullet's impact: one if it ended on the hero, none if it flew on.
        const int32_t impacts = engine::ObjectPools::current()->spawnedCount(impact->name());
        const engine::Vec2 at = heroBox();
        E_BulletController* bullet = launch(owner, {at.x + 3.0f, at.y}, at);
        // Set after launch but before any frame runs, so it holds for the whole flight.
        bullet->m_IsPiercing = c.piercing;
        // 3 units at speed 6: the hit box is passed within 0.6 s; the flight lives 2 s.
        run(0.8);
        EXPECT_EQ(hits.size(), c.hitsTaken) << c.what;
        EXPECT_EQ(bullet->IsEnded(), c.endsOnHit) << c.what;
        EXPECT_EQ(engine::ObjectPools::current()->spawnedCount(impact->name()) - impacts, c.endsOnHit ? 1 : 0)
            << c.what;
        if (!c.endsOnHit) {
            EXPECT_TRUE(bullet->IS_ACTIVE) << c.what << ": flies on";
        }
        // The flight and its impact are over before the next case.
        run(3.5);
    }
    fighter->CAN_HITTED = true;
}

TEST_F(EnemyWeaponsTest, AWeaponBoxHitsTwoEnemiesOncePerRefreshAndNeverAHeroOfItsTeam) {
    // Both orcs stand still and far away. The contacts below are made by calling the trigger
    // callback directly, so no physics contact is needed.
    EnemyController* a = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 1000, 0, 1);
    EnemyController* b = spawn(EnemyNameCode::orc1, {32.0f, 0.0f, 0.0f}, 1000, 0, 1);
    run(0.1);
    auto* box = fighter->m_HeroDamBox->getComponent<WeaponDamBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Owner(), fighter);
    // Refresh opens a new swing in which each target may be hit once more.
    box->Refresh();
    box->onTriggerEnter2D(*a->m_HitboxCollider);
    box->onTriggerEnter2D(*b->m_HitboxCollider);
    // Each hit takes 40: 1000 - 40 = 960 for both, so hitting one enemy does not use up the swing
    // for the other. The next contact with the first orc is ignored until Refresh, after which it
    // falls to 920.
    EXPECT_DOUBLE_EQ(a->m_HP, 960);
    EXPECT_DOUBLE_EQ(b->m_HP, 960);
    box->onTriggerEnter2D(*a->m_HitboxCollider);
    EXPECT_DOUBLE_EQ(a->m_HP, 960) << "the same swing again";
    box->Refresh();
    box->onTriggerEnter2D(*a->m_HitboxCollider);
    EXPECT_DOUBLE_EQ(a->m_HP, 920);

    // A second hero on the same team is never hit; one of the other team is.
    engine::GameObject* other =
        engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/Knight/Knight");
    other->transform().setPosition({-20.0f, 0.0f, 0.0f});
    auto* rival = other->getComponent<HeroController>();
    rival->SetHeroData(record());
    rival->ResetHero();
    engine.step(kFrame);
    // A new swing, so the refusal that follows is due to the team and not to an earlier hit.
    box->Refresh();
    box->onTriggerEnter2D(*rival->m_HitboxCollider);
    EXPECT_DOUBLE_EQ(rival->m_HeroDataCurrent->m_HP, 500);
    // There is no Refresh between the two contacts, so a refused hit on a teammate does not mark
    // the target as already hit: after the change of team the same swing takes 500 - 40 = 460.
    rival->m_PlayTeam = PlayTeam::Team_B;
    box->onTriggerEnter2D(*rival->m_HitboxCollider);
    EXPECT_DOUBLE_EQ(rival->m_HeroDataCurrent->m_HP, 460);
}

TEST_F(EnemyWeaponsTest, ABreakableObjectOf300TakesTwoHitsBreaksAndRefusesTheThird) {
    // 200 + 150 = 350 passes 300 and breaks the object, so the third blow is refused. A single
    // blow of exactly 300 also breaks it, while 299 leaves it whole. `answers` holds what DoHitted
    // returns for each blow.
    struct Case {
        std::vector<double> blows;
        std::vector<bool> answers;
        int breaks;
    } cases[] = {
        {{200, 150, 10}, {true, true, false}, 1},
        {{300, 1}, {true, false}, 1},
        {{299}, {true}, 0},
    };
    for (const Case& c : cases) {
        auto* prop = engine::GameObject::create("Crate")->addComponent<ShootableObjectController>();
        int breaks = 0;
        std::vector<double> seen;
        // Counted rather than flagged, so that a second break event for the same object would be
        // noticed.
        prop->OnBreak = [&] { ++breaks; };
        prop->OnHitted = [&](double dam) { seen.push_back(dam); };
        for (size_t i = 0; i < c.blows.size(); ++i)
            EXPECT_EQ(prop->DoHitted(c.blows[i]), c.answers[i]) << i;
        EXPECT_EQ(breaks, c.breaks);
        // OnHitted must fire for accepted blows only, so the refused ones are left out of the
        // expected number.
        const size_t accepted = static_cast<size_t>(std::count(c.answers.begin(), c.answers.end(), true));
        EXPECT_EQ(seen.size(), accepted);
        engine::destroy(&prop->gameObject());
    }
}

TEST_F(EnemyWeaponsTest, AContinuousBoxHitsEveryStepInsideAndTheTriggerStartsTheCountdown) {
    EnemyController* owner = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 1e9, 0, 1);
    run(0.1);
    engine::GameObject* object = engine::GameObject::create("Flames");
    // The box needs the enemy layer and a trigger collider to meet the hero's hit box through the
    // physics, since this part does not call the callback by hand.
    object->setLayer(physics.layers().layerOf(GameTag::ENEMY));
    auto* collider = object->addComponent<engine::BoxCollider2D>();
    collider->setSize({1.0f, 1.0f});
    collider->setTrigger(true);
    object->transform().setPosition({heroBox().x, heroBox().y, 0.0f});
    auto* flames = object->addComponent<E_DMGBoxCollider>();
    flames->m_Owner = owner;
    // Half of the owner's attack of 10 gives the 5 expected below.
    flames->m_DmgModifier = 0.5f;
    run(0.2);
    // A lower bound leaves room for the first steps before the contact is noticed. Unlike the
    // melee box, there is no limit of one hit per swing.
    ASSERT_GE(hits.size(), 8u) << "one hit per physics step inside";
    EXPECT_DOUBLE_EQ(hits.back().m_Dam, 5);
    EXPECT_EQ(hits.back().m_DamType, DamType::Melee);
    EXPECT_EQ(hits.back().m_InstanceID, 0);
    engine::destroy(object);
    // Time for the removal to take effect; only after that is the count taken that must no longer
    // grow.
    run(0.1);
    const size_t after = hits.size();
    run(0.2);
    EXPECT_EQ(hits.size(), after);

    // The alternative trigger: entering arms the owner's countdown, leaving stops it.
    auto* trigger = engine::GameObject::create("Trigger")->addComponent<EnemyTriggerAttack>();
    trigger->m_EnemyController = owner;
    // Cleared by hand, so that the flag found after the contact can only have been set by the
    // trigger.
    owner->IS_ATTACKING = false;
    trigger->onTriggerEnter2D(*fighter->m_HitboxCollider);
    EXPECT_TRUE(owner->IS_ATTACKING);
    // The countdown starts from its full length, so entering does not lead to an immediate attack.
    EXPECT_FLOAT_EQ(owner->m_CurrentAtkCooldown, owner->m_AtkCooldown);
    EXPECT_EQ(trigger->Hero(), fighter);
    trigger->onTriggerExit2D(*fighter->m_HitboxCollider);
    EXPECT_FALSE(owner->IS_ATTACKING);
    EXPECT_EQ(trigger->Hero(), nullptr);
}

TEST_F(EnemyWeaponsTest, TheZoneHearsOnlyTheHerosHitBoxAndTheMarkersFollowAndHide) {
    auto* zone = engine::GameObject::create("Zone")->addComponent<ColliderZoneController>();
    int joins = 0, leaves = 0;
    zone->m_OnHeroJoinZone = [&] { ++joins; };
    zone->m_OnHeroLeftZone = [&] { ++leaves; };
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 1e9, 0, 1);
    run(0.1);
    // The enemy's box both enters and leaves, and neither may reach the callbacks.
    zone->onTriggerEnter2D(*enemy->m_HitboxCollider);
    zone->onTriggerExit2D(*enemy->m_HitboxCollider);
    EXPECT_EQ(joins + leaves, 0);
    zone->onTriggerEnter2D(*fighter->m_HitboxCollider);
    zone->onTriggerExit2D(*fighter->m_HitboxCollider);
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(leaves, 1);

    // The animated marker appears after its delay; the same target again does not restart it.
    auto* marker = engine::GameObject::create("Hawkeye")->addComponent<HawkeyeAimTarget>();
    // The marker hides itself by taking scale 0 in its first frame, before any target is set.
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(marker->transform().localScale().x, 0.0f);
    marker->SetTarget(&enemy->gameObject(), 0.5f);
    run(0.3);
    // Together the two runs last 0.56 s, just past the 0.5 s delay. Had the repeated call started
    // the delay again, only 0.26 s would have gone by and the marker would still be hidden.
    marker->SetTarget(&enemy->gameObject(), 0.5f);
    run(0.26);
    EXPECT_FLOAT_EQ(marker->transform().localScale().x, 1.0f);
    EXPECT_EQ(marker->transform().position(), enemy->transform().position());
    auto* plain = engine::GameObject::create("Aim")->addComponent<AimTargetController>();
    // Like the animated marker, the plain one needs a frame to hide itself before it is given a
    // target.
    engine.step(kFrame);
    plain->SetTarget(&enemy->gameObject());
    EXPECT_EQ(plain->transform().position(), enemy->transform().position());
    EXPECT_FLOAT_EQ(plain->transform().localScale().x, 0.0f) << "following does not show it";
}

TEST_F(EnemyWeaponsTest, AMuzzleFlashGoesBackToItsPoolAfterTwoSecondsUnlessItLoops) {
    // A template made only for this test, an object with nothing but the flash component, so the
    // lifetime does not depend on any shipped effect.
    engine.resources().registerTemplate("Tests/Flash", [] {
        engine::GameObject* root = engine::GameObject::create("Flash");
        root->addComponent<Z_GunFireEffect>();
        return root;
    });
    const auto flash = engine.resources().loadTemplate("Tests/Flash");
    ASSERT_TRUE(flash.has_value());
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // The plain flash goes first. Each pass must end with none spawned, or the count of 1 in the
    // next pass would be off.
    for (const bool loop : {false, true}) {
        engine::GameObject* object = pools->spawn(*flash, {0.0f, 0.0f, 0.0f});
        auto* effect = object->getComponent<Z_GunFireEffect>();
        effect->StartEffect({-1.0f, 0.0f, 0.0f}, loop);
        const float scale = object->transform().localScale().x;
        // The scale may vary between flashes, so only its range of 0.9 to 1.1 is checked.
        EXPECT_GE(scale, 0.9f);
        EXPECT_LE(scale, 1.1f);
        // 1.9 s is just short of the two-second life and the further 0.2 s goes just past it,
        // which pins the return down between the two.
        run(1.9);
        EXPECT_EQ(pools->spawnedCount(flash->name()), 1) << loop;
        run(0.2);
        EXPECT_EQ(pools->spawnedCount(flash->name()), loop ? 1 : 0) << loop;
        // A looping flash stays out until it is told to go; ForceDestroy returns it at once, with
        // no frame needed before the count is read.
        if (loop) effect->ForceDestroy();
        EXPECT_EQ(pools->spawnedCount(flash->name()), 0) << loop;
    }
}

}  // namespace
