// Active-skill values by level and the loading of a skill's object template for use in a fight.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Template.h"

struct DBSkill;
class SkillModel;
struct SkillPrefab;

class SkillUtils {
public:
    // Objects made in advance for every loaded skill template.
    static constexpr int32_t kSkillPoolSize = 5;

    // The level step of a skill's main value.
    static double GetSkillStatStep(const std::string& namecode);
    // The main value at `level`: the row's first value + (level - 1) x the skill's step; 0 without a row or
    // without values.
    static double GetSkillStatValue(const std::shared_ptr<DBSkill>& row, int32_t level);
    // The description: the localised "<code>_desc" text of category Skill with {0} and {1} filled from the
    // model's main value (and, for fury, its duration); empty for None.
    static std::string GetSkillDesc(const SkillModel& model);
    // A local one-level enhance on the cached game data, saved: below the configured maximum, the level rises
    // by one when the shards cover the next level. No reply and no upload; the loadout's enhance and fuse go
    // through the rules layer.
    static void EnhanceSkill(const std::string& namecode);
    // Some owned skill (with a row or an authored model) is at level 99 or below and holds its next level's
    // shards.
    static bool CanUpgradeSKill();
    static bool ShouldShowNotiSkill() { return CanUpgradeSKill(); }
    // "Prefabs/Gameplay/Skill/<code>/skill_<code>".
    static std::string GetSkillPrefPath(const std::string& namecode);
    // The skill's object template, none when it is not registered.
    static std::optional<engine::Template> GetSkillPrefByNamecode(const std::string& namecode);
    // The template ready for use: carrying `model` (or, without one, the player's record of the skill),
    // its LoadPrefab run and a pool of kSkillPoolSize registered, by the fight (SkillFightCalls). Null when
    // the template is missing or no fight is linked in.
    static std::shared_ptr<SkillPrefab> GetSkillByNamecode(
        const std::string& namecode, const std::shared_ptr<SkillModel>& model = nullptr);
};
