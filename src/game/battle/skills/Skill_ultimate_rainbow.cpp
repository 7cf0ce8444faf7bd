// The ultimate rainbow.
#include "game/battle/skills/Skill_ultimate_rainbow.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Spawns rainbow bullets above the hero, lets each hang, then launches it and deals area damage
// where it was aimed. StartSkill starts one group routine, which calls SpawnRainbow at intervals;
// each rainbow spawned gets a StrikeAfterSeconds routine of its own. waiting_ holds the rainbows
// between spawn and dive, so StopSkill can tell those it must return to their pools from those
// already flying. A flying rainbow reports back through its onEnd callback, which has to work even
// after the skill object is gone.
void Skill_ultimate_rainbow::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "rainbowCount", rainbowCount);
    readFloat(fields, "explosionRadius", explosionRadius);
    listRainbowPref = SkillTemplates::TemplateListOf(data, "listRainbowPref");
}

void Skill_ultimate_rainbow::LoadPrefab() {
    for (size_t i = 0; i < listRainbowPref.size() && i < kMaxKinds; ++i)
        GamePrefabManager::CreateRecyleBin(listRainbowPref[i], kPoolPerKind);
    // The guard avoids dividing by a count of zero; rainbowdeltaTime then keeps the value it had.
    if (rainbowCount > 0) rainbowdeltaTime = m_SkillModel.m_Duration / static_cast<float>(rainbowCount);
}

void Skill_ultimate_rainbow::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnRainbowUltimate();
}

void Skill_ultimate_rainbow::SpawnRainbowUltimate() {
    waiting_.clear();
    startRoutine(IESpawnRainbowGroup());
}

engine::Task<void> Skill_ultimate_rainbow::IESpawnRainbowGroup() {
    if (listRainbowPref.empty()) co_return;
    const int32_t kinds = static_cast<int32_t>(listRainbowPref.size());
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(kRainbowSpacing);
    // Seven rainbows 0.3 s apart appear from 0 to about 1.8 s; as each hangs for 1 s, about four
    // are waiting at once.
    for (int32_t i = 0; i < rainbowCount; ++i) {
        const float dx = engine::random().gameplay().Range(-1.0f, 1.0f);
        const float dy = engine::random().gameplay().Range(-0.2f, 0.2f);
        const HeroController* hero = m_Hero.get();
        const engine::Vec2 at = hero != nullptr ? hero->transform().position().xy() : engine::Vec2{};
        // The first pass uses each kind once in list order, and only then does chance choose: with
        // 3 kinds and 7 rainbows, the first three are kinds 0, 1 and 2 and the other four are
        // random.
        const int32_t kind = i < kinds ? i : engine::random().gameplay().Range(0, kinds);
        SpawnRainbow(at + engine::Vec2{dx, 2.0f + dy}, kind);
        co_await wait->Wait();
    }
}

void Skill_ultimate_rainbow::SpawnRainbow(engine::Vec2 start, int32_t kind) {
    SoundConfig::getInstance()->PlaySoundUltimateRainbow();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || kind < 0 || static_cast<size_t>(kind) >= listRainbowPref.size()) return;
    engine::GameObject* object =
        pools->spawn(listRainbowPref[static_cast<size_t>(kind)], {start.x, start.y, 0.0f});
    auto* rainbow = object != nullptr ? object->getComponent<HeroBulletController>() : nullptr;
    if (rainbow == nullptr) return;
    // The object comes from a pool, so its scale, ratio, speed, flags and velocity are set anew
    // here and not assumed to be at their defaults.
    object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    rainbow->m_Hero = m_Hero;
    rainbow->m_DmgRatio =
        m_SkillModel.list_value.empty() ? 0.0f : static_cast<float>(m_SkillModel.list_value[0]);
    rainbow->m_Speed = kDiveSpeed;
    rainbow->m_IsPiercing = true;
    rainbow->IS_ACTIVE = false;
    rainbow->m_Range = range;
    if (engine::Rigidbody2D* body = rainbow->m_Rigidbody.get()) body->setVelocity({0.0f, 0.0f});
    const engine::Handle<HeroBulletController> handle(rainbow);
    waiting_.push_back(handle);
    startRoutine(StrikeAfterSeconds(handle, start, kHangSeconds));
}

engine::Task<void> Skill_ultimate_rainbow::StrikeAfterSeconds(engine::Handle<HeroBulletController> rainbow,
                                                              engine::Vec2 start, float seconds) {
    co_await InGameManager::getInstance()->GetWaitForSeconds(seconds)->Wait();
    HeroBulletController* bullet = rainbow.get();
    if (bullet == nullptr) co_return;
    // From here the rainbow counts as launched: StopSkill no longer finds it in the list, so it is
    // left to finish its flight.
    std::erase(waiting_, rainbow);
    const HeroController* hero = m_Hero.get();
    engine::Vec2 target{};
    if (const EnemyController* enemy = hero != nullptr ? hero->GetCurrentTarget() : nullptr) {
        target = enemy->transform().position().xy();
    } else {
        // Without a target the dive goes ahead of the hero: for a hero at (0, 0) it aims between x
        // = 2 and x = 6, at y = -1.
        const float r = engine::random().gameplay().Range(-2.0f, 2.0f);
        const engine::Vec2 at = hero != nullptr ? hero->transform().position().xy() : engine::Vec2{};
        target = {at.x + 4.0f + r, at.y - 1.0f};
    }
    // A rainbow still flying when the skill stops lands with what the skill had at its dive.
    const engine::Handle<Skill_ultimate_rainbow> self(this);
    const engine::Handle<HeroController> owner = m_Hero;
    const float radius = explosionRadius;
    const double ratio = m_SkillModel.list_value.empty() ? 0.0 : m_SkillModel.list_value[0];
    const int64_t fight = SkillHit::CurrentFightId();
    // The target is copied, so an enemy that moves after the dive begins does not shift the point
    // of impact. The copied radius and ratio serve only when the skill object can no longer be
    // reached; otherwise SetDamage reads its present fields. Nothing lands once the fight that was
    // running at the dive is over.
    bullet->onEnd = [self, owner, target, radius, ratio, fight] {
        if (!SkillHit::FightRuns(fight)) return;
        SoundConfig::getInstance()->PlaySoundUltimateRainbowImpact();
        InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
        if (Skill_ultimate_rainbow* live = self.get())
            live->SetDamage(target.x, target.y);
        else
            SkillHit::DamageAOE(owner.get(), target, radius, kAreaCapacity, ratio);
    };
    bullet->StartMove(target, target - start, BulletFlyType::Forward);
}

void Skill_ultimate_rainbow::SetDamage(float x, float y) {
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    SkillHit::DamageAOE(m_Hero.get(), {x, y}, explosionRadius, kAreaCapacity, m_SkillModel.list_value[0]);
}

void Skill_ultimate_rainbow::StopSkill() {
    // Stopping the routines first means that no rainbow still in the list can dive after it has
    // been returned.
    stopAllRoutines();
    // Rainbows still hanging are never launched: they go back to their pools.
    if (engine::ObjectPools* pools = engine::ObjectPools::current())
        for (const engine::Handle<HeroBulletController>& handle : waiting_)
            if (HeroBulletController* rainbow = handle.get()) pools->despawn(&rainbow->gameObject());
    waiting_.clear();
    SkillActiveController::StopSkill();
}
