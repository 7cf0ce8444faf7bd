// Ship, snowball, shuriken, grenade and comets: their ticks, firings and explosions.
#include "game/battle/skills/HeroSkillProjectiles.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"

namespace {

using namespace templatefields;

// The template field, else the fallback path; pooled with the skills' count made ahead.
void loadBullet(std::optional<engine::Template>& field, const char* fallback) {
    if (!field) field = ResourceStore::LoadTemplate(fallback);
    if (field) GamePrefabManager::CreateRecyleBin(field, HeroUniqueSkill::kPoolSize);
}

void readTemplate(const Json& data, const char* key, std::optional<engine::Template>& field) {
    std::string path;
    readText(section(data, "templates"), key, path);
    // An empty path leaves the field alone, which lets loadBullet fall back to the default
    // template.
    if (!path.empty()) field = ResourceStore::LoadTemplate(path);
}

engine::Vec3 hitboxPosition(const HeroController& hero) {
    // The hit box is where shots leave from; a hero without one uses its own position.
    if (const HeroHitboxController* hitBox = hero.m_HitBox.get()) return hitBox->transform().position();
    return hero.transform().position();
}

// A bullet of the template from its pool at `at`, scale 1; null when the pool gives no hero bullet.
HeroBulletController* spawnBullet(const std::optional<engine::Template>& prefab, engine::Vec3 at) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !prefab) return nullptr;
    engine::GameObject* object = pools->spawn(*prefab, at);
    if (object == nullptr) return nullptr;
    auto* bullet = object->getComponent<HeroBulletController>();
    if (bullet == nullptr) return nullptr;
    // A pooled bullet may still carry the scale of its last use.
    object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    return bullet;
}

engine::Vec2 normalised(engine::Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    // (3, 4) becomes (0.6, 0.8). A zero vector stays zero instead of being divided by its length,
    // as happens when a target lies exactly at the start.
    return length > 0 ? engine::Vec2{v.x / length, v.y / length} : engine::Vec2{};
}

// A piercing sweep from 3 behind the hero to `reach` ahead of it along its row.
void sweep(HeroController* hero, const std::optional<engine::Template>& prefab, float ratio, float speed,
           float reach) {
    if (hero == nullptr) return;
    HeroBulletController* bullet = spawnBullet(prefab, hitboxPosition(*hero));
    if (bullet == nullptr) return;
    const engine::Vec3 p = hero->transform().position();
    // The spawn point at the hit box is replaced at once: the sweep runs along the hero's own y,
    // not the hit box's.
    bullet->transform().setPosition({p.x - 3.0f, p.y, 0.0f});
    bullet->m_Hero = hero;
    bullet->m_DmgRatio = ratio;
    // Piercing lets one bullet strike several enemies along the row.
    bullet->m_IsPiercing = true;
    bullet->m_Speed = speed;
    // An empty callback replaces whatever an earlier throw may have left on this pooled bullet, so
    // the sweep doesn't set off another skill's explosion.
    bullet->onEnd = [] {};
    // Called last, once owner, damage and speed are set. With the hero at x 2 and a reach of 10,
    // the bullet runs from -1 to 12.
    bullet->StartMove({p.x + reach, p.y}, {1.0f, 0.0f}, BulletFlyType::Forward);
}

// A throw at the target's hit box (or 4 ahead of the hero without one) whose end calls `explode`.
template <class Skill>
void throwAt(Skill& skill, const std::optional<engine::Template>& prefab, BulletFlyType flyType) {
    // Skill may be any type that offers Hero() and a DoExplode it can call with the bullet.
    HeroController* hero = skill.Hero();
    if (hero == nullptr) return;
    const engine::Vec3 from = hitboxPosition(*hero);
    engine::Vec2 target{hero->transform().position().x + 4.0f, hero->transform().position().y};
    // The target point is read once, at the throw. An enemy that walks on is not followed, and the
    // explosion can miss it.
    if (EnemyController* enemy = hero->GetCurrentTarget()) {
        if (const engine::BoxCollider2D* box = enemy->m_HitboxCollider.get())
            target = box->bounds().center;
        else
            target = enemy->transform().position().xy();
    }
    const engine::Vec2 direction = normalised(target - from.xy());
    HeroBulletController* bullet = spawnBullet(prefab, from);
    if (bullet == nullptr) return;
    bullet->m_Hero = hero;
    // The bullet itself carries no damage; the explosion applies the skill's ratio through
    // DoExplode.
    bullet->m_DmgRatio = 0;
    bullet->m_Speed = 5;
    // Skill and bullet are both held by handle, because either may be gone when the flight ends.
    // The bullet also stores this callback, so the handle keeps it from owning itself.
    const engine::Handle<Skill> owner(&skill);
    const engine::Handle<HeroBulletController> shot(bullet);
    // Set before StartMove, so the end of the flight finds this throw's callback and not one from
    // an earlier use.
    bullet->onEnd = [owner, shot] {
        Skill* live = owner.get();
        HeroBulletController* ended = shot.get();
        if (live != nullptr && ended != nullptr) live->DoExplode(ended);
    };
    bullet->StartMove(target, direction, flyType);
}

}  // namespace

