// The hero stat model's recomputes over a player some weeks in (40 configured heroes, 10 owned, 10 owned
// effects each; 60 gear, 30 skill and 20 pet rows, all owned): the full recompute, target median under
// 1 ms, and one stat, target under 20 us, in the release build. An observer takes every change event.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSaveFolder.h"
#include "engine/loop/Engine.h"
#include "game/account/OfflineMgr.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"

namespace {

// Times two recomputes of the hero stat model on a save that is filled before the clock starts.
// saveRows builds config rows through a callback and stores them in one call; BenchPlayer uses it
// for the tables, then adds owned heroes, levels and equipped gear, saves the record, registers an
// event counter and loads the stats. Both benchmark functions construct a BenchPlayer ahead of
// their timed loop and reach the model through it. The tables and the player record have to be
// saved before LoadAllStat, which ends the set-up.
template <class T>
void saveRows(int count, auto fill) {
    RecordList<T> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<T>();
        fill(*row, i);
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
}

class BenchPlayer {
public:
    BenchPlayer() {
        auto gameData = OfflineMgr::InitData("bench-player");
        DBUserProperty& data = *gameData->data;

        // The count of 4 is also the bound of the keys table, so the two must change together. The
        // formulas are stored as text over level and rarity: by plain arithmetic the first gives
        // 0.06 + 0.10 = 0.16 for gear_5, which is set up below with level 6 and rarity 5.
        saveRows<DBGameConfig>(4, [](DBGameConfig& row, int i) {
            static const char* keys[][2] = {{"gear_owned_effect", "level*0.01+rarity*0.02"},
                                            {"gear_equipped_effect_1", "level*0.1"},
                                            {"skill_owned_effect", "0.05*level"},
                                            {"pet_owned_effect", "0.02*level+rarity"}};
            row.id = i + 1;
            row.name = keys[i][0];
            row.value = keys[i][1];
        });
        saveRows<DBHeroConfig>(40, [](DBHeroConfig& row, int i) {
            row.id = row.heroId = i + 1;
            row.hero_name_code = "hero_" + std::to_string(i);
            // Dereferences the name code, so the code has to be assigned first.
            row.hero_name = *row.hero_name_code;
            row.data = DBHeroData{};
            row.owned_effect = HeroOwnedEffectData{};
            // Effect levels run 0, 10 and so on to 90; even entries carry CritDmg and odd ones
            // ATK, five of each per hero.
            for (int e = 0; e < 10; ++e) {
                HeroOwnedEffect effect;
                effect.level = e * 10;
                effect.stat = e % 2 ? "ATK" : "CritDmg";
                effect.value = 0.01f;
                row.owned_effect->list_owned_effect.push_back(effect);
            }
        });
        saveRows<DBEquipment>(60, [](DBEquipment& row, int i) {
            row.id = i + 1;
            row.name_code = "gear_" + std::to_string(i);
            row.type = i % 2 ? "weapon" : "armor";
            row.rarity = i % 6;
            row.rank = 1;
        });
        saveRows<DBSkill>(30, [](DBSkill& row, int i) {
            row.id = i + 1;
            row.namecode = "skill_" + std::to_string(i);
        });
        saveRows<DBPet>(20, [](DBPet& row, int i) {
            row.id = i + 1;
            row.namecode = "pet_" + std::to_string(i);
        });
        RecordList<DBPlayerHero> heroes;
        for (int i = 0; i < 10; ++i) {
            auto hero = std::make_shared<DBPlayerHero>();
            hero->uid = "uid_" + std::to_string(i);
            // Steps of four spread the ten heroes over the 40 config rows, from hero_0 to hero_36.
            // A larger step or more heroes would name codes that have no config row.
            hero->hero_name_code = "hero_" + std::to_string(i * 4);
            hero->level = 10 + i * 7;
            hero->promotion = 1;
            heroes.push_back(hero);
        }
        DBHelper::ReplacePlayerHeros(heroes);
        for (int i = 0; i < 60; ++i)
            data.SetEquipmentLevel("gear_" + std::to_string(i), i + 1);
        // The length of the slot name picks the gear: weapon, helmet and gloves get gear_6, armor
        // and boots gear_5, belt gear_4. Slots may therefore share one piece.
        for (const char* slot : {"weapon", "helmet", "gloves", "armor", "belt", "boots"})
            data.SetEquippedEquipment(slot, "gear_" + std::to_string(std::string(slot).size()));
        // Levels wrap after 20, so skill_19 has level 20 and skill_20 starts again at 1.
        for (int i = 0; i < 30; ++i)
            data.SetSkillLevel("skill_" + std::to_string(i), i % 20 + 1);
        for (int i = 0; i < 20; ++i)
            data.SetPetLevel("pet_" + std::to_string(i), i % 15 + 1);
        for (int s = 0; s < 33; ++s)
            data.SetMainUpgradeLevel(static_cast<HeroMainStat>(s), 40 + s);
        DBHelper::SaveGameData(gameData, true);

        // Counts a post when it carries values; a null pointer adds nothing. The lambda holds
        // this, so the counter lives in this very object.
        IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED,
            [this](const IngameNotificationCenter::Values* values) { posts_ += values ? 1 : 0; });
        model().LoadAllStat();
    }
    // The body runs before the members are destroyed, so the cache is cleared while the save
    // folder object and the engine still exist.
    ~BenchPlayer() { DBHelper::ClearCache(); }
    HeroMainStatModel& model() { return GameDataManager::getInstance()->m_HeroMainStat; }
    int64_t posts() const { return posts_; }

private:
    // Declared first, so the engine exists before the folder and the constructor body, and is
    // destroyed after them.
    engine::Engine engine_;
    BenchSaveFolder folder_{"hero-bench"};
    int64_t posts_ = 0;
};

void BM_UpdateAllStat(benchmark::State& state) {
    BenchPlayer roster;
    for (auto _ : state)
        roster.model().UpdateAllStat();
    benchmark::DoNotOptimize(roster.model().current_power);
    // Guards against timing a model that tells nobody of its changes: zero posts turns the result
    // into an error.
    if (roster.posts() == 0) state.SkipWithError("no change event was posted");
}
// Five repetitions are reduced to aggregates, among them the median that the target refers to.
BENCHMARK(BM_UpdateAllStat)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UpdateStatAtk(benchmark::State& state) {
    BenchPlayer roster;
    // Built once outside the loop, so its allocation is not part of the measured time.
    const std::vector<HeroMainStat> atk{HeroMainStat::ATK};
    for (auto _ : state)
        roster.model().UpdateStat(atk);
    benchmark::DoNotOptimize(roster.model().current_power);
}
BENCHMARK(BM_UpdateStatAtk)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
