// Tests of the damage that rides on no bullet: explosions against enemies and against the hero, lingering
// ticks, melee strikes with their completion and fallback, gore chunks and the ground snap.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combatants/AOEDamFX.h"
#include "game/battle/combatants/BrainEffectController.h"
#include "game/battle/combatants/CastPosToGround.h"
#include "game/battle/combatants/DamFX.h"
#include "game/battle/combatants/DamageObjectsFixture.h"
#include "game/battle/combatants/MeleeDamBox.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"

namespace {

// The melee box needs an owner skill to read its damage ratio and knockback from; using and
// stopping the skill do nothing here.
class StubSkill : public HeroActiveSkill {
public:
    void UseSkill() override {}
    void StopSkill() override {}
};

class AreaDamageTest : public damagetest::DamageObjectsTest {
protected:
    static constexpr const char* kExplosion = "Test/Explosion";
    static constexpr const char* kChunk = "Test/GoreChunk";

    // The builder runs for the pooled template and wires the particle child into m_ParticleFX by
    // hand. Since the object comes from a pool, tests can follow its return through the idle count
    // of kExplosion.
    AOEDamFX* explosion() {
        engine::GameObject* object = pooled(kExplosion, [] {
            engine::GameObject* root = engine::GameObject::create("Explosion");
            engine::GameObject* particles = engine::GameObject::create("Particles", &root->transform());
            auto* fx = root->addComponent<AOEDamFX>();
            fx->m_ParticleFX = particles->addComponent<engine::ParticleSystem>();
            return root;
        });
        return object->getComponent<AOEDamFX>();
    }

    BrainEffectController* throwChunk(engine::Vec3 at, float strength) {
        // Registration is done once per resource set; later throws reuse the same template and its
        // pool.
        if (!engine.resources().hasTemplate(kChunk))
            engine.resources().registerTemplate(kChunk, [] {
                engine::GameObject* root = engine::GameObject::create("GoreChunk");
                root->setLayer(templatefields::layerNumber(GameTag::PHYSICS_OBJECT));
                auto* body = root->addComponent<engine::Rigidbody2D>();
                root->addComponent<engine::CircleCollider2D>()->setRadius(0.1f);
                auto* chunk = root->addComponent<BrainEffectController>();
                chunk->m_RigidBody = body;
                chunk->m_StateFlying = engine::GameObject::create("Flying", &root->transform())
                                           ->addComponent<engine::SpriteRenderer>("Effects/brain_flying");
                chunk->m_StateLanding = engine::GameObject::create("Landing", &root->transform())
                                            ->addComponent<engine::SpriteRenderer>("Effects/brain_landing");
                return root;
            });
        return BrainEffectController::Spawn(*engine.resources().loadTemplate(kChunk), at, strength);
    }

