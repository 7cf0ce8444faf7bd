// One pass of the home notices over a large save: 200 gear rows (100 owned, some equipped), 60 skills and
// 40 pets owned, 10 heroes with level-up material. Target median under 2 ms in the release build.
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
#include "game/gear/GearBenchRows.h"
#include "game/hero/HeroRoster.h"
#include "game/home/HomeNotices.h"
#include "game/server/MyTimeManager.h"

namespace {

constexpr int kGearRows = 200;
constexpr int kSkills = 60;
constexpr int kPets = 40;
constexpr int kHeroes = 10;

class BenchNotices {
public:
    BenchNotices() {
        bench::SaveGearFormulas(false);
        const RecordList<DBEquipment> gear = bench::SaveGearRows(kGearRows);
        RecordList<DBSkill> skills;
        for (int i = 0; i < kSkills; ++i) {
            auto row = std::make_shared<DBSkill>();
            row->id = i + 1;
            row->namecode = "skill_" + std::to_string(i);
            skills.push_back(row);
        }
        DBHelper::SaveConfigs(skills);
        RecordList<DBPet> pets;
        for (int i = 0; i < kPets; ++i) {
            auto row = std::make_shared<DBPet>();
            row->id = i + 1;
            row->namecode = "pet_" + std::to_string(i);
            pets.push_back(row);
        }
        DBHelper::SaveConfigs(pets);
        RecordList<DBHeroConfig> heroes;
        for (int i = 0; i < kHeroes; ++i) {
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
        // Nothing passes, so every rule walks its whole list: the worst pass.
        for (int i = 0; i < kGearRows; i += 2) {
            data.SetEquipmentLevel("gear_" + std::to_string(i), i % 99 + 1);
            data.SetEquipmentShard("gear_" + std::to_string(i), 0);
        }
        DBHelper::SaveGameData(gameData, false);
        // Each type wears its strongest owned gear, so no better gear exists either.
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
        for (int i = 0; i < kSkills; ++i) {
            data.SetSkillLevel("skill_" + std::to_string(i), 10);
            data.SetSkillShard("skill_" + std::to_string(i), 0);
        }
        for (int i = 0; i < kPets; ++i) {
            data.SetPetLevel("pet_" + std::to_string(i), 10);
            data.SetPetShard("pet_" + std::to_string(i), 0);
        }
        data.hero_material = 5;  // the heroes are past their maximum level: the walk visits all ten
        for (int i = 0; i < kHeroes; ++i) {
            auto hero = std::make_shared<DBPlayerHero>();
            hero->uid = "ph_" + std::to_string(i);
            hero->playerUid = "bench-player";
            hero->hero_name_code = "hero_" + std::to_string(i);
            hero->level = 100000;
            DBHelper::AddNewItem(hero);
        }
        DBHelper::SaveGameData(gameData, true);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
        notices_ = engine::GameObject::create("Notices")->addComponent<HomeNotices>();
        notices_->CheckNotiFeatures();  // compiles and caches every formula
        if (EquipmentUtils::ShouldShowNotiLoadout() || EquipmentUtils::ShouldShowNotiPet())
            throw std::logic_error("the bench save lets a rule pass early");
    }
    ~BenchNotices() { DBHelper::ClearCache(); }

    void pass() { notices_->CheckNotiFeatures(); }

private:
    engine::Engine engine_;
    BenchSaveFolder folder_{"notices-bench"};
    HomeNotices* notices_ = nullptr;
};

void BM_HomeNoticesPass(benchmark::State& state) {
    BenchNotices bench;
    for (auto _ : state)
        bench.pass();
}
BENCHMARK(BM_HomeNoticesPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
