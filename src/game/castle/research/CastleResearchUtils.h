// Castle research rules.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class HeroMainStatModel;
struct DBResearch;

namespace DBHelper {
// The first research row of that type (exact) and level, in table order; null when there is none.
std::shared_ptr<DBResearch> GetDBResearchByTypeAndLevel(const std::string& type, int32_t level);
}  // namespace DBHelper

class CastleResearchUtils {
public:
    // For each researched entry (type, level >= 1) of the progress record, adds the value of the research
    // row of that type and level to the slot of its boost (ATK, HP, ShovelChargeSpeed, ShovelLimit,
    // SoulObtain, ResearchSpeed; other boosts are ignored) of `model`;
    // then, with reload_all_stat, recomputes every stat.
    static void ApplyResearchStat(HeroMainStatModel& model, bool reload_all_stat);
};
