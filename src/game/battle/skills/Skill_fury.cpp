// The fury.
#include "game/battle/skills/Skill_fury.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/records/HeroMainStat.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"

// Holds an attack speed bonus on the running game's hero stats for as long as the skill acts.
// StartSkill leads to BuffASPD, which sets the bonus and attaches the effect to the hero;
// StopSkill and IEStopBuff both end in StopBuff, which undoes the two. The bonus lives in
// GameDataManager and not in the skill, so it stays until it is set back to 0.
void Skill_fury::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    std::string effect;
    readText(section(data, "templates"), "skillFX_Pref", effect);
    if (!effect.empty()) skillFX_Pref = ResourceStore::LoadTemplate(effect);
}

void Skill_fury::StartSkill() {
    SkillActiveController::StartSkill();
    BuffASPD();
}

void Skill_fury::SetFuryBonus(double value) {
    GameDataManager* run = GameDataManager::GetRunning();
    if (run == nullptr) return;
    // The value is assigned, not added: applying 0.5 twice still leaves 0.5. The ASPD stat is
    // recomputed afterwards, since it has to pick up the new value.
    run->m_HeroMainStat.ASPD_skill_fury->value = value;
    run->m_HeroMainStat.UpdateStatWithoutNoti({HeroMainStat::ASPD});
}

void Skill_fury::BuffASPD() {
    SetFuryBonus(m_SkillModel.list_value.empty() ? 0.0 : m_SkillModel.list_value[0]);
    SoundConfig::getInstance()->PlaySoundFury();
    if (!skillFX_Pref) return;
    HeroController* hero = m_Hero.get();
    engine::GameObject* effect = skillFX_Pref->instantiate(hero != nullptr ? &hero->transform() : nullptr);
    skillFX = engine::Handle<engine::GameObject>(effect);
}

// Can run more than once for the same buff: the handle is emptied after the first call and the
// bonus is merely set to 0 again.
void Skill_fury::StopBuff() {
    if (engine::GameObject* effect = skillFX.get()) engine::destroy(effect);
    skillFX = {};
    stopAllRoutines();
    SetFuryBonus(0.0);
}

engine::Task<void> Skill_fury::IEStopBuff(float duration) {
    co_await InGameManager::getInstance()->GetWaitForSeconds(duration)->Wait();
    StopBuff();
}

void Skill_fury::StopSkill() {
    SkillActiveController::StopSkill();
    StopBuff();
}
