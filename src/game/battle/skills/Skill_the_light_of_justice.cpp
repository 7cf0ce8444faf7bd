// The light of justice.
#include "game/battle/skills/Skill_the_light_of_justice.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/database/DBHelperConfig.h"
#include "game/resources/GamePrefabManager.h"
#include "game/sound/SoundConfig.h"

// Summons a series of swords near the hero, each with its own follow and strike routines.
// StartSkill clears old swords, sets the life countdown and starts the group routine, which calls
// SpawnJusticeSword at intervals; each sword then runs FollowHero and SetDamageAfterSeconds side
// by side. They share listDespawnBullet, which holds the spawned swords until DespawnSwords
// empties it, either when fixedUpdate runs the countdown out or when StopSkill is called.
void Skill_the_light_of_justice::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& fields = section(data, "fields");
    readInt(fields, "justiceSwordCount", justiceSwordCount);
    readFloat(fields, "explosionRadius", explosionRadius);
    m_JusticeSword_Ref = SkillTemplates::TemplateOf(data, "m_JusticeSword_Ref");
}

void Skill_the_light_of_justice::awake() {
    justiceSwordCount = DBHelper::GetConfigInt(kSwordCountKey, 6);
}

void Skill_the_light_of_justice::LoadPrefab() {
    // With a count of 6 the bin is made for 6 + 5 = 11 swords.
    GamePrefabManager::CreateRecyleBin(m_JusticeSword_Ref, justiceSwordCount + kExtraPooled);
}

void Skill_the_light_of_justice::StartSkill() {
    SkillActiveController::StartSkill();
    // Swords still listed from an earlier use go first, since the list is shared between uses.
    DespawnSwords();
    IS_ON = true;
    currentLifeTime = m_SkillModel.m_Duration;
    swordWait_ = 0.5f;
    SpawnJusticeSwords();
}

void Skill_the_light_of_justice::SpawnJusticeSwords() {
    startRoutine(IESpawnJusticeSwordGroup());
}

engine::Task<void> Skill_the_light_of_justice::IESpawnJusticeSwordGroup() {
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(swordWait_);
    // With 6 swords and a 0.5 s wait they appear at about 0, 0.5, 1, 1.5, 2 and 2.5 s. A count of
    // zero or less spawns nothing.
    for (int32_t i = 0; i < justiceSwordCount; ++i) {
        SpawnJusticeSword();
        co_await wait->Wait();
    }
}

void Skill_the_light_of_justice::SpawnJusticeSword() {
    SoundConfig::getInstance()->PlaySoundTheLightOfJustice();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    const HeroController* hero = m_Hero.get();
    if (pools == nullptr || !m_JusticeSword_Ref) return;
    const engine::Vec3 at = hero != nullptr ? hero->transform().position() : engine::Vec3{};
    engine::GameObject* sword = pools->spawn(*m_JusticeSword_Ref, at);
    if (sword == nullptr) return;
    sword->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Handle<engine::GameObject> handle(sword);
    // Listed before its routines start, so DespawnSwords can reach the sword whether or not it has
    // struck.
    listDespawnBullet.push_back(handle);
    // The two routines overlap: with the default times the sword follows for about 0.5 s, is left
    // where it stands, and strikes 1.55 s after it appeared.
    startRoutine(FollowHero(handle));
    startRoutine(SetDamageAfterSeconds(handle, swordFlyDeltaTime, nullptr));
}

engine::Task<void> Skill_the_light_of_justice::FollowHero(engine::Handle<engine::GameObject> sword) {
    // Drawn once, before the loop, so the sword keeps one offset from the hero instead of
    // jittering: 3.5 to 4.5 units to the right and up to 0.5 up or down.
    const float ranX = engine::random().gameplay().Range(0.0f, 1.0f);
    const float ranY = engine::random().gameplay().Range(-0.5f, 0.5f);
    float elapsed = 0;
    // Step by step, so where the sword stands when it strikes does not depend on the frame rate.
    while (elapsed < summonDelayTime) {
        co_await engine::fixedDelay(0);
        elapsed += engine::Time::fixedDeltaTime();
        engine::GameObject* live = sword.get();
        const HeroController* hero = m_Hero.get();
        if (live == nullptr || hero == nullptr) co_return;
        live->transform().setPosition(hero->transform().position() + engine::Vec3{3.5f + ranX, ranY, 0.0f});
    }
}

engine::Task<void> Skill_the_light_of_justice::SetDamageAfterSeconds(engine::Handle<engine::GameObject> sword,
                                                                     float seconds,
                                                                     std::function<void()> onDone) {
    co_await InGameManager::getInstance()->GetWaitForSeconds(seconds)->Wait();
    // Looked up again after the wait: if the handle no longer resolves, the strike is dropped
    // along with its sound and shake.
    const engine::GameObject* live = sword.get();
    if (live == nullptr) co_return;
    SoundConfig::getInstance()->PlaySoundTheLightOfJusticeImpact();
    InGameManager::ShakeCam(0.18f, 5, 1.0f, false);
    if (m_SkillModel.list_value.empty())
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
    else
        SkillHit::DamageAOE(m_Hero.get(), live->transform().position().xy(), explosionRadius, kAreaCapacity,
                            m_SkillModel.list_value[0]);
    if (onDone) onDone();
}

void Skill_the_light_of_justice::fixedUpdate() {
    // The flag goes down when the time runs out, so the removal happens once per start and not on
    // every later step.
    if (!IS_ON) return;
    currentLifeTime -= engine::Time::fixedDeltaTime();
    if (currentLifeTime <= 0) {
        DespawnSwords();
        IS_ON = false;
    }
}

void Skill_the_light_of_justice::DespawnSwords() {
    if (engine::ObjectPools* pools = engine::ObjectPools::current())
        for (const engine::Handle<engine::GameObject>& handle : listDespawnBullet)
            if (engine::GameObject* sword = handle.get()) pools->despawn(sword);
    listDespawnBullet.clear();
}

void Skill_the_light_of_justice::StopSkill() {
    SkillActiveController::StopSkill();
    // Stopped so that no further sword is spawned and no pending strike lands after the skill has
    // ended.
    stopAllRoutines();
    DespawnSwords();
    IS_ON = false;
}
