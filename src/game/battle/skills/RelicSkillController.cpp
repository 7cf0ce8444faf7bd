// Relic battle objects and their registry.
#include "game/battle/skills/RelicSkillController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/UpCall.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/SkillFightCalls.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/GamePrefabManager.h"

namespace {

// Turns the equipped relics into battle objects and runs their casts. The registry reads the
// loadout and asks RelicUtils for one object per relic, which newRelicSkill builds; only relics
// mapped to a skill get a cooldown and a template. Each object counts its cooldown in fixed steps,
// casts when the hero is alive, standing and has a target, and ends its casts by their own time
// left. The cast handles and their times are two parallel lists that must change together. Changes
// of loadout go through the registry, which stops a relic's casts before dropping it.
BattleController* currentBattle() {
    if (InGameBase* root = InGameBase::instance.get())
        if (BattleController* battle = root->GetBattleController()) return battle;
    return engine::findFirstActive<BattleController>();
}

// Prefers the hero of the given battle and falls back to the manager's hero, so a null battle is
// allowed. The result can still be null.
HeroController* battleHero(BattleController* battle) {
    if (battle != nullptr)
        if (HeroController* hero = battle->hero.get()) return hero;
    InGameManager* manager = InGameManager::Instance();
    return manager != nullptr ? manager->m_Hero.get() : nullptr;
}

// The equipped relics of the current loadout, in the loadout's order.
std::vector<std::string> equippedRelics() {
    std::vector<std::string> codes;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return codes;
    const auto loadout = gameData->data->GetCurrentRelicLoadout();
    if (!loadout || !loadout->equipped_relic) return codes;
    for (const auto& [slot, code] : *loadout->equipped_relic)
        if (code && !code->empty()) codes.push_back(*code);
    return codes;
}

// The battle object of a relic: see RelicUtils::GetRelicActiveSkillModel.
RelicActiveSkillModel* newRelicSkill(const RelicModel& relicModel) {
    const std::string code = relicModel.namecode.value_or(std::string());
    engine::GameObject* object = engine::GameObject::create("RelicSkill_" + code);
    auto* relic = object->addComponent<RelicActiveSkillModel>();
    relic->relicModel = relicModel;
    std::string skill;
    // Other relics keep an empty skill and a cooldown of 0, so fixedUpdate never casts for them;
    // their values are still readable through MainValue.
    if (code == "bonded_mask") skill = "magic_ball";
    if (code == "demons_mask") skill = "magic_coin";
    const std::vector<double>& values = relicModel.skill_model.main_value;
    // A relic whose skill has no value casts nothing.
    if (skill.empty() || values.empty()) return relic;
    // The first main value is the cast interval in seconds: a value of 12 means one cast every 12
    // seconds.
    relic->m_Cooldown = static_cast<float>(values[0]);
    relic->skill_namecode = skill;
    if (const auto prefab = SkillUtils::GetSkillPrefByNamecode(skill)) {
        // The relic gets a copy of its own, which start() later replaces with the result of
        // GetSkillByNamecode.
        relic->active_skill_Pref = std::make_shared<SkillPrefab>(*prefab);
        GamePrefabManager::CreateRecyleBin(relic->active_skill_Pref->prefab,
                                           RelicActiveSkillModel::kPoolSize);
    }
    return relic;
}

// Initialising this object registers newRelicSkill with the loadout code, which can then make
// battle objects without depending on this file.
const UpCallInstall makesRelicSkills(SkillFightCalls::RelicSkillObject, &newRelicSkill);

}  // namespace

// ---- one relic ----

void RelicActiveSkillModel::start() {
    // Only a relic that was given a template looks its skill up again; a passive one stays
    // without.
    if (active_skill_Pref) active_skill_Pref = SkillUtils::GetSkillByNamecode(skill_namecode);
}

