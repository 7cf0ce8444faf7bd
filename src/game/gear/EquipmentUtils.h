// The gear rules' upgrade check of one equipment, as far as the slot widgets read it.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/gear/EquipmentModel.h"

// What the next level of an equipment needs and whether the player has it.
struct UpgradeEquipmentRequire {
    bool enough_material = false;  // the material of the equipment's kind covers the level's price
    int32_t need_material = 0;
    int32_t current_material = 0;
    int32_t gold_need = 0;
    int32_t error_code = 0;  // EQUIPMENT_LEVEL_LIMIT at the level cap, else EQUIPMENT_NOT_ENOUGH_GOLD when
                             // gold is short, else 0
};

class EquipmentUtils {
public:
    // The level cap of a rarity: rarity x 10 + 10.
    static int32_t GetEquipmentMaxLevel(ItemRarity rarity);
    // Changes nothing. Without game data the player holds nothing.
    static UpgradeEquipmentRequire GetUpgradeValue(const DBGameData* gameData, const EquipmentModel& model,
                                                   const DBEquipmentUpgrade& equipmentUpgrade);
    // Whether the home screen's new-item label shows for the equipment: no equipment item asks for it, so
    // false.
    static bool CanShowAllNew();
    // An owned gear item of the type, a skill or a pet has its next level's shards (at level 99 or below);
    // false without game data.
    static bool CanUpgradeEquipment(EquipmentType gear_type);
    static bool CanUpgradeSkill();
    static bool CanUpgradePet();
    // A gear row drawn uniformly from all rows (gameplay random stream); `special` is not read. Null when
    // the table is empty.
    static std::shared_ptr<DBEquipment> GetRandomEquipment(int32_t special);
};
