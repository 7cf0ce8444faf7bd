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
