// Cost of one weighted perk roll: 3 perks drawn from 60 candidates with per-world weights read from the
// chance table (target: median under 5 us in a release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSaveFolder.h"
#include "engine/random/Random.h"
#include "game/battle/skills/PerkUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/PerkModel.h"

namespace {

constexpr int kCandidates = 60;
constexpr int kWorld = 3;

struct Candidates {
    BenchSaveFolder save{"perk-roll-bench"};
    std::vector<std::shared_ptr<PerkModel>> perks;

    Candidates() {
        RecordList<DBPerkChance> chances;
        for (int i = 0; i < kCandidates; ++i) {
            std::string code = "Perk";
            code += std::to_string(i);
            auto perk = std::make_shared<PerkModel>();
            perk->m_NameCode = code;
            perk->m_Category = PerkCategory::ActiveSkill;
            perks.push_back(perk);
            // Every third perk has a weight of its own in the world; the others use the default.
            auto chance = std::make_shared<DBPerkChance>();
            chance->id = i + 1;
            chance->perk = code;
            chance->data = OrderedMap<std::string, int32_t>();
            (*chance->data)["0"] = 5 + i % 7;
            if (i % 3 == 0) (*chance->data)[std::to_string(kWorld)] = 20 + i;
            chances.push_back(chance);
        }
        DBHelper::SaveConfigs(chances);
    }
};

void BM_PerkRollThreeOfSixty(benchmark::State& state) {
    Candidates candidates;
    engine::Random random(11);
    for (auto _ : state)
        benchmark::DoNotOptimize(PerkUtils::RandomPerkByChance(candidates.perks, kWorld, 3, random));
}
BENCHMARK(BM_PerkRollThreeOfSixty)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
