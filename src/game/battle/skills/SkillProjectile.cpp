// Aim points and pooled launches of the projectile skills.
#include "game/battle/skills/SkillProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/skills/SkillHit.h"

namespace SkillProjectile {

// Works out where a projectile skill fires from and at, and hands out pooled hero bullets that
// carry the hero and a damage ratio. A skill asks for the target and the start point, turns them
// into a direction and calls Spawn; both overloads end in launch, which does the pool work. The
// bullet comes back set up but not moving, so the caller has to start it, as Skill_axe does with
// StartMove. Nothing is remembered between calls, and null means that no bullet was launched.
std::optional<engine::Vec2> TargetHitCentre(const HeroController* hero) {
    const EnemyController* target = hero != nullptr ? hero->GetCurrentTarget() : nullptr;
    if (target == nullptr) return std::nullopt;
    if (const engine::BoxCollider2D* box = target->m_HitboxCollider.get()) return box->bounds().center;
    return std::nullopt;
}

engine::Vec2 HeroHitBoxPosition(const HeroController* hero) {
    if (hero == nullptr) return {};
    if (const HeroHitboxController* box = hero->m_HitBox.get()) return box->transform().position().xy();
    return hero->transform().position().xy();
}

engine::Vec2 Direction(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    // The length check avoids a division by zero. From (0, 0) to (3, 4) the length is 5 and the
    // result (0.6, 0.8).
    return length > 0 ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{1.0f, 0.0f};
}

bool HeroAlive(const HeroController* hero) {
    return hero != nullptr && hero->IS_ALIVE;
}

namespace {

// The copy at `at` with its hero projectile, or null (the copy given back) when it has none or `ratio` is
// null.
HeroBulletController* launch(const std::optional<engine::Template>& projectile, engine::Vec2 at,
                             HeroController* hero, const float* ratio, SkillNameCode code) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !projectile) return nullptr;
    engine::GameObject* object = pools->spawn(*projectile, {at.x, at.y, 0.0f});
    if (object == nullptr) return nullptr;
    auto* bullet = object->getComponent<HeroBulletController>();
    // The ratio is tested only after the spawn, so the missing value is reported only for a copy
    // that has a hero projectile. Both failures must give the copy back, or it would stay out of
    // its pool.
    if (bullet == nullptr || !ratio) {
        if (bullet != nullptr) SkillHit::ReportMissingMainValue(code);
        pools->despawn(object);
        return nullptr;
    }
    // A pooled copy can carry the scale, hero and ratio of an earlier flight, so all three are
    // written on each launch.
    object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    bullet->m_Hero = hero;
    bullet->m_DmgRatio = *ratio;
    return bullet;
}

}  // namespace

HeroBulletController* Spawn(const std::optional<engine::Template>& projectile, engine::Vec2 at,
                            HeroController* hero, const SkillModel& model) {
    // The null pointer tells launch that there is no main value; reading element 0 of an empty
    // list would be undefined.
    if (model.list_value.empty()) return launch(projectile, at, hero, nullptr, model.m_NameCode);
    const float ratio = static_cast<float>(model.list_value[0]);
    return launch(projectile, at, hero, &ratio, model.m_NameCode);
}

HeroBulletController* Spawn(const std::optional<engine::Template>& projectile, engine::Vec2 at,
                            HeroController* hero, float ratio) {
    // The pointer is never null here, so launch does not reach its report and the code None goes
    // unused.
    return launch(projectile, at, hero, &ratio, SkillNameCode::None);
}

}  // namespace SkillProjectile
