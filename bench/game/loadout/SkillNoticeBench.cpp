// The skill notice sweep of every home notice refresh: whether an enhance-all has anything to do and whether
// some owned skill can level up, over 24 owned skills that are none of them ready. Target median under 1 ms
// in the release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillUtils.h"

namespace {

constexpr int kSkills = 24;

class BenchSkills {
public:
    BenchSkills() {
        RecordList<DBSkill> rows;
        for (int i = 0; i < kSkills; ++i) {
            auto row = std::make_shared<DBSkill>();
            row->id = i + 1;
            row->namecode = "skill_" + std::to_string(i);
            row->rarity = i % 7;
            row->data = SkillData{{}, {1.0, 2.0}};
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;
        // Nobody is ready: both tests walk every skill.
        for (int i = 0; i < kSkills; ++i) {
            data.SetSkillLevel("skill_" + std::to_string(i), i % 99 + 1);
            data.SetSkillShard("skill_" + std::to_string(i), 4);
        }
        DBHelper::SaveGameData(gameData, true);
    }
    ~BenchSkills() { DBHelper::ClearCache(); }

    static bool sweep() { return DBHelper::CanEnhanceAllSkill() || SkillUtils::CanUpgradeSKill(); }

private:
    engine::Engine engine_;
    BenchSaveFolder folder_{"skill-bench"};
};

void BM_SkillNoticeSweep(benchmark::State& state) {
    BenchSkills skills;
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSkills::sweep());
    if (BenchSkills::sweep()) state.SkipWithError("the sweep found a ready skill where none was set up");
}
BENCHMARK(BM_SkillNoticeSweep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
