// The large save of the loadout and home notice benchmarks: 200 gear rows (100 owned, each type wearing its
// strongest), 60 skills and 40 pets owned, 10 heroes past their maximum level with level-up material. Nothing
// passes, so every dot rule walks its whole list: the worst pass.
#pragma once

#include <memory>
#include <string>

#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/GearBenchRows.h"
#include "game/hero/HeroRoster.h"

namespace bench {

inline constexpr int kLoadoutBenchGearRows = 200;
inline constexpr int kLoadoutBenchSkills = 60;
inline constexpr int kLoadoutBenchPets = 40;
inline constexpr int kLoadoutBenchHeroes = 10;

// Saves the configuration and the player's data (its game data in memory, written later by the caller) and
// answers the game data.
inline std::shared_ptr<DBGameData> SaveLoadoutBenchSave() {
    SaveGearFormulas(false);
    const RecordList<DBEquipment> gear = SaveGearRows(kLoadoutBenchGearRows);
    RecordList<DBSkill> skills;
    for (int i = 0; i < kLoadoutBenchSkills; ++i) {
        auto row = std::make_shared<DBSkill>();
        row->id = i + 1;
        row->namecode = "skill_" + std::to_string(i);
        skills.push_back(row);
    }
    DBHelper::SaveConfigs(skills);
    RecordList<DBPet> pets;
    for (int i = 0; i < kLoadoutBenchPets; ++i) {
        auto row = std::make_shared<DBPet>();
        row->id = i + 1;
        row->namecode = "pet_" + std::to_string(i);
        pets.push_back(row);
    }
    DBHelper::SaveConfigs(pets);
    RecordList<DBHeroConfig> heroes;
    for (int i = 0; i < kLoadoutBenchHeroes; ++i) {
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
    for (int i = 0; i < kLoadoutBenchGearRows; i += 2) {
        data.SetEquipmentLevel("gear_" + std::to_string(i), i % 99 + 1);
        data.SetEquipmentShard("gear_" + std::to_string(i), 0);
    }
    DBHelper::SaveGameData(gameData, false);
    // Each type wears its strongest owned gear, so no better gear exists either.
    for (const char* type : kGearTypes) {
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
    for (int i = 0; i < kLoadoutBenchSkills; ++i) {
        data.SetSkillLevel("skill_" + std::to_string(i), 10);
        data.SetSkillShard("skill_" + std::to_string(i), 0);
    }
    for (int i = 0; i < kLoadoutBenchPets; ++i) {
        data.SetPetLevel("pet_" + std::to_string(i), 10);
        data.SetPetShard("pet_" + std::to_string(i), 0);
    }
    data.hero_material = 5;  // the heroes are past their maximum level: the walk visits all ten
    for (int i = 0; i < kLoadoutBenchHeroes; ++i) {
        auto hero = std::make_shared<DBPlayerHero>();
        hero->uid = "ph_" + std::to_string(i);
        hero->playerUid = "bench-player";
        hero->hero_name_code = "hero_" + std::to_string(i);
        hero->level = 100000;
        DBHelper::AddNewItem(hero);
    }
    return gameData;
}

}  // namespace bench
