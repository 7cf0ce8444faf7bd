// The eagle's drift, bombs and bursts.
#include "game/battle/skills/EagleHugBomb.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillProjectile.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/database/DBHelperConfig.h"
#include "game/sound/SoundConfig.h"

void EagleHugBomb::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readFloat(fields, "bomb_explode_radius", bomb_explode_radius);
    readFloat(fields, "lerpDistance", lerpDistance);
    readFloat(fields, "lerp_speed", lerp_speed);
    m_Bomb_Ref = SkillTemplates::TemplateOf(data, "m_Bomb_Ref");
}

void EagleHugBomb::awake() {
    m_BombCount = DBHelper::GetConfigInt(kBombCountKey, kDefaultBombCount);
    // No bombs to spread the use over is a configuration error: the default applies.
    if (m_BombCount < 1) m_BombCount = kDefaultBombCount;
}

void EagleHugBomb::Activate() {
    CAN_ATTACK = false;
    if (engine::SkeletonAnimation* body = m_AnimEagle.get()) {
        const engine::Handle<EagleHugBomb> self(this);
        body->state().setAnimation(0, APPEAR_ANIMATION, false).onComplete([self](engine::TrackEntry) {
            if (EagleHugBomb* live = self.get()) live->CAN_ATTACK = true;
        });
        body->state().addAnimation(0, IDLE_ANIMATION, true, 0.0f);
    } else {
        CAN_ATTACK = true;
    }
    m_AtkCooldown = m_CurrentAtkCooldown = m_Duration / static_cast<float>(m_BombCount);
}

void EagleHugBomb::fixedUpdate() {
    UpdateMove();
    UpdateAttack();
}

void EagleHugBomb::UpdateMove() {
    const HeroController* hero = m_Hero.get();
    const EnemyController* target = hero != nullptr ? hero->GetCurrentTarget() : nullptr;
    if (target == nullptr) return;
    const engine::Vec3 p = transform().position();
    const float targetX = target->transform().position().x;
    if (engine::GameObject* holder = animHolder.get())
        holder->transform().setLocalScale({targetX >= p.x ? 1.0f : -1.0f, 1.0f, 0.0f});
    if (std::abs(targetX - p.x) <= lerpDistance) return;
    transform().setPosition({p.x + (targetX - p.x) * lerp_speed, p.y, p.z - p.z * lerp_speed});
}

void EagleHugBomb::UpdateAttack() {
    m_CurrentAtkCooldown -= engine::Time::fixedDeltaTime();
    if (m_CurrentAtkCooldown > 0 || !CAN_ATTACK) return;
    SpawnBomb();
    m_CurrentAtkCooldown = m_AtkCooldown;
}

void EagleHugBomb::SpawnBomb() {
    const engine::Vec2 from = transform().position().xy();
    const float r = engine::random().gameplay().Range(-kDropSpread, kDropSpread);
    const engine::Vec2 landing{from.x + r, from.y - kDropHeight};
    HeroBulletController* bomb = SkillProjectile::Spawn(m_Bomb_Ref, from, m_Hero.get(), 0.0f);
    if (bomb == nullptr) return;
    bomb->m_IsPiercing = true;
    bomb->StartMove(landing, landing - from, BulletFlyType::Curve);
    // The burst comes when the lobbed fall would land, after that bomb (and never a later one) is ended;
    // it outlives the eagle and the skill, but not the fight.
    const engine::Handle<HeroBulletController> dropped(bomb);
    const engine::Handle<HeroController> owner = m_Hero;
    const float radius = bomb_explode_radius;
    const double ratio = m_DmgRatio;
    const int64_t fight = SkillHit::CurrentFightId();
    engine::callAfterFixedDelay(bomb->m_LifeTime, [dropped, owner, landing, radius, ratio, fight] {
        if (!SkillHit::FightRuns(fight)) return;
        if (HeroBulletController* live = dropped.get()) live->End();
        Burst(owner.get(), landing, radius, ratio);
    });
}

void EagleHugBomb::BombExplode(engine::Vec2 pos) {
    Burst(m_Hero.get(), pos, bomb_explode_radius, m_DmgRatio);
}

void EagleHugBomb::Burst(const HeroController* hero, engine::Vec2 pos, float radius, double ratio) {
    SoundConfig::getInstance()->PlaySoundEagleHugBombImpact();
    InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
    SkillHit::DamageAOE(hero, pos, radius, kBurstCapacity, ratio);
}

void EagleHugBomb::OutBattle() {
    CAN_ATTACK = false;
    SkillCompanion::ReleaseAfter(m_AnimEagle.get(), gameObject(), DIE_ANIMATION);
}