void RelicActiveSkillModel::fixedUpdate() {
    // Runs before every early return, so running casts still end while the hero is dead, moving or
    // without a target.
    tickCasts(engine::Time::fixedDeltaTime());
    if (m_Cooldown <= 0) return;
    m_CurrentCooldown -= engine::Time::fixedDeltaTime();
    if (m_CurrentCooldown > 0) return;
    const HeroController* hero = battleHero(currentBattle());
    // The cooldown is not reset here and goes on falling below 0, so the cast comes on the first
    // step on which the hero is ready.
    if (hero == nullptr || !hero->IS_ALIVE || hero->IS_MOVING || hero->GetCurrentTarget() == nullptr) return;
    SpawnSkill();
    // Waiting time is not credited: with a cooldown of 8 and a cast that came 3 seconds late, the
    // next one is 8 seconds away, not 5.
    m_CurrentCooldown = m_Cooldown;
}

void RelicActiveSkillModel::SpawnSkill() {
    if (!active_skill_Pref) return;
    BattleController* battle = currentBattle();
    engine::GameObject* holder = battle != nullptr ? battle->m_SkillHolder.get() : nullptr;
    // Drops dead entries and evens out both lists, so the two appends below land at the same
    // index.
    CheckUsingSkill();
    if (SkillActiveController* skill = active_skill_Pref->Spawn(holder, battleHero(battle), 0)) {
        skill->StartSkill();
        list_skills.emplace_back(skill);
        const float duration = skill->m_SkillModel.m_Duration;
        // Example with a cooldown of 8: a skill of duration 3 ends after 3 seconds, one of
        // duration 0 after 8. A zero would otherwise end the cast on the very next step.
        castTimeLeft_.push_back(duration > 0 ? duration : m_Cooldown);
    }
}

void RelicActiveSkillModel::tickCasts(float step) {
    // list_skills is public, so its length may have changed elsewhere; an entry without a time
    // gets 0 and ends in this pass.
    castTimeLeft_.resize(list_skills.size(), 0.0f);
    for (size_t i = 0; i < list_skills.size(); ++i) {
        castTimeLeft_[i] -= step;
        if (castTimeLeft_[i] > 0) continue;
        if (SkillActiveController* skill = list_skills[i].get()) skill->StopSkill();
        // Only emptied here, so the indexes of both lists hold during the loop; CheckUsingSkill
        // then erases the empty entries.
        list_skills[i] = {};
    }
    CheckUsingSkill();
}

