// The unique-skill base, the hero-damage hit and the area hit.
#include "game/battle/skills/HeroUniqueSkill.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroDamageRoll.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"
#include "game/hero/HeroModel.h"

// ---- the base ------------------------------------------------------------------------------------------

HeroController* HeroUniqueSkill::Hero() const {
    // Null when the hero is gone, was not set or is another kind of character; callers check for
    // it.
    return dynamic_cast<HeroController*>(m_Hero.get());
}

void HeroUniqueSkill::OnFixedStep() {
    const HeroController* hero = Hero();
    // Without a configuration the unlock level is 0. With level_unlock 10, a level 9 hero keeps
    // the skill inactive, and it opens on the first step after the level reaches 10.
    const int32_t unlock = data ? data->level_unlock : 0;
    IS_ACTIVE = hero != nullptr && hero->m_HeroDataCurrent && hero->m_HeroDataCurrent->m_Level >= unlock;
    // The cooldown stands still while the skill is locked, so a newly unlocked skill continues
    // from where the count was; from its initial 0 it is ready at once.
    if (!IS_ACTIVE) return;
    // The count keeps falling below 0 while a dead hero holds the firing back, so the skill is
    // ready as soon as IS_ALIVE is true again.
    m_CurrentCooldown -= static_cast<float>(engine::Time::fixedDeltaTime());
}

bool HeroUniqueSkill::Ready() const {
    const HeroController* hero = Hero();
    return m_CurrentCooldown <= 0 && IS_ACTIVE && hero != nullptr && hero->IS_ALIVE;
}

void HeroUniqueSkill::SetSkill(const std::optional<HeroUniqueSkillData>& skillData) {
    data = skillData;
    // Passing no configuration clears the data but leaves the cooldown, duration and list values
    // applied earlier.
    if (data) ApplySkillData();
}

void HeroUniqueSkill::ApplySkillData() {
    // Reset ahead of the reads, so each new configuration can report its own short list once.
    reportedShortList_ = false;
    if (!data) return;
    m_Cooldown = data->cooldown;
    m_Duration = data->duration;
}

void HeroUniqueSkill::ReadListValue(size_t index, float& field) {
    if (data && index < data->list_value.size()) {
        field = data->list_value[index];
        return;
    }
    // Reading entries 0 and 1 from an empty list logs entry 0 and passes over entry 1 in silence;
    // both fields keep their values.
    if (reportedShortList_) return;
    reportedShortList_ = true;
    engine::log::warn("Unique skill {}: list_value has {} entries, entry {} is missing; its default {} stays",
                      data && data->skill_name ? *data->skill_name : std::string(),
                      data ? data->list_value.size() : 0, index, field);
}

void HeroUniqueSkill::ReadListValue(size_t index, double& field) {
    // The value passes through a float, the type the other overload fills, so the double ends up
    // with float precision.
    float value = static_cast<float>(field);
    ReadListValue(index, value);
    field = value;
}

// ---- the hits ------------------------------------------------------------------------------------------

namespace UniqueSkillHit {

DamModel RollHeroDamage(const HeroModel& hero, double baseDamage) {
    const HeroDamageRoll roll = HeroDamageRoll::Roll(hero, baseDamage, false);
    DamModel dm;
    dm.m_Dam = roll.damage;
    dm.m_DamType = DamType::Bullet;
    // A fresh id for each roll makes the hits of one area separate damage instances.
    dm.m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
    dm.m_IsCrit = roll.crit;
    return dm;
}

namespace {

bool strike(const HeroController* hero, EnemyController* enemy, double baseDamage) {
    // These tests come before the roll, so an enemy that cannot be hit uses up neither random
    // numbers nor an instance id.
    if (hero == nullptr || !hero->m_HeroDataCurrent || enemy == nullptr || !enemy->CanHitted()) return false;
    return enemy->DoHitted(RollHeroDamage(*hero->m_HeroDataCurrent, baseDamage));
}

}  // namespace

bool HeroDamageHit(const HeroController* hero, EnemyController* enemy, double ratio) {
    if (hero == nullptr || !hero->m_HeroDataCurrent) return false;
    return strike(hero, enemy, hero->m_HeroDataCurrent->m_Dmg * ratio);
}

int32_t AreaHitBase(const HeroController* hero, engine::Vec2 point, float radius, int32_t capacity,
                    double baseDamage) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    if (physics == nullptr || hero == nullptr) return 0;
    const engine::LayerMask enemies = physics->layers().mask(GameTag::ENEMY);
    // An empty mask can match no enemy layer, so the query is skipped.
    if (enemies == 0) return 0;
    const engine::QueryFilter filter{enemies, true};
    // Declared outside the branches because the span points into it when there is no capacity
    // limit.
    std::vector<engine::Collider2D*> all;
    std::span<engine::Collider2D*> found;
    // A radius of 0 (or less) touches only what overlaps the point itself.
    const bool atPoint = !(radius > 0);
    // The limit counts colliders, not enemies: if 20 colliders are found and each enemy brings a
    // body and a hit box, 10 enemies are struck.
    if (capacity > 0) {
        InGameManager::ColliderBuffer* buffer = InGameManager::getInstance()->GetColliderArray(capacity);
        if (buffer == nullptr) return 0;
        const int32_t count = atPoint ? physics->overlapPoint(point, *buffer, filter)
                                      : physics->overlapCircle(point, radius, *buffer, filter);
        // The count is clamped because a negative one cast to size_t would become a huge length.
        found = std::span<engine::Collider2D*>(buffer->data(), static_cast<size_t>(std::max(count, 0)));
    } else {
        all = atPoint ? physics->overlapPointAll(point, filter)
                      : physics->overlapCircleAll(point, radius, filter);
        found = all;
    }
    // The colliders are read out first: a hit may kill an enemy and change what the buffer holds.
    std::vector<engine::Handle<EnemyController>> targets;
    for (engine::Collider2D* collider : found) {
        if (collider == nullptr || collider->gameObject().tag() != GameTag::ENEMY) continue;
        // The tagged collider may sit on a child object, so the enemy is looked up through its
        // parents.
        const engine::Handle<EnemyController> enemy(
            collider->gameObject().getComponentInParent<EnemyController>());
        // An enemy's body and its hit box both carry the tag: one area hit strikes each enemy once.
        if (!enemy || std::find(targets.begin(), targets.end(), enemy) != targets.end()) continue;
        targets.push_back(enemy);
    }
    int32_t taken = 0;
    // The handle is resolved again for each strike: an enemy destroyed by an earlier hit in this
    // loop reads null and is not counted.
    for (const engine::Handle<EnemyController>& enemy : targets)
        if (strike(hero, enemy.get(), baseDamage)) ++taken;
    return taken;
}

int32_t AreaHit(const HeroController* hero, engine::Vec2 point, float radius, int32_t capacity,
                double ratio) {
    if (hero == nullptr || !hero->m_HeroDataCurrent) return 0;
    // An attack of 20 at ratio 1.5 makes a base of 30 for each enemy's roll.
    return AreaHitBase(hero, point, radius, capacity, hero->m_HeroDataCurrent->m_Dmg * ratio);
}

}  // namespace UniqueSkillHit
