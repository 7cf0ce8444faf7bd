// The relic dot of the loadout screen with 28 owned relics and no material: the search is not affordable,
// so every owned relic gets its model and its enhance check (the class's cost formula compiled for each),
// as the loadout tab and the home notices do on every refresh. Target median under 1 ms in the release
// build.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

constexpr int kRelics = 28;

class BenchRelics {
public:
    BenchRelics() {
        RecordList<DBRelic> rows;
        for (int i = 0; i < kRelics; ++i) {
            auto row = std::make_shared<DBRelic>();
            row->id = i + 1;
            row->namecode = fmt::format("relic_{}", i);
            row->relic_class = i % 7;
            row->unlock_cost = RelicUnlockCostData{};
            row->unlock_cost->cost = std::to_string((i + 1) * 100);
            row->skill_data = RelicSkillData{};
            row->skill_data->value_type = "percent";
            row->skill_data->fn_value = "0.01*level|0.02*level";
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;
        for (int i = 0; i < kRelics; ++i)
            data.SetRelicLevel(fmt::format("relic_{}", i), i * 3 % 99 + 1);
        data.relic_material = 0;
        DBHelper::SaveGameData(gameData, true);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
    }
    ~BenchRelics() {
        DBHelper::ClearCache();
        RelicUtils::ResetFormulas();
    }

private:
    engine::Engine engine_;
    BenchSaveFolder folder_{"relic-bench"};
};

void BM_RelicNoticeTwentyEightOwned(benchmark::State& state) {
    BenchRelics relics;
    for (auto _ : state)
        benchmark::DoNotOptimize(RelicUtils::ShouldShowNotiRelic());
    if (RelicUtils::ShouldShowNotiRelic()) state.SkipWithError("the dot showed without any material");
}
BENCHMARK(BM_RelicNoticeTwentyEightOwned)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