    // The tag given through wall is replaced, leaving the box untagged. The box starts disabled so
    // that it hits nothing until Damage is called. Without an effect there is no animation whose
    // completion could end the strike, so the two-second fallback has to.
    MeleeDamBox* meleeBox(engine::Vec2 at, StubSkill* skill, engine::SkeletonAnimation* effect = nullptr) {
        engine::GameObject* object = wall("MeleeDamBox", GameTag::BULLET, at, {1.0f, 2.0f}, true);
        object->setTag("Untagged");
        auto* box = object->addComponent<MeleeDamBox>();
        box->m_Hero = fighter;
        box->SetOwnerSkill(skill);
        box->m_Effect = effect;
        box->DisableDmgBox();
        return box;
    }
};

TEST_F(AreaDamageTest,
       AnExplosionHitsAnEnemyWhoseTriggerReachesIn015sAfterTheBoomOnceAndReturns1sAfterItsEnd) {
    // The hit box (0.9 wide) of the first reaches 3.85 from the boom; the second's stays 4.15 away.
    EnemyController* near = enemyAt(14.3f);
    EnemyController* far = enemyAt(14.6f);
    // A second trigger of the first enemy inside the circle too.
    engine::GameObject* extra = engine::GameObject::create("Extra", &near->transform());
    // Tag and layer make this child count as an enemy collider. It spans 13.85 to 14.35, so the
    // blast around x 10 finds two triggers of one enemy and must still deal its 25 only once.
    extra->setTag(GameTag::ENEMY);
    extra->setLayer(templatefields::layerNumber(GameTag::ENEMY));
    templatefields::box(extra, {0.5f, 0.5f}, {-0.2f, 0.6f}, true);
    engine.step(kFrame);

    AOEDamFX* boom = explosion();
    EXPECT_FLOAT_EQ(boom->m_AOERange, 4.0f);
    // The checks below fall at 0.12 s and 0.18 s, on either side of the 0.15 s delay, then at 1.18
    // s. At 3.18 s the life is over but the object is not yet idle; at 4.23 s it is past the extra
    // second and back in the pool.
    boom->m_TimeLife = 3;
    boom->DoBoom(25, {10.0f, 0.6f}, DamEffect::None);
    EXPECT_TRUE(boom->IS_ACTIVE);
    const int32_t instance = boom->m_DamInstanceID;
    // A second boom while live is ignored.
    boom->DoBoom(99, {0.0f, 0.0f}, DamEffect::None);
    EXPECT_EQ(boom->transform().position().x, 10.0f);
    EXPECT_EQ(boom->m_DamInstanceID, instance);

    run(0.12);
    EXPECT_DOUBLE_EQ(near->m_HP, 1000);
    run(0.06);
    EXPECT_DOUBLE_EQ(near->m_HP, 975);
    EXPECT_DOUBLE_EQ(far->m_HP, 1000);
    run(1.0);
    EXPECT_DOUBLE_EQ(near->m_HP, 975);

    const int32_t before = idle(kExplosion);
    run(2.0);  // its life of 3 s ends
    EXPECT_FALSE(boom->IS_ACTIVE);
    EXPECT_EQ(idle(kExplosion), before);
    run(1.05);
    EXPECT_EQ(idle(kExplosion), before + 1);
}

TEST_F(AreaDamageTest, AnEnemyExplosionOfRadiusFourHitsTheHeroAtFourAndMissesAt401) {
    // Distances are taken from the position of the hit box, not from its edge, so 4.0 is the last
    // distance that hits. Enemies in the previous test are instead reached by the edge of their
    // trigger.
    const engine::Vec2 box = fighter->m_HitBox->transform().position().xy();
    const double full = fighter->m_HeroDataCurrent->m_HP;
    struct Case {
        float distance;
        bool hit;
    } cases[] = {{4.01f, false}, {4.0f, true}};
    // The miss runs first and the hit second; the final check of exactly 30 lost confirms that one
    // of the two explosions did damage.
    for (const Case& c : cases) {
        // This explosion is created directly and not drawn from a pool, which is why its object is
        // still active after its life ends.
        auto* boom = engine::GameObject::create("EnemyExplosion")->addComponent<AOEEnemyDamFX>();
        const double before = fighter->m_HeroDataCurrent->m_HP;
        boom->DoBoom(30, {box.x + c.distance, box.y});
        run(0.2);
        EXPECT_EQ(fighter->m_HeroDataCurrent->m_HP < before, c.hit) << c.distance;
        run(3.0);
        EXPECT_FALSE(boom->IS_ACTIVE);
        // A personal effect stays where it is.
        EXPECT_TRUE(boom->gameObject().activeSelf());
    }
    EXPECT_DOUBLE_EQ(fighter->m_HeroDataCurrent->m_HP, full - 30);
}

TEST_F(AreaDamageTest, LingeringEffectsTickEveryHalfSecondFromTheStart) {
    // The first tick comes at once. In 3 s ticks fall at 0, 0.5, 1, 1.5, 2 and 2.5, which makes 6
    // and takes 1000 down to 940. An effect of 0.2 s still gets its opening tick, and one of 0 s
    // gets none.
    struct Case {
        float seconds;
        int ticks;
    } cases[] = {{3.0f, 6}, {0.2f, 1}, {0.0f, 0}};
    for (const Case& c : cases) {
        EnemyController* enemy = enemyAt(6.0f, 1000);
        engine.step(kFrame);
        auto* fx = engine::GameObject::create("DamFX")->addComponent<DamFX>();
        DamEffectModel effect;
        effect.m_EffectTime = c.seconds;
        effect.m_Value = 20;
        // The damage per tick is the product of the two values: 20 times 0.5 is 10.
        effect.m_EffectValue = 0.5f;
        fx->StartDamFX(enemy, effect);
        EXPECT_DOUBLE_EQ(fx->m_Dmg, 10);
        run(4.0);
        EXPECT_DOUBLE_EQ(enemy->m_HP, 1000 - 10.0 * c.ticks) << c.seconds;
        EXPECT_FALSE(fx->IS_ACTIVE) << c.seconds;
        // A finished effect lets go of its enemy, so it holds no reference to an object that is
        // about to go back to the pool.
        EXPECT_FALSE(fx->m_Enemy) << c.seconds;
        // Every case spawns at the same place, so the old enemy is removed before the next one
        // arrives.
        engine::ObjectPools::current()->despawn(&enemy->gameObject());
    }

    // Ticks on a dead enemy are skipped while the effect runs on.
    EnemyController* enemy = enemyAt(6.0f, 1000);
    engine.step(kFrame);
    auto* fx = engine::GameObject::create("DamFX")->addComponent<DamFX>();
    DamEffectModel effect;
    effect.m_EffectTime = 3;
    effect.m_Value = 10;
    effect.m_EffectValue = 1;
    fx->StartDamFX(enemy, effect);
    // By 0.6 s the ticks at 0 and 0.5 have landed, 10 each.
    run(0.6);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 980);
    // The flag is set directly, leaving the enemy in place with its health readable. The next
    // second covers the ticks at 1 and 1.5, and the effect, at 1.6 s of its 3, is still running.
    enemy->IS_ALIVE = false;
    run(1.0);
    EXPECT_TRUE(fx->IS_ACTIVE);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 980);
}

