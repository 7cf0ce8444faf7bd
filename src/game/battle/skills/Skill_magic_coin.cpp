// The magic coin.
#include "game/battle/skills/Skill_magic_coin.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Releases coins at even intervals, each passing through two stages: a tween lifts it above the
// hero, then it homes in on the target. ApplyData works out the interval that SpawnCoin waits
// between coins, so it has to run before StartSkill. LiftCoin prepares a pooled bullet and hands
// it to FireCoin when the tween completes. FireCoin needs only the bullet, so stopping the skill
// ends new coins and not those in the air.
void Skill_magic_coin::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    readInt(section(data, "fields"), "coin_count", coin_count);
    m_Coin_Ref = SkillTemplates::TemplateOf(data, "m_Coin_Ref");
}

void Skill_magic_coin::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    GamePrefabManager::CreateRecyleBin(m_Coin_Ref, kCoinPoolSize);
}

void Skill_magic_coin::ApplyData() {
    SkillActiveController::ApplyData();
    // Recomputed on every use: the coins are spread evenly over the duration.
    if (coin_count > 0) coin_delta_time = m_SkillModel.m_Duration / static_cast<float>(coin_count);
}

void Skill_magic_coin::StartSkill() {
    SkillActiveController::StartSkill();
    ThrowCoin();
}

void Skill_magic_coin::ThrowCoin() {
    if (SkillProjectile::HeroAlive(m_Hero.get())) startRoutine(SpawnCoin());
}

engine::Task<void> Skill_magic_coin::SpawnCoin() {
    // The interval is fixed for the whole cast here: nine coins over a duration of 4.5 leave one
    // every 0.5 seconds, the first at once.
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(coin_delta_time);
    for (int32_t i = 0; i < coin_count; ++i) {
        HeroController* hero = m_Hero.get();
        // The hero can die or vanish during a wait, so it is looked up for every coin; the
        // remaining coins are then dropped.
        if (hero == nullptr || !SkillProjectile::HeroAlive(hero)) co_return;
        LiftCoin(hero);
        co_await wait->Wait();
    }
}

void Skill_magic_coin::LiftCoin(HeroController* hero) {
    HeroBulletController* bullet =
        SkillProjectile::Spawn(m_Coin_Ref, SkillProjectile::HeroHitBoxPosition(hero), hero, m_SkillModel);
    if (bullet == nullptr) return;
    // The reset comes first, so that it cannot undo the state set on the lines below.
    bullet->ResetData();
    bullet->IS_ACTIVE = true;
    // Held by the lift: no steering or speed left from the coin's previous flight.
    bullet->m_FlyType = BulletFlyType::None;
    if (engine::Rigidbody2D* body = bullet->m_Rigidbody.get()) {
        // While the tween moves the coin, physics must not: a kinematic body ignores gravity and
        // forces, and zero velocities stop any leftover drift or spin.
        body->setBodyType(engine::BodyType::Kinematic);
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
    }
    // The clock starts with the lift, not the shot, so the 0.5 seconds of lifting count towards
    // the coin's 6.
    bullet->m_StartTime = engine::fixedStepTime();
    bullet->m_LifeTime = kCoinLifeTime;
    const float u = engine::random().gameplay().Range(0.0f, 1.0f);
    const float v = engine::random().gameplay().Range(0.0f, 0.5f);
    // The coin rises to a random spot from straight above the hero to 1 unit left, 1.5 to 2 units
    // up. With u = 0.25 and v = 0.3 the offset is (-0.75, 1.8).
    const engine::Vec3 lifted = hero->transform().position() + engine::Vec3{u - 1.0f, 1.5f + v, 0.0f};
    const engine::Handle<HeroBulletController> coin(bullet);
    // The tween may outlast the bullet, so it keeps a handle and fires only a coin that still
    // exists.
    engine::DOMove(bullet->gameObject(), lifted, kLiftSeconds).onComplete([coin] {
        if (HeroBulletController* live = coin.get()) FireCoin(live);
    });
    SoundConfig::getInstance()->PlaySoundMagicCoin();
}

// Takes the hero from the bullet because it is static and has no skill to ask.
void Skill_magic_coin::FireCoin(HeroBulletController* bullet) {
    if (bullet == nullptr) return;
    const HeroController* hero = bullet->m_Hero.get();
    const engine::Vec2 ahead =
        (hero != nullptr ? hero->transform().position().xy() : engine::Vec2{}) + engine::Vec2{4.0f, 0.0f};
    // The target is chosen when the lift ends, so a coin goes for the enemy that is current then,
    // not the one at the throw.
    const engine::Vec2 target = SkillProjectile::TargetHitCentre(hero).value_or(ahead);
    const engine::Vec2 from = bullet->transform().position().xy();
    // Set before StartMove, so the flight begins with the coin's speed and not with one left on
    // the pooled bullet.
    bullet->m_Speed = kCoinSpeed;
    bullet->StartMove(target, SkillProjectile::Direction(from, target), BulletFlyType::Homing);
}

// Ends the release routine before the base class stops the skill; coins already lifted still fire.
void Skill_magic_coin::StopSkill() {
    stopAllRoutines();
    SkillActiveController::StopSkill();
}
