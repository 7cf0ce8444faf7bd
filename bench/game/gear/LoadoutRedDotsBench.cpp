// The loadout and pet red dots alone over a large save: 200 gear rows (100 owned, the strongest of each
// type equipped), 60 skills, 40 pets and 10 heroes with level-up material. Nothing passes, so every rule
// walks its whole list. Target median well under the 2 ms of a whole home notice pass in the release build.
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
#include "game/gear/GearBenchRows.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

constexpr int kDotGearRows = 200;
constexpr int kDotSkills = 60;
constexpr int kDotPets = 40;
constexpr int kDotHeroes = 10;
constexpr int kDotRelics = 24;

class BenchLoadoutDots {
public:
    explicit BenchLoadoutDots(bool withRelics) {
        bench::SaveGearFormulas(false);
        const RecordList<DBEquipment> gear = bench::SaveGearRows(kDotGearRows);
        RecordList<DBSkill> skills;
        for (int i = 0; i < kDotSkills; ++i) {
            auto row = std::make_shared<DBSkill>();
            row->id = i + 1;
            row->namecode = "skill_" + std::to_string(i);
            skills.push_back(row);
        }
        DBHelper::SaveConfigs(skills);
        RecordList<DBPet> pets;
        for (int i = 0; i < kDotPets; ++i) {
            auto row = std::make_shared<DBPet>();
            row->id = i + 1;
            row->namecode = "pet_" + std::to_string(i);
            pets.push_back(row);
        }
        DBHelper::SaveConfigs(pets);
        RecordList<DBHeroConfig> heroes;
        for (int i = 0; i < kDotHeroes; ++i) {
            auto row = std::make_shared<DBHeroConfig>();
            row->id = i + 1;
            row->heroId = i + 1;
            row->hero_name_code = "hero_" + std::to_string(i);
            row->hero_class = "Warrior";
            heroes.push_back(row);
        }
        DBHelper::SaveHeroConfigs(heroes);

        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;
        // Every other gear row is owned, short of the next level's shards.
        for (int i = 0; i < kDotGearRows; i += 2) {
            data.SetEquipmentLevel("gear_" + std::to_string(i), i % 99 + 1);
            data.SetEquipmentShard("gear_" + std::to_string(i), 0);
        }
        DBHelper::SaveGameData(gameData, false);
        for (const char* type : bench::kGearTypes) {
            std::string best;
            double bestValue = -1;
            const HeroMainStat stat = std::string(type) == "armor" ? HeroMainStat::HP : HeroMainStat::ATK;
            for (const auto& row : gear) {
                if (row->type != type || !data.list_owned_equipment->contains(*row->name_code)) continue;
                const auto model = DBHelper::GetEquipmentModelByNamecode(row);
                if (model && model->GetEquippedStat(stat) > bestValue) {
                    bestValue = model->GetEquippedStat(stat);
                    best = *row->name_code;
                }
            }
            data.SetEquippedEquipment(type, best);
        }
        for (int i = 0; i < kDotSkills; ++i) {
            data.SetSkillLevel("skill_" + std::to_string(i), 10);
            data.SetSkillShard("skill_" + std::to_string(i), 0);
        }
        for (int i = 0; i < kDotPets; ++i) {
            data.SetPetLevel("pet_" + std::to_string(i), 10);
            data.SetPetShard("pet_" + std::to_string(i), 0);
        }
        data.hero_material = 5;  // the heroes are past their maximum level: the walk visits all ten
        for (int i = 0; i < kDotHeroes; ++i) {
            auto hero = std::make_shared<DBPlayerHero>();
            hero->uid = "ph_" + std::to_string(i);
            hero->playerUid = "bench-player";
            hero->hero_name_code = "hero_" + std::to_string(i);
            hero->level = 100000;
            DBHelper::AddNewItem(hero);
        }
        if (withRelics) {
            RecordList<DBRelic> relics;
            for (int i = 0; i < kDotRelics; ++i) {
                auto row = std::make_shared<DBRelic>();
                row->id = i + 1;
                row->namecode = "relic_" + std::to_string(i);
                row->relic_class = i % 4;
                relics.push_back(row);
                data.SetRelicLevel(*row->namecode, i % 99 + 1);
            }
            DBHelper::SaveConfigs(relics);
            data.relic_material = 0;
            GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
        }
        DBHelper::SaveGameData(gameData, true);
        if (pass()) throw std::logic_error("the bench save lets a loadout rule pass early");
    }
    ~BenchLoadoutDots() { DBHelper::ClearCache(); }

    bool pass() { return EquipmentUtils::ShouldShowNotiLoadout() || EquipmentUtils::ShouldShowNotiPet(); }

private:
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
    BenchLoadoutDots dots(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(dots.pass());
}
BENCHMARK(BM_LoadoutRedDotsWithRelics)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