TEST_F(AreaDamageTest, AMeleeStrikeEndsWithItsAnimationOrAfterTwoSecondsAndHitsEachEnemyOncePerStrike) {
    standingHero(100, 0.2);
    auto* skill = engine::GameObject::create("Skill")->addComponent<StubSkill>();
    // The expected loss of 60 fits the hero's 100 times this ratio of 0.5, raised by the 0.2 given
    // to standingHero.
    skill->m_CurrentSkillStat.dmgRatio = 0.5f;
    skill->m_CurrentSkillStat.knockback = 3;
    auto* effect = engine::GameObject::create("Strike")->addComponent<engine::SkeletonAnimation>(
        "skill_lightning_strike");

    EnemyController* enemy = enemyAt(6.0f, 1000);
    engine.step(kFrame);
    MeleeDamBox* box = meleeBox({5.6f, 0.6f}, skill, effect);
    // The id identifies the strike, and hits are remembered by it. It is used again below to show
    // that a repeat does not hurt the same enemy.
    const int32_t strike = InGameManager::getInstance()->GenDamInstanceID();
    // The shipped strike animation "Mjolnir" lasts 0.6 s.
    box->Damage(strike, "Mjolnir", true);
    // The last argument of Damage flips the effect vertically, seen here as a negative y scale.
    EXPECT_LT(effect->skeleton().scaleY(), 0.0f);
    run(0.04);
    // The body and the hit box both touch: one strike, one hit.
    EXPECT_DOUBLE_EQ(enemy->m_HP, 940);
    // The box is still active at 0.56 s and gone at 0.62 s, so the end of the 0.6 s animation
    // closed it, well before the two-second fallback.
    run(0.52);
    EXPECT_TRUE(box->gameObject().activeSelf());
    run(0.06);
    EXPECT_FALSE(box->gameObject().activeSelf());

    // This strike ends by the fallback: active at 1.9 s, inactive at 2.05 s.
    box->Damage(strike, "", false);
    run(1.9);
    EXPECT_TRUE(box->gameObject().activeSelf());
    // The same strike id does not hit again.
    EXPECT_DOUBLE_EQ(enemy->m_HP, 940);
    run(0.15);
    EXPECT_FALSE(box->gameObject().activeSelf());

    // Double knockback pushes further than the plain one.
    EnemyController* plain = enemyAt(10.0f, 1000);
    EnemyController* doubled = enemyAt(14.0f, 1000);
    engine.step(kFrame);
    // Each box stands 0.4 to the left of its enemy, so both pushes go to the right. They share one
    // skill and its knockback of 3, which leaves the double flag as the difference, and each gets
    // a fresh id so that both hits count.
    MeleeDamBox* plainBox = meleeBox({9.6f, 0.6f}, skill);
    MeleeDamBox* doubleBox = meleeBox({13.6f, 0.6f}, skill);
    doubleBox->m_IsDoubleKnockback = true;
    plainBox->Damage(InGameManager::getInstance()->GenDamInstanceID(), "", false);
    doubleBox->Damage(InGameManager::getInstance()->GenDamInstanceID(), "", false);
    run(0.4);
    EXPECT_DOUBLE_EQ(plain->m_HP, 940);
    EXPECT_DOUBLE_EQ(doubled->m_HP, 940);
    // The push is measured from the spawn position, since the enemies stand at different places.
    const float plainPush = plain->transform().position().x - 10.0f;
    const float doublePush = doubled->transform().position().x - 14.0f;
    EXPECT_GT(plainPush, 0.0f);
    EXPECT_GT(doublePush, plainPush * 1.5f);

    // Skins: a known one is set, a blank or unknown one changes nothing.
    box->SetAnimSkin("   ");
    box->SetAnimSkin("no_such_skin");
    EXPECT_EQ(effect->skeleton().skinName(), "");
}

