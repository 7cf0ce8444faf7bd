// Relic skill values from their formulas.
#include "game/loadout/RelicSkillModel.h"

#include "engine/log/Log.h"
#include "game/loadout/RelicUtils.h"

// Turns a relic skill's formula text into numbers in two steps: the text is split and compiled
// into fn_main_value, then each formula is evaluated at the level into main_value. The first step
// has to succeed before UpdateStatValue does anything; a later level change needs only the second.
void RelicSkillModel::InitCalcValue(int32_t level) {
    if (!relicSkillData || !relicSkillData->fn_value || relicSkillData->fn_value->empty()) return;
    fn_main_value.clear();
    main_value.clear();
    try {
        // The split is the table record's own; each part's text is compiled once per run.
        relicSkillData->GetValues(level, [this](const std::string& formula, int32_t) {
            fn_main_value.push_back(RelicUtils::CompileFormula(formula, {"level"}));
            // A dummy result: GetValues is used here only for its splitting, and the numbers it
            // returns are dropped.
            return 0.0;
        });
    } catch (const MyUtils::FormulaError& error) {
        engine::log::warn("Relic skill {}: formula \"{}\" does not compile ({}); the skill has no values",
                          namecode.value_or(""), *relicSkillData->fn_value, error.what());
        fn_main_value.clear();
        return;
    }
    UpdateStatValue(level);
}

void RelicSkillModel::UpdateStatValue(int32_t level) {
    if (fn_main_value.empty()) return;
    const double cap = relicSkillData ? relicSkillData->max_value : 0.0;
    // Built aside and moved in at the end, so a failure part-way empties main_value instead of
    // leaving it half filled.
    std::vector<double> values;
    values.reserve(fn_main_value.size());
    try {
        for (const MyUtils::Formula& formula : fn_main_value) {
            double value = (*formula)({static_cast<double>(level)});
            // A max_value of 0 or less means no cap; with a cap of 30, a result of 42 becomes 30.
            if (cap > 0 && value > cap) value = cap;
            values.push_back(value);
        }
    } catch (const MyUtils::FormulaError& error) {
        engine::log::warn("Relic skill {}: a formula fails at level {} ({}); the skill has no values",
                          namecode.value_or(""), level, error.what());
        values.clear();
    }
    main_value = std::move(values);
}
