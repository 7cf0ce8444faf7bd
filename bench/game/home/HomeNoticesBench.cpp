// One pass of the home notices over the large loadout save (`LoadoutBenchSave.h`). Target median under 2 ms
// in the release build.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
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
#include "game/home/HomeNotices.h"
#include "game/rules/LoadoutDots.h"
#include "game/server/MyTimeManager.h"

namespace {

// Measures repeated CheckNotiFeatures calls on a single HomeNotices component. The constructor
// stores the loadout save, creates the component on a new game object and makes one untimed pass,
// so the timed passes start with warm caches. It then checks that the loadout and pet rules are
// both false, and the benchmark calls pass() in its loop.
class BenchNotices {
public:
    BenchNotices() {
        auto gameData = bench::SaveLoadoutBenchSave();
        DBHelper::SaveGameData(gameData, true);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
        notices_ = engine::GameObject::create("Notices")->addComponent<HomeNotices>();
        notices_->CheckNotiFeatures();  // compiles and caches every formula
        // A rule that is already true could end its search at the first hit, and the benchmark
        // would time a shorter path. Throwing stops the run instead of reporting a flattering
        // number.
        if (LoadoutDots::ShouldShowNotiLoadout() || LoadoutDots::ShouldShowNotiPet())
            throw std::logic_error("the bench save lets a rule pass early");
    }
    ~BenchNotices() { DBHelper::ClearCache(); }

    void pass() { notices_->CheckNotiFeatures(); }

private:
    engine::Engine engine_;
    BenchSaveFolder folder_{"notices-bench"};
    // Set from addComponent in the constructor body; it is a plain pointer that this class does
    // not delete.
    HomeNotices* notices_ = nullptr;
};

void BM_HomeNoticesPass(benchmark::State& state) {
    BenchNotices bench;
    for (auto _ : state)
        bench.pass();
}
BENCHMARK(BM_HomeNoticesPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