TEST_F(AreaDamageTest, AGoreChunkLandingAfterOneSecondIsBackInItsPool5To7sAfterTheThrowOnce) {
    BrainEffectController* chunk = throwChunk({0.0f, 20.0f, 0.0f}, 0);
    ASSERT_NE(chunk, nullptr);
    // The handle turns false once the chunk goes back to its pool, which lets the loop below catch
    // the step in which that happens.
    const engine::Handle<BrainEffectController> life(chunk);
    EXPECT_TRUE(chunk->m_StateFlying->gameObject().activeSelf());
    EXPECT_FALSE(chunk->m_StateLanding->gameObject().activeSelf());
    run(1.0);
    EXPECT_FALSE(chunk->IS_LANDED);
    const engine::Vec3 at = chunk->transform().position();
    EXPECT_LT(at.y, 20.0f);
    // The ground is put under the chunk where it has fallen to. Its top is at.y - 0.2 + 0.25, or
    // 0.05 above the chunk's centre, so the contact comes at once and fixes the landing at about 1
    // s.
    wall("Ground", GameTag::GROUND, {at.x, at.y - 0.2f}, {4.0f, 0.5f});
    run(0.1);
    ASSERT_TRUE(chunk->IS_LANDED);
    EXPECT_TRUE(chunk->IsDisappearing());
    EXPECT_TRUE(chunk->m_StateLanding->gameObject().activeSelf());
    // A second call while fading changes nothing.
    chunk->Disappear();
    const int32_t before = idle(kChunk);
    run(3.8);  // 4.9 s after the throw
    EXPECT_TRUE(life);
    bool returned = false;
    double when = 4.9;
    // Stepping frame by frame gives the return time to within one step; the limit of 8 s ends the
    // loop if the chunk never returns.
    while (when < 8.0 && !returned) {
        engine.step(kFrame);
        when += kFrame;
        returned = !life;
    }
    ASSERT_TRUE(returned);
    EXPECT_GE(when, 5.0);
    EXPECT_LE(when, 7.05);
    EXPECT_EQ(idle(kChunk), before + 1);
    // Waiting well past the window shows that no late second return adds to the pool.
    run(5.0);
    EXPECT_EQ(idle(kChunk), before + 1);
}

TEST_F(AreaDamageTest, AnObjectSnapsToTheGroundBelowWithItsHeightAndStaysWithoutGround) {
    auto* snap = engine::GameObject::create("Snap")->addComponent<CastPosToGround>();
    snap->m_Height = 0.5f;
    snap->transform().setPosition({30.0f, 3.0f, 0.0f});
    snap->SetPosToGround();
    // With no ground below, the position is left exactly as it was, height offset included.
    EXPECT_EQ(snap->transform().position().y, 3.0f);
    wall("Ground", GameTag::GROUND, {30.0f, -1.0f}, {4.0f, 0.5f});
    engine.step(kFrame);
    snap->SetPosToGround();
    // The ground is 0.5 high around y -1, so its top is at -0.75; adding m_Height of 0.5 gives
    // -0.25.
    EXPECT_NEAR(snap->transform().position().y, -0.25f, 1e-3);
}

}  // namespace
