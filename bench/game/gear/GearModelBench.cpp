// The full models of 200 gear rows, all owned with shards and some equipped, built with their formulas
// already cached: what a gear popup rebuilds each time it shows. Target median under 1 ms in the release
// build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/GearBenchRows.h"

namespace {

constexpr int kGearRows = 200;

class BenchGear {
public:
    BenchGear() {
        bench::SaveGearFormulas(true);
        bench::SaveGearRows(kGearRows);

        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;
        for (int i = 0; i < kGearRows; ++i) {
            data.SetEquipmentLevel("gear_" + std::to_string(i), i % 100 + 1);
            data.SetEquipmentShard("gear_" + std::to_string(i), i % 9);
        }
        for (const char* type : bench::kGearTypes)
            data.SetEquippedEquipment(type, "gear_" + std::to_string(std::string(type).size()));
        DBHelper::SaveGameData(gameData, true);
        rows_ = DBHelper::GetListEquipment();
        build();  // compiles and caches every formula
    }
    ~BenchGear() { DBHelper::ClearCache(); }

    double build() {
        double sum = 0;
        for (const auto& row : rows_)
            if (auto model = DBHelper::GetEquipmentModelByNamecode(row))
                sum += model->owned_effect->ATK + model->equipped_effect->HP;
        return sum;
    }

private:
    engine::Engine engine_;
    BenchSaveFolder folder_{"gear-bench"};
    RecordList<DBEquipment> rows_;
};

void BM_GearModelsOfAPopup(benchmark::State& state) {
    BenchGear gear;
    for (auto _ : state)
        benchmark::DoNotOptimize(gear.build());
    if (gear.build() <= 0) state.SkipWithError("the models computed no effect");
}
BENCHMARK(BM_GearModelsOfAPopup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
