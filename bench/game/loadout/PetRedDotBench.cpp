// The red-dot sweep of pets: the light model of each of 40 owned pets from one fetched row list, asked
// whether it can level up or fuse, as the home notices do after every pet change. Target median under
// 50 us in the release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/loadout/PetHelper.h"

namespace {

constexpr int kPets = 40;

class BenchPets {
public:
    BenchPets() {
        RecordList<DBPet> rows;
        for (int i = 0; i < kPets; ++i) {
            auto row = std::make_shared<DBPet>();
            row->id = i + 1;
            row->namecode = "pet_" + std::to_string(i);
            row->rarity = i % 7;
            row->rank = i % 3 + 1;
            row->aspd = 1.0f;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;
        // Nobody is ready: the sweep walks every pet.
        for (int i = 0; i < kPets; ++i) {
            data.SetPetLevel("pet_" + std::to_string(i), i % 100 + 1);
            data.SetPetShard("pet_" + std::to_string(i), i % 5 == 0 ? 0 : 4);
        }
        DBHelper::SaveGameData(gameData, true);
    }
    ~BenchPets() { DBHelper::ClearCache(); }

    int sweep() {
        const RecordList<DBPet> rows = DBHelper::GetListDBPet();
        int ready = 0;
        for (const auto& row : rows) {
            const auto model = DBHelper::GetPetModelByNamecodeForCheckFuse(*row->namecode, rows);
            if (model && (model->CanUpgrade() || model->CanFuse())) ++ready;
        }
        return ready;
    }

private:
    engine::Engine engine_;
    BenchSaveFolder folder_{"pet-bench"};
};

void BM_PetRedDotSweep(benchmark::State& state) {
    BenchPets pets;
    for (auto _ : state)
        benchmark::DoNotOptimize(pets.sweep());
    if (pets.sweep() != 0) state.SkipWithError("the sweep found a ready pet where none was set up");
}
BENCHMARK(BM_PetRedDotSweep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
