// The stateless rules behind the gear's red dots, the cost rules
// of per-item gear (the next level, the levels payable at once, the level-down refund), the per-item
// can-equip checks, and two lookups over the gear table. Nothing is cached between calls and nothing is
// written. The list forms take the game data and the configuration lists from their caller, so one notice
// pass reads each table once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/RecordList.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/EquipmentSlot.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/EquipmentModel.h"

// What the next level of an item needs and whether the player has it, and how many levels the player can
// pay for at once.
struct UpgradeEquipmentRequire {
    bool can_upgrade = false;      // the next level can be bought now
    bool enough_material = false;  // current_material >= need_material
    int32_t need_material = 0;     // material price of the next level
    int32_t current_material = 0;  // the player's material of the item's type
    int32_t gold_need = 0;         // gold missing for the next level (0 when it is held)
    int32_t error_code = 0;        // EQUIPMENT_LEVEL_LIMIT at the cap, EQUIPMENT_NOT_ENOUGH_GOLD when gold is
                                   // short, else 0
    int32_t maxlevelup = 0;        // levels in a row whose summed gold and material are held, up to the cap
    int32_t max_need_material = 0;  // their summed material
    int32_t max_need_gold = 0;      // their summed gold
};

// What lowering an item back to level 1 refunds.
struct LevelDownEquipmentRequire {
    bool can_downgrade = false;  // the level is above 1
    int32_t total_material = 0;
    int32_t total_gold = 0;
    int32_t error_code = 0;  // EQUIPMENT_LEVEL_LOWEST below level 2, else 0
};

class EquipmentUtils {
public:
    using OwnedLevels = OrderedMap<std::string, int32_t>;

    // ---- red dots of the gear (those of skills, pets, heroes and masteries: rules/LoadoutDots.h) ----
    // Weapon or armor only: no other gear type takes part.
    static bool ShouldShowNotiGear();
    // Some owned gear of the type can be upgraded, bettered or fused; false without game data, owned gear or
    // gear rows of the type.
    static bool ShouldShowNotiGear(EquipmentType gear_type);

    // ---- the checks behind them; each answers true at the first owned entry that passes ----
    // An owned gear of the type at level 99 or below holds its next level's shards.
    static bool CanUpgradeEquipment(EquipmentType gear_type);
    // Walks `list_owned_gear` (the type is not read).
    static bool CanUpgradeEquipment(const std::shared_ptr<DBGameData>& gameData,
                                    const OwnedLevels& list_owned_gear,
                                    const RecordList<DBEquipment>& listDBEquipment, EquipmentType gear_type);
    // Owned, level 100 or above, at least 5 shards, and not the last gear row of the type.
    static bool CanFuseEquipment(EquipmentType gear_type);
    static bool CanFuseEquipment(const std::shared_ptr<DBGameData>& gameData,
                                 const OwnedLevels& list_owned_gear,
                                 const RecordList<DBEquipment>& listDBEquipment, EquipmentType gear_type);
    // Nothing equipped for the type, or some owned gear of it beats the equipped one (HP for armor, ATK
    // otherwise); false with no owned gear of the type.
    static bool CanEquipBetterGear(EquipmentType gear_type);
    static bool CanEquipBetterGear(const std::shared_ptr<DBGameData>& gameData,
                                   const OwnedLevels& list_owned_gear,
                                   const RecordList<DBEquipment>& listDBEquipment, EquipmentType gear_type);

    // The owned gear of a type in row order, name code to level.
    static OwnedLevels GetOwnedGearOfType(const DBUserProperty& data,
                                          const RecordList<DBEquipment>& typeRows);

    // ---- per-item gear ----
    // rarity x 10 + 10 (Common 10 .. Exotic 70).
    static int32_t GetEquipmentMaxLevel(const EquipmentModel& model);
    static int32_t GetEquipmentMaxLevel(ItemRarity rarity);
    // `equipmentUpgrade` is the price row of the model's level; the levels counted for maxlevelup are
    // priced by DBHelper::GetEquipmentUpgradeByLevel, as the upgrade rules charge them. Without game data
    // the player holds nothing.
    static UpgradeEquipmentRequire GetUpgradeValue(const DBGameData* gameData, const EquipmentModel& model,
                                                   const DBEquipmentUpgrade& equipmentUpgrade);
    // What the upgrades from level 1 to the model's level charged: the price rows of levels 1 .. level - 1.
    // Levels without a row add nothing (partial sums) and log an error line.
    static LevelDownEquipmentRequire GetLevelDownValue(const EquipmentModel& model);
    // Items per key "<name code>_<rarity name>" in lower case; all the player's items, or the given list.
    static OrderedMap<std::string, int32_t> GetEquipmentCount();
    static OrderedMap<std::string, int32_t> GetEquipmentCount(
        const std::vector<std::shared_ptr<EquipmentModel>>& listEquipmentModel);
    // checkCanEquip with the slot of the item's type; false for a type without a slot.
    static bool CanEquipEquipment(const std::shared_ptr<EquipmentModel>& equipmentModel);
    // False for no model. True when the slot is empty or its uid names no item of the player; false when
    // the equipped item is of another type, is the model itself, or is a different item of the same type.
    static bool checkCanEquip(const std::shared_ptr<EquipmentModel>& equipmentModel, EquipmentSlot slot,
                              const std::shared_ptr<DBPlayerEquipment>& playerEquipment);
    // No gear item is marked new.
    static bool CanShowAllNew();
    static bool CanShowNew(const std::shared_ptr<EquipmentModel>& equipmentModel);
    // The outfit button of the equipment scene always shows.
    static bool CanShowOutFit();

    // ---- lookups ----
    // A gear row drawn uniformly from all rows (gameplay random stream); `special` is not read. Null when
    // the table is empty.
    static std::shared_ptr<DBEquipment> GetRandomEquipment(int32_t special);
    // The gear row whose name code is exactly `name_code`; null when the text names no gear.
    static std::shared_ptr<DBEquipment> IsEquipment(const std::optional<std::string>& name_code);
};
