// The relic skills of the equipped relics in a fight, by relic name code, so battle code can read the
// values of a relic that acts passively.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/database/OrderedMap.h"

// One equipped relic's battle values.
struct RelicActiveSkillModel {
    // The relic skill's values, one per formula.
    std::vector<double> main_value;
};

class RelicSkillController : public engine::Component {
public:
    OrderedMap<std::string, RelicActiveSkillModel> list_skill;

    // The value at `index` of the relic `namecode`; none when the relic is not active or has no such value.
    std::optional<double> MainValue(std::string_view namecode, size_t index) const {
        for (const auto& [code, skill] : list_skill)
            if (code == namecode) {
                if (index < skill.main_value.size()) return skill.main_value[index];
                return std::nullopt;
            }
        return std::nullopt;
    }
};
