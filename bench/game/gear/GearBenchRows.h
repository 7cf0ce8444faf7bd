// The gear configuration the gear benchmarks load: the gear formulas, and rows "gear_0".."gear_N-1" that are
// weapon, armor and belt in turn, with rarities 0-6 and ranks 0-2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/GearTables.h"
#include "game/server/GameConfigManager.h"

namespace bench {

// Saves the owned and equipped effect formulas (and the level cap when asked) and loads them.
inline void SaveGearFormulas(bool withMaxLevel) {
    RecordList<DBGameConfig> configs;
    const char* keys[][2] = {{"gear_owned_effect", "level*0.01+rarity*0.02"},
                             {"gear_equipped_effect_0", "level*0.1"},
                             {"gear_equipped_effect_1", "level*0.12+rarity*0.5"},
                             {"gear_equipped_effect_2", "level*0.15+rarity"},
                             {"equipment_max_level", "100"}};
    for (const auto& [name, value] : keys) {
        if (!withMaxLevel && std::string(name) == "equipment_max_level") continue;
        auto row = std::make_shared<DBGameConfig>();
        row->id = static_cast<int32_t>(configs.size()) + 1;
        row->name = name;
        row->value = value;
        configs.push_back(row);
    }
    DBHelper::SaveConfigs(configs);
    GameConfigManager::getInstance()->LoadInitValues();
}

inline constexpr const char* kGearTypes[] = {"weapon", "armor", "belt"};

// Saves the rows and answers them.
inline RecordList<DBEquipment> SaveGearRows(int count) {
    RecordList<DBEquipment> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<DBEquipment>();
        row->id = i + 1;
        row->name_code = "gear_" + std::to_string(i);
        row->type = kGearTypes[i % 3];
        row->rarity = i % 7;
        row->rank = i % 3;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    return rows;
}

}  // namespace bench
