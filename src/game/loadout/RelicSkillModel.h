// The values of a relic's skill: its "|"-separated formulas of `level`, compiled once and evaluated at
// the relic's level, each capped by the skill's max_value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/records/SkillTables.h"

struct RelicSkillModel {
    std::optional<std::string> namecode;
    std::optional<RelicSkillData> relicSkillData;
    std::vector<MyUtils::Formula> fn_main_value;
    std::vector<double> main_value;

    // Compiles the formulas and computes the values; nothing without data or formulas. A formula that
    // does not compile is logged and leaves the skill without values.
    void InitCalcValue(int32_t level);
    // The values at `level` with the formulas already compiled; nothing when none are.
    void UpdateStatValue(int32_t level);
};