// ---- Firing --------------------------------------------------------------------------------------------

void HeroSkillFiring::ApplyTemplateData(const nlohmann::json& templateData) {
    readFloat(section(templateData, "fields"), "m_DmgRatio", m_DmgRatio);
}

void HeroSkillFiring::ApplySkillData() {
    HeroUniqueSkill::ApplySkillData();
    // Read after the template fields and the base data, so a ratio in the configuration list takes
    // precedence over the template's.
    ReadListValue(0, m_DmgRatio);
}

void HeroSkillFiring::OnFixedStep() {
    HeroUniqueSkill::OnFixedStep();
    // When CanFire refuses, the cooldown is not restarted. The skill stays ready and fires on the
    // first later step that allows it.
    if (!Ready() || !CanFire()) return;
    ActiveSkill();
    // Restarted after each firing, even when no bullet could be spawned, so a missing template
    // doesn't cause a new attempt on each step.
    RestartCooldown();
}

void HeroSkillExplodingThrow::ApplyTemplateData(const nlohmann::json& templateData) {
    // Each level of the hierarchy reads its own fields, so an override must call its parent or the
    // damage ratio is not read.
    HeroSkillFiring::ApplyTemplateData(templateData);
    readFloat(section(templateData, "fields"), "m_DmgRadius", m_DmgRadius);
}

void HeroSkillExplodingThrow::DoExplode(HeroBulletController* bullet) {
    if (bullet == nullptr) return;
    // The centre is where the bullet ended, not where it was aimed, so the bullet must still be
    // alive here. The 0 leaves the number of colliders unlimited.
    UniqueSkillHit::AreaHit(Hero(), bullet->transform().position().xy(), m_DmgRadius, 0, m_DmgRatio);
}

// ---- BountyShip ----------------------------------------------------------------------------------------

void HeroSkillBountyShip::awake() {
    loadBullet(m_Ship_Pref, kFallbackBullet);
}

void HeroSkillBountyShip::ApplyTemplateData(const nlohmann::json& templateData) {
    HeroSkillFiring::ApplyTemplateData(templateData);
    readFloat(section(templateData, "fields"), "m_Ship_Speed", m_Ship_Speed);
    readTemplate(templateData, "m_Ship_Pref", m_Ship_Pref);
}

void HeroSkillBountyShip::SpawnShip() {
    // A sweep starts 3 behind the hero, so a reach of 10 makes a path of 13.
    sweep(Hero(), m_Ship_Pref, m_DmgRatio, m_Ship_Speed, 10.0f);
}

// ---- Snowball ------------------------------------------------------------------------------------------

void HeroSkillSnowball::awake() {
    loadBullet(m_Snowball_Pref, kFallbackBullet);
}

void HeroSkillSnowball::ApplyTemplateData(const nlohmann::json& templateData) {
    HeroSkillFiring::ApplyTemplateData(templateData);
    readFloat(section(templateData, "fields"), "m_Snowball_Speed", m_Snowball_Speed);
    readTemplate(templateData, "m_Snowball_Pref", m_Snowball_Pref);
}

void HeroSkillSnowball::SpawnSnowball() {
    // Reaches 5 further than the ship: a path of 18, from 3 behind the hero to 15 ahead.
    sweep(Hero(), m_Snowball_Pref, m_DmgRatio, m_Snowball_Speed, 15.0f);
}

// ---- SpiralShuriken ------------------------------------------------------------------------------------

void HeroSkillSpiralShuriken::awake() {
    loadBullet(m_Bullet_Pref, kFallbackBullet);
}

void HeroSkillSpiralShuriken::ApplyTemplateData(const nlohmann::json& templateData) {
    HeroSkillExplodingThrow::ApplyTemplateData(templateData);
    readTemplate(templateData, "m_Bullet_Pref", m_Bullet_Pref);
}

void HeroSkillSpiralShuriken::ThrowShuriken() {
    // Passes itself to throwAt, which calls this skill's DoExplode when the shuriken's flight
    // ends.
    throwAt(*this, m_Bullet_Pref, BulletFlyType::Forward);
}

// ---- DemolitionGrenade ---------------------------------------------------------------------------------

void HeroSkillDemolitionGrenade::awake() {
    loadBullet(m_Grenade_Pref, kFallbackBullet);
}

