// Relic skills in a fight: one battle object per equipped relic, which casts its active skill on a
// cooldown of its own, and the registry of those objects by relic name code that follows the loadout.
// Battle code reads the values of the passive relics ("priest_mask", "warrior_mask") from the registry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/database/OrderedMap.h"
#include "game/loadout/RelicUtils.h"

class RelicActiveSkillModel : public engine::Component {
public:
    static constexpr int32_t kPoolSize = 5;

    RelicModel relicModel;
    bool IS_SKILL_ACTIVE = false;
    float m_Cooldown = 0;  // 0: the relic casts nothing
    float m_CurrentCooldown = 0;
    // The skill it casts (its code), and the template; none for a passive relic.
    std::string skill_namecode;
    std::shared_ptr<SkillPrefab> active_skill_Pref;
    std::vector<engine::Handle<SkillActiveController>> list_skills;

    // A fresh relic model at the player's level of the relic; the cast interval stays.
    void UpdateRelicModel();
    void SpawnSkill();
    void ResetSkill();
    void RemoveSkillObj();
    void CheckUsingSkill();
    void ClearSkill();
    void SelfDestroy();
    void ApplySkillStat() {}

protected:
    void start() override;
    void fixedUpdate() override;

private:
    // Game time left to each cast of list_skills (same order): a cast goes back to its pool when its
    // skill's duration has passed, or at the next cast when the skill has no duration.
    std::vector<float> castTimeLeft_;
    void tickCasts(float step);
};

class RelicSkillController : public engine::Component {
public:
    OrderedMap<std::string, engine::Handle<RelicActiveSkillModel>> list_skill;

    void LoadAllSkill();
    void UpdateSkill(const std::string& namecode);
    void ResetAllSkill();
    void ReloadAllSkill();
    void AddRelicSkill(const RelicModel& relicModel);
    void RemoveRelicSkill(const std::string& namecode);
    void OnApplySkill(const std::string& /*namecode*/) {}

    // The battle object of the relic, null when it is not equipped.
    RelicActiveSkillModel* Get(std::string_view namecode) const;
    // The value at `index` of the relic `namecode`; none when the relic is not equipped or its skill has
    // no such value (a relic without computed values reads as absent).
    std::optional<double> MainValue(std::string_view namecode, size_t index) const;

protected:
    void start() override;
    void onDestroy() override;
};
