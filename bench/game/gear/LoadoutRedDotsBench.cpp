// The loadout and pet red dots alone over the large loadout save (`LoadoutBenchSave.h`). Target median well
// under the 2 ms of a whole home notice pass in the release build.
// The second case adds the relic dot's walk over 24 owned relics the material cannot enhance.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentUtils.h"
#include "game/gear/LoadoutBenchSave.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/LoadoutDots.h"

namespace {

constexpr int kDotRelics = 24;

class BenchLoadoutDots {
public:
    // Starts from the shared save, adds relics to the configuration and the player's data if
    // asked, and only then writes the game data, so the written row includes the relic levels.
    explicit BenchLoadoutDots(bool withRelics) {
        auto gameData = bench::SaveLoadoutBenchSave();
        DBUserProperty& data = *gameData->data;
        if (withRelics) {
            RecordList<DBRelic> relics;
            for (int i = 0; i < kDotRelics; ++i) {
                auto row = std::make_shared<DBRelic>();
                row->id = i + 1;
                row->namecode = "relic_" + std::to_string(i);
                row->relic_class = i % 4;
                relics.push_back(row);
                // With 24 relics `i` stays below 99, so the levels are simply 1 to 24 and every
                // relic counts as owned.
                data.SetRelicLevel(*row->namecode, i % 99 + 1);
            }
            DBHelper::SaveConfigs(relics);
            data.relic_material = 0;
            GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
        }
        DBHelper::SaveGameData(gameData, true);
        // Checks the premise of the benchmark: a rule that passes would end the walk early and
        // make the time look too good. It also runs the rules once before timing starts.
        if (pass()) throw std::logic_error("the bench save lets a loadout rule pass early");
    }
    ~BenchLoadoutDots() { DBHelper::ClearCache(); }

    // `||` stops at the first true, so the pet rules run only when the loadout rules answer false;
    // the constructor's check makes sure both are timed.
    bool pass() { return LoadoutDots::ShouldShowNotiLoadout() || LoadoutDots::ShouldShowNotiPet(); }

private:
    // Members are built before the constructor body, so the engine and the save folder exist when
    // the save is written. The destructor body clears the cache before either goes away.
    engine::Engine engine_;
    BenchSaveFolder folder_{"loadout-dots-bench"};
};

void BM_LoadoutRedDots(benchmark::State& state) {
    BenchLoadoutDots dots(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(dots.pass());
}
BENCHMARK(BM_LoadoutRedDots)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadoutRedDotsWithRelics(benchmark::State& state) {
    // The timed loop matches the case above, so the difference between the two times is the cost
    // of the relics.
    BenchLoadoutDots dots(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(dots.pass());
}
BENCHMARK(BM_LoadoutRedDotsWithRelics)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
