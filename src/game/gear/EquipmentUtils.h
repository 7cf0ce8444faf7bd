// The gear rules' upgrade check of one equipment, as far as the slot widgets read it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/gear/EquipmentModel.h"

// What the next level of an equipment needs and whether the player has it, and how many levels the
// player can pay for at once.
struct UpgradeEquipmentRequire {
    bool can_upgrade = false;      // no error and enough material for the next level
    bool enough_material = false;  // the material of the equipment's kind covers the level's price
    int32_t need_material = 0;
    int32_t current_material = 0;
    int32_t gold_need = 0;
    int32_t error_code = 0;  // EQUIPMENT_LEVEL_LIMIT at the level cap, else EQUIPMENT_NOT_ENOUGH_GOLD when
                             // gold is short, else 0
    int32_t maxlevelup = 0;  // levels in a row whose summed gold and material are held, up to the cap
    int32_t max_need_material = 0;  // their summed material
    int32_t max_need_gold = 0;      // their summed gold
};

// What lowering an equipment back to level 1 refunds: the prices of the levels below its own.
struct LevelDownEquipmentRequire {
    bool can_downgrade = false;  // the level is above 1
    int32_t total_material = 0;
    int32_t total_gold = 0;
    int32_t error_code = 0;  // EQUIPMENT_LEVEL_LIMIT at level 1 (or below), else 0
};

class EquipmentUtils {
public:
    // The level cap of a rarity: rarity x 10 + 10.
    static int32_t GetEquipmentMaxLevel(ItemRarity rarity);
    // Changes nothing. Without game data the player holds nothing. `equipmentUpgrade` prices the model's
    // level; the levels after it are priced by DBHelper::GetEquipmentUpgradeByLevel.
    static UpgradeEquipmentRequire GetUpgradeValue(const DBGameData* gameData, const EquipmentModel& model,
                                                   const DBEquipmentUpgrade& equipmentUpgrade);
    // The refund of the levels from 1 up to the model's level (each priced as
    // DBHelper::GetEquipmentUpgradeByLevel). Changes nothing.
    static LevelDownEquipmentRequire GetLevelDownValue(const EquipmentModel& model);
    // Whether the home screen's new-item label shows for the equipment: no equipment item asks for it, so
    // false.
    static bool CanShowAllNew();
    // An owned gear item of the type has its next level's shards (at level 99 or below); false without
    // game data. The skill and pet checks are LoadoutNotices'.
    static bool CanUpgradeEquipment(EquipmentType gear_type);
    // A gear row drawn uniformly from all rows (gameplay random stream); `special` is not read. Null when
    // the table is empty.
    static std::shared_ptr<DBEquipment> GetRandomEquipment(int32_t special);
    // The gear row whose name code is exactly `name_code`; null when the text names no gear.
    static std::shared_ptr<DBEquipment> IsEquipment(const std::optional<std::string>& name_code);
};