void RelicActiveSkillModel::CheckUsingSkill() {
    castTimeLeft_.resize(list_skills.size(), 0.0f);
    // Goes from the back, so an erase moves only entries already checked. With a cast, an empty
    // handle and a cast, index 1 is erased from both lists and index 0 is still valid.
    for (size_t i = list_skills.size(); i-- > 0;)
        if (list_skills[i].get() == nullptr) {
            list_skills.erase(list_skills.begin() + static_cast<std::ptrdiff_t>(i));
            castTimeLeft_.erase(castTimeLeft_.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

void RelicActiveSkillModel::RemoveSkillObj() {
    CheckUsingSkill();
    for (const auto& entry : list_skills)
        if (SkillActiveController* skill = entry.get()) skill->StopSkill();
    list_skills.clear();
    castTimeLeft_.clear();
}

// Stops the casts but keeps their entries and the cooldown, unlike RemoveSkillObj, which empties
// both lists.
void RelicActiveSkillModel::ClearSkill() {
    for (const auto& entry : list_skills)
        if (SkillActiveController* skill = entry.get()) skill->StopSkill();
}

void RelicActiveSkillModel::ResetSkill() {
    RemoveSkillObj();
    // With 0 left, the relic casts on the next fixed step on which the hero is ready instead of
    // waiting a full interval.
    m_CurrentCooldown = 0;
}

void RelicActiveSkillModel::SelfDestroy() {
    // The casts are spawned under the battle's skill holder, not under this object, so destroying
    // it alone would not stop them.
    RemoveSkillObj();
    engine::destroy(&gameObject());
}

void RelicActiveSkillModel::UpdateRelicModel() {
    relicModel = RelicUtils::GetRelicModel(relicModel.namecode.value_or(std::string()), 0);
}

// ---- the registry ----

void RelicSkillController::start() {
    LoadAllSkill();
}

void RelicSkillController::onDestroy() {
    for (const auto& [code, entry] : list_skill)
        if (RelicActiveSkillModel* relic = entry.get()) relic->SelfDestroy();
    list_skill.clear();
}

RelicActiveSkillModel* RelicSkillController::Get(std::string_view namecode) const {
    // Compares the keys one by one, so a string_view can be looked up without building a string.
    // An entry whose object was destroyed gives null, like a missing one.
    for (const auto& [code, entry] : list_skill)
        if (code == namecode) return entry.get();
    return nullptr;
}

std::optional<double> RelicSkillController::MainValue(std::string_view namecode, size_t index) const {
    const RelicActiveSkillModel* relic = Get(namecode);
    if (relic == nullptr) return std::nullopt;
    const std::vector<double>& values = relic->relicModel.skill_model.main_value;
    // A relic with one value has only index 0; index 1 gives none, which callers can tell apart
    // from a stored 0.
    if (index >= values.size()) return std::nullopt;
    return values[index];
}

// Starts from nothing: every relic object is destroyed and made again, so running casts and
// cooldowns are lost. ReloadAllSkill keeps them for relics that stay equipped.
void RelicSkillController::LoadAllSkill() {
    for (const auto& [code, entry] : list_skill)
        if (RelicActiveSkillModel* relic = entry.get()) relic->SelfDestroy();
    // Must happen before the adding below, since AddRelicSkill only refreshes a relic that it
    // still finds in the list.
    list_skill.clear();
    for (const std::string& code : equippedRelics()) {
        const RelicModel model = RelicUtils::GetRelicModel(code, 0);
        if (!model.namecode) continue;
        AddRelicSkill(model);
    }
}

void RelicSkillController::UpdateSkill(const std::string& namecode) {
    if (RelicActiveSkillModel* relic = Get(namecode)) relic->UpdateRelicModel();
}

// Ends the casts and zeroes the cooldowns, while the objects and their relic models stay.
void RelicSkillController::ResetAllSkill() {
    for (const auto& [code, entry] : list_skill)
        if (RelicActiveSkillModel* relic = entry.get()) relic->ResetSkill();
}

// Brings the registry in line with the loadout. With A and B held and B and C equipped, A is
// removed, B gets a fresh model while its cooldown runs on, and C is added.
void RelicSkillController::ReloadAllSkill() {
    const std::vector<std::string> equipped = equippedRelics();
    // Collected first, because RemoveRelicSkill erases from list_skill, which must not happen
    // while it is being walked.
    std::vector<std::string> gone;
    for (const auto& [code, entry] : list_skill)
        if (std::find(equipped.begin(), equipped.end(), code) == equipped.end()) gone.push_back(code);
    for (const std::string& code : gone)
        RemoveRelicSkill(code);
    for (const std::string& code : equipped) {
        if (RelicActiveSkillModel* relic = Get(code)) {
            relic->UpdateRelicModel();
            continue;
        }
        const RelicModel model = RelicUtils::GetRelicModel(code, 0);
        if (model.namecode) AddRelicSkill(model);
    }
}

void RelicSkillController::AddRelicSkill(const RelicModel& relicModel) {
    const std::string code = relicModel.namecode.value_or(std::string());
    // Adding a relic twice refreshes the held object, so there is one battle object per code.
    if (RelicActiveSkillModel* relic = Get(code)) {
        relic->UpdateRelicModel();
        return;
    }
    RelicActiveSkillModel* relic = RelicUtils::GetRelicActiveSkillModel(relicModel);
    // No fight linked in: there is no battle object to keep.
    if (relic == nullptr) return;
    relic->transform().setParent(&transform(), false);
    list_skill[code] = relic;
}

void RelicSkillController::RemoveRelicSkill(const std::string& namecode) {
    const auto found = list_skill.find(namecode);
    if (found == list_skill.end()) return;
    // The object stops its casts and destroys itself before the entry is erased; an object already
    // gone leaves just the entry to erase.
    if (RelicActiveSkillModel* relic = found->second.get()) relic->SelfDestroy();
    list_skill.erase(namecode);
}
