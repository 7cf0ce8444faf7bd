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
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/server/GameConfigManager.h"

namespace {

constexpr int kGearRows = 200;

class BenchGear {
public:
    BenchGear() {
        RecordList<DBGameConfig> configs;
        const char* keys[][2] = {{"gear_owned_effect", "level*0.01+rarity*0.02"},
                                 {"gear_equipped_effect_0", "level*0.1"},
                                 {"gear_equipped_effect_1", "level*0.12+rarity*0.5"},
                                 {"gear_equipped_effect_2", "level*0.15+rarity"},
                                 {"equipment_max_level", "100"}};
        for (const auto& [name, value] : keys) {
            auto row = std::make_shared<DBGameConfig>();
            row->id = static_cast<int32_t>(configs.size()) + 1;
            row->name = name;
            row->value = value;
            configs.push_back(row);
        }
        DBHelper::SaveConfigs(configs);
        GameConfigManager::getInstance()->LoadInitValues();

        RecordList<DBEquipment> rows;
        static const char* types[] = {"weapon", "armor", "belt"};
        for (int i = 0; i < kGearRows; ++i) {
            auto row = std::make_shared<DBEquipment>();
            row->id = i + 1;
            row->name_code = "gear_" + std::to_string(i);
            row->type = types[i % 3];
            row->rarity = i % 7;
            row->rank = i % 3;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);

        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;
        for (int i = 0; i < kGearRows; ++i) {
            data.SetEquipmentLevel("gear_" + std::to_string(i), i % 100 + 1);
            data.SetEquipmentShard("gear_" + std::to_string(i), i % 9);
        }
        for (const char* type : types)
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
