// The skill-object contract and the spawning of skill objects from their pools.
#include "game/battle/skills/SkillActiveController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/HeroController.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/UpCall.h"
#include "game/loadout/SkillFightCalls.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/GamePrefabManager.h"

namespace {

// The template made ready for a fight: see SkillUtils::GetSkillByNamecode.
std::shared_ptr<SkillPrefab> prepareSkill(const engine::Template& found,
                                          const std::shared_ptr<SkillModel>& record) {
    // The order matters: the record goes in first because LoadPrefab hands m_SkillModel to the
    // copy it builds, and the recycle bin is made from the same template afterwards. Without a
    // record the prefab keeps a default SkillModel and is still prepared.
    auto prefab = std::make_shared<SkillPrefab>(found);
    if (record) prefab->m_SkillModel = *record;
    prefab->LoadPrefab();
    GamePrefabManager::CreateRecyleBin(prefab->prefab, SkillUtils::kSkillPoolSize);
    return prefab;
}

// Installed during static initialisation, so the loadout code can reach prepareSkill through the
// call's key without including battle code.
const UpCallInstall preparesSkills(SkillFightCalls::PrepareSkill, &prepareSkill);

}  // namespace

void SkillActiveController::StartSkill() {
    ApplyData();
}

// The object goes back to the pool before the event is posted, so observers run after the despawn.
// The record and the slot are still read from this object after that step, so a despawn must leave
// both fields intact.
void SkillActiveController::StopSkill() {
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
    // The values live on this stack frame and observers get a pointer to them, so they may use it
    // only during the call. "skill_index" must stay an int32_t: std::any_cast succeeds only on the
    // exact type.
    IngameNotificationCenter::Values data{
        {"name_code", std::string(EnumToString(m_SkillModel.m_NameCode))},
        {"skill_index", index},
    };
    IngameNotificationCenter::DefaultCenter().PostNotification(GameConstants::GameEvent::EVENT_SKILL_STOP,
                                                               &data);
}

void SkillPrefab::LoadPrefab() const {
    engine::GameObject* holder = engine::GameObject::create("SkillPrefabLoad");
    // Put to sleep before the copy is built beneath it, which is what keeps the copy from waking.
    holder->setActive(false);
    if (engine::GameObject* copy = prefab.instantiate(&holder->transform()))
        if (auto* skill = copy->getComponent<SkillActiveController>()) {
            // The record is set before the skill's own LoadPrefab runs, so that method can already
            // read it.
            skill->m_SkillModel = m_SkillModel;
            skill->LoadPrefab();
        }
    // Destroying the holder takes the copy beneath it along, whether or not a skill was found on
    // it.
    engine::destroy(holder);
}

SkillActiveController* SkillPrefab::Spawn(engine::GameObject* holder, HeroController* hero,
                                          int32_t slot) const {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr) return nullptr;
    engine::GameObject* object = pools->spawn(prefab, {0.0f, 0.0f, 0.0f});
    if (object == nullptr) return nullptr;
    auto* skill = object->getComponent<SkillActiveController>();
    if (skill == nullptr) {
        // A copy without a skill object is of no use to the caller, so it is returned here;
        // otherwise it would stay taken from the pool with nobody holding it.
        pools->despawn(object);
        return nullptr;
    }
    if (holder != nullptr) {
        object->transform().setParent(&holder->transform(), false);
        object->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // A pooled object still carries what its last use left in it, so the record, the hero and the
    // slot are all written on every spawn, before the caller runs StartSkill.
    skill->m_SkillModel = m_SkillModel;
    skill->m_Hero = hero;
    skill->index = slot;
    return skill;
}
