// The comet shower.
#include "game/battle/skills/Skill_comet_shower.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Launches comets one by one toward scattered spots ahead of the hero and strikes around each spot
// when its comet ends. StartSkill starts the IESpawnCometGroup routine, which picks a landing
// spot, passes it with a start point to SpawnComet and waits. SpawnComet sets up a pooled bullet
// and leaves the strike to its onEnd callback, so damage follows the flight and not the routine.
// Stopping the skill cancels the comets not yet launched.
void Skill_comet_shower::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "comet_count", comet_count);
    readFloat(fields, "explosion_radius", explosion_radius);
    m_Comet_Ref = SkillTemplates::TemplateOf(data, "m_Comet_Ref");
}

void Skill_comet_shower::LoadPrefab() {
    GamePrefabManager::CreateRecyleBin(m_Comet_Ref, kCometPoolSize);
    // A count of zero or less leaves the field alone and avoids a division by zero; a duration of
    // 4 with 8 comets gives 0.5.
    if (comet_count > 0) comet_delta_time = m_SkillModel.m_Duration / static_cast<float>(comet_count);
}

void Skill_comet_shower::StartSkill() {
    ApplyData();
    SpawnCometShower();
}

void Skill_comet_shower::SpawnCometShower() {
    startRoutine(IESpawnCometGroup());
}

engine::Task<void> Skill_comet_shower::IESpawnCometGroup() {
    // The spacing is constant, so the length of the shower depends on the count alone: 8 comets
    // start from 0 to 2.1 seconds.
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(kCometSpacing);
    for (int32_t i = 0; i < comet_count; ++i) {
        // The loop draws one number per comet from the gameplay generator before it knows whether
        // the comet can spawn, so a failed spawn does not shift the later draws.
        const float r = engine::random().gameplay().Range(-2.0f, 2.0f);
        const HeroController* hero = m_Hero.get();
        const engine::Vec2 at = hero != nullptr ? hero->transform().position().xy() : engine::Vec2{};
        const engine::Vec2 target{at.x + 4.0f + r, at.y};
        // The start lies 1 to the left and 3 above the landing spot, which must agree with range,
        // or the comet ends short of the target or past it. With the hero at (10, 0) and r at 0.5,
        // it flies from (13.5, 3) to (14.5, 0), about 3.16 units.
        SpawnComet(target, target + engine::Vec2{-1.0f, 3.0f});
        co_await wait->Wait();
    }
}

void Skill_comet_shower::SpawnComet(engine::Vec2 target, engine::Vec2 start) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::GameObject* comet =
        pools != nullptr && m_Comet_Ref ? pools->spawn(*m_Comet_Ref, {start.x, start.y, 0.0f}) : nullptr;
    auto* bullet = comet != nullptr ? comet->getComponent<HeroBulletController>() : nullptr;
    if (bullet != nullptr) {
        const double ratio = m_SkillModel.list_value.empty() ? 0.0 : m_SkillModel.list_value[0];
        comet->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        bullet->m_Hero = m_Hero;
        bullet->m_IsPiercing = true;
        bullet->m_DmgRatio = static_cast<float>(ratio);
        bullet->m_Range = range;
        bullet->StartMove(target, target - start, BulletFlyType::Forward);
        // A comet still flying when the skill stops lands with what the skill had at its launch.
        const engine::Handle<Skill_comet_shower> self(this);
        const engine::Handle<HeroController> hero = m_Hero;
        const float radius = explosion_radius;
        // The callback can run after the skill object is gone, so it holds a handle and not a bare
        // this. While the handle resolves, SetDamage uses the skill's present values; otherwise
        // the copies taken at launch are used.
        bullet->onEnd = [self, hero, target, radius, ratio] {
            SoundConfig::getInstance()->PlaySoundMeteoriteImpact();
            InGameManager::ShakeCam(0.2f, 5, 3.0f, false);
            if (Skill_comet_shower* live = self.get())
                live->SetDamage(target.x, target.y);
            else
                SkillHit::DamageAOE(hero.get(), target, radius, kAreaCapacity, ratio);
        };
    }
    SoundConfig::getInstance()->PlaySoundMeteorite();
}

void Skill_comet_shower::SetDamage(float x, float y) {
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    SkillHit::DamageAOE(m_Hero.get(), {x, y}, explosion_radius, kAreaCapacity, m_SkillModel.list_value[0]);
}

void Skill_comet_shower::StopSkill() {
    SkillActiveController::StopSkill();
    stopAllRoutines();
}