void HeroSkillDemolitionGrenade::ApplyTemplateData(const nlohmann::json& templateData) {
    HeroSkillExplodingThrow::ApplyTemplateData(templateData);
    readTemplate(templateData, "m_Grenade_Pref", m_Grenade_Pref);
}

void HeroSkillDemolitionGrenade::ApplySkillData() {
    HeroSkillFiring::ApplySkillData();
    // The second list value is the blast radius and replaces the one from the template; the first,
    // the damage ratio, is read by the parent call.
    ReadListValue(1, m_DmgRadius);
}

bool HeroSkillDemolitionGrenade::CanFire() const {
    const HeroController* hero = Hero();
    // A ready grenade is held back until the hero has a target, so throwAt's default point 4 ahead
    // is not used on a normal tick.
    return hero != nullptr && hero->GetCurrentTarget() != nullptr;
}

void HeroSkillDemolitionGrenade::ThrowGrenade() {
    throwAt(*this, m_Grenade_Pref, BulletFlyType::Curve);
}

// ---- DestructiveMagic ----------------------------------------------------------------------------------

void HeroSkillDestructiveMagic::awake() {
    loadBullet(m_Bullet_Pref, kFallbackBullet);
}

void HeroSkillDestructiveMagic::ApplyTemplateData(const nlohmann::json& templateData) {
    HeroSkillFiring::ApplyTemplateData(templateData);
    const Json& fields = section(templateData, "fields");
    readFloat(fields, "m_DmgRadius", m_DmgRadius);
    readInt(fields, "comet_count", comet_count);
    readFloat(fields, "explosion_radius", explosion_radius);
    readFloat(fields, "waitForSecondsComet", waitForSecondsComet);
    readTemplate(templateData, "m_Bullet_Pref", m_Bullet_Pref);
}

void HeroSkillDestructiveMagic::ActiveSkill() {
    // The comets fall in a routine, while OnFixedStep restarts the cooldown right after this call.
    // The cooldown thus runs from the start of the volley, not from its last comet.
    startRoutine(IESpawnCometGroup());
}

engine::Task<void> HeroSkillDestructiveMagic::IESpawnCometGroup() {
    // Fetched once and awaited after each comet.
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(waitForSecondsComet);
    for (int32_t i = 0; i < comet_count; ++i) {
        // Looked up again for each comet, because the hero may disappear during a wait; the rest
        // of the volley is then dropped. The fresh position also makes later comets follow a hero
        // that moves.
        const HeroController* hero = Hero();
        if (hero == nullptr) co_return;
        const engine::Vec3 p = hero->transform().position();
        // Spreads the impacts between 2 and 6 ahead of the hero. With the hero at x 10 and r -1.5,
        // the target is x 12.5 and the comet starts at x 11.5, 3 higher.
        const float r = engine::random().gameplay().Range(-2.0f, 2.0f);
        const engine::Vec2 target{p.x + 4.0f + r, p.y};
        SpawnComet(target, {target.x - 1.0f, p.y + 3.0f});
        // Without a wait object the whole volley is spawned in one go.
        if (wait != nullptr) co_await wait->Wait();
    }
}

void HeroSkillDestructiveMagic::SpawnComet(engine::Vec2 targetPos, engine::Vec2 start_pos) {
    HeroController* hero = Hero();
    if (hero == nullptr) return;
    HeroBulletController* comet = spawnBullet(m_Bullet_Pref, {start_pos.x, start_pos.y, 0.0f});
    if (comet == nullptr) return;
    comet->m_Hero = hero;
    comet->m_DmgRatio = m_DmgRatio;
    comet->m_IsPiercing = true;
    // The length of the fall: the start lies 1 to the left of the target and 3 above it, and 1 x 1
    // + 3 x 3 = 10. If the offsets in IESpawnCometGroup change, this must change with them.
    comet->m_Range = std::sqrt(10.0f);
    const engine::Handle<HeroSkillDestructiveMagic> owner(this);
    // The target point is copied into the callback, so the blast lands on the planned spot and
    // needs nothing from the comet. If the skill is gone by then, sound, shake and damage are all
    // skipped.
    comet->onEnd = [owner, targetPos] {
        HeroSkillDestructiveMagic* live = owner.get();
        if (live == nullptr) return;
        if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundMeteoriteImpact();
        InGameManager::ShakeCam(0.2f, 5, 3, false);
        live->SetDamage(targetPos);
    };
    comet->StartMove(targetPos, normalised(targetPos - start_pos), BulletFlyType::Forward);
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundMeteorite();
}

void HeroSkillDestructiveMagic::SetDamage(engine::Vec2 pos) {
    // Unlike the thrown bullets' explosions, this one passes a capacity. It uses the same ratio
    // that the falling comet carries.
    UniqueSkillHit::AreaHit(Hero(), pos, explosion_radius, kExplosionCapacity, m_DmgRatio);
}
