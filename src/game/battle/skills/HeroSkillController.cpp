// The unique-skill holder: clearing and creating the hero's unique skill.
#include "game/battle/skills/HeroSkillController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/combatants/HeroController.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroUtils.h"

// Null both for an empty handle and for a character that is no HeroController, so callers need one
// check for the two cases.
HeroController* HeroSkillController::Hero() const {
    return dynamic_cast<HeroController*>(m_Hero.get());
}

void HeroSkillController::ResetData() {
    m_IsRegenerating = false;
    // Clearing comes first: ApplyHeroUniqueSkills skips a code that is still in the map, so a hero
    // with the same skill would keep the old object.
    ClearHeroUniqueSkill();
    ApplyHeroUniqueSkills();
}

void HeroSkillController::DeactiveSkill() {
    // Stopped skills stay in the map and can still be found; only ClearHeroUniqueSkill removes
    // them.
    for (auto& [code, skill] : m_UniqueSkills)
        if (HeroUniqueSkill* object = skill.get()) object->StopSkill();
}

void HeroSkillController::ClearHeroUniqueSkill() {
    for (auto& [code, skill] : m_UniqueSkills) {
        HeroUniqueSkill* object = skill.get();
        if (object == nullptr) continue;
        // OnRemoved runs while the object is still whole, before it is destroyed.
        object->OnRemoved();
        // Taken out of the tree and the steps now; the memory goes at the end of the frame.
        engine::destroyImmediate(&object->gameObject());
    }
    // Emptied after the loop, which keeps the iteration valid and makes a second call, such as the
    // one from onDestroy, do nothing.
    m_UniqueSkills.clear();
}

void HeroSkillController::ApplyHeroUniqueSkills() {
    HeroController* hero = Hero();
    if (hero == nullptr || !hero->m_HeroData) return;
    const std::shared_ptr<DBHeroConfig> config =
        DBHelper::GetHeroConfigByNameCode(hero->m_HeroData->m_NameCode);
    if (!config || !config->HasUniqueSkill()) return;
    // Both dereferences, of the row's skill and of its name, rely on the HasUniqueSkill check
    // above.
    const HeroUniqueSkillData& unique = *config->unique_skill;
    const std::string name = *unique.skill_name;
    // A name that is no skill would be keyed as the hit shield; it gets no skill object instead.
    const std::optional<HeroUniqueSkillNameCode> code = EnumFromName<HeroUniqueSkillNameCode>(name);
    if (!code || *code == HeroUniqueSkillNameCode::None) {
        engine::log::warn("Unique skill unknown - {}: hero {} has no unique skill", name,
                          hero->m_HeroData->m_NameCode);
        return;
    }
    const std::optional<engine::Template> prefab = HeroUtils::GetHeroUniqueSkillByNamecode(name);
    if (!prefab) {
        SimpleLog::LogWarning("Unique skill missing - " + name);
        return;
    }
    // Tested before instantiating, so a repeated call without a clear makes no second object.
    if (m_UniqueSkills.contains(*code)) return;
    engine::GameObject* parent = uniqueSkillHolder ? uniqueSkillHolder.get() : &gameObject();
    engine::GameObject* object = prefab->instantiate(&parent->transform());
    if (object == nullptr) return;
    object->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    auto* skill = object->getComponent<HeroUniqueSkill>();
    if (skill == nullptr) {
        SimpleLog::LogWarning("Unique skill missing - " + name + ": its template holds no skill");
        // Without its skill component the new object would stay under the parent with no map entry
        // to destroy it by.
        engine::destroyImmediate(object);
        return;
    }
    // The hero goes in before the data, because a skill may need it while applying that data, as
    // HeroSkillPointless does.
    skill->m_Hero = hero;
    skill->SetSkill(unique);
    m_UniqueSkills.emplace(*code, skill);
}

HeroUniqueSkill* HeroSkillController::GetUniqueSkill(HeroUniqueSkillNameCode code) const {
    const auto it = m_UniqueSkills.find(code);
    // An entry whose object has been destroyed also gives null.
    return it != m_UniqueSkills.end() ? it->second.get() : nullptr;
}
