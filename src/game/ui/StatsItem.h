// A two-text row listing a hero stat and its value; it keeps no stat or value of its own.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroMainStat.h"

class StatsItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Text> txtValue;

    // The stat's localised short name; the value in the short number form (x 100 when `is_percent`, no
    // sign added). SkillCooldown always shows value x 100 with two decimals and "%".
    void SetStat(HeroMainStat heroMainStat, double value, bool is_percent);
    // The value again, in the plain form (SkillCooldown as above).
    void UpdateStat(HeroMainStat heroMainStat, double value);
    // Both texts as given.
    void SetStat(const std::string& stat, const std::string& value);
};
