// The gear rules of the loadout dots and the cost rules of per-item gear.
#include "game/gear/EquipmentUtils.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/MyUtilsGear.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentTables.h"
#include "game/server/ErrorCode.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace {

// The result is a borrowed pointer into gameData. Callers keep their shared pointer in a local for
// as long as they use it.
DBUserProperty* progress(const std::shared_ptr<DBGameData>& gameData) {
    return gameData && gameData->data ? gameData->data.get() : nullptr;
}

std::string typeName(EquipmentType type) {
    return std::string(EnumToString(type));
}

int32_t toInt(int64_t value) {
    // Sums are made in 64 bits and narrowed here: -5 becomes 0 and 3000000000 becomes 2147483647
    // instead of wrapping to a negative amount.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The row's position in `rows` (type text and name code compared exactly), -1 when it has none.
int32_t gearRowIndex(const RecordList<DBEquipment>& rows, EquipmentType type, const std::string& namecode) {
    const std::string type_text = typeName(type);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Both optional fields are tested before they are dereferenced, so a row lacking its type
        // or its name code is never a match.
        if (row && row->type && row->name_code && *row->type == type_text && *row->name_code == namecode)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool isLastRow(int32_t index, size_t count) {
    // The count is cast before 1 is taken off, so an empty list gives -1 and not a huge unsigned
    // number. With 3 rows, index 2 is the last; an index of -1 is not, so callers must deal with
    // "not found" themselves.
    return index >= static_cast<int32_t>(count) - 1;
}

}  // namespace

// ---- red dots of gear ----

EquipmentUtils::OwnedLevels EquipmentUtils::GetOwnedGearOfType(const DBUserProperty& data,
                                                               const RecordList<DBEquipment>& typeRows) {
    OwnedLevels owned;
    if (!data.list_owned_equipment) return owned;
    // Walking the rows and not the owned map gives the result its row order and leaves out owned
    // codes of other types.
    for (const auto& row : typeRows) {
        if (!row || !row->name_code) continue;
        if (const int32_t* level = data.list_owned_equipment->get(*row->name_code))
            owned.set(*row->name_code, *level);
    }
    return owned;
}

bool EquipmentUtils::ShouldShowNotiGear() {
    // Armor is examined only when weapon has nothing to show.
    return ShouldShowNotiGear(EquipmentType::weapon) || ShouldShowNotiGear(EquipmentType::armor);
}

bool EquipmentUtils::ShouldShowNotiGear(EquipmentType gear_type) {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_equipment) return false;
    const RecordList<DBEquipment> rows = DBHelper::GetEquipmentByType(typeName(gear_type));
    if (rows.empty()) return false;
    // The three checks below share this one owned map and row list, and the first that passes ends
    // the evaluation.
    const OwnedLevels owned = GetOwnedGearOfType(*data, rows);
    return CanUpgradeEquipment(gameData, owned, rows, gear_type) ||
           CanEquipBetterGear(gameData, owned, rows, gear_type) ||
           CanFuseEquipment(gameData, owned, rows, gear_type);
}

bool EquipmentUtils::CanUpgradeEquipment(EquipmentType gear_type) {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_equipment) return false;
    const RecordList<DBEquipment> rows = DBHelper::GetEquipmentByType(typeName(gear_type));
    return CanUpgradeEquipment(gameData, GetOwnedGearOfType(*data, rows), rows, gear_type);
}

bool EquipmentUtils::CanUpgradeEquipment(const std::shared_ptr<DBGameData>& gameData,
                                         const OwnedLevels& list_owned_gear,
                                         const RecordList<DBEquipment>& listDBEquipment,
                                         EquipmentType /*gear_type*/) {
    if (!gameData) return false;
    for (const auto& [namecode, level] : list_owned_gear) {
        // The level in the entry is not used. The model is fetched from the game data by name
        // code, and its own CanUpgrade decides.
        const auto model =
            DBHelper::GetEquipmentModelByNamecodeForCheckFuseUpgrade(namecode, gameData, listDBEquipment);
        if (model && model->CanUpgrade()) return true;
    }
    return false;
}

bool EquipmentUtils::CanFuseEquipment(EquipmentType gear_type) {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_equipment) return false;
    const RecordList<DBEquipment> rows = DBHelper::GetEquipmentByType(typeName(gear_type));
    // The type-only form counts a gear without its row as position -1: it passes the successor test.
    for (const auto& [namecode, level] : GetOwnedGearOfType(*data, rows)) {
        const auto model = DBHelper::GetEquipmentModelByNamecodeForCheckFuseUpgrade(namecode, gameData, rows);
        if (!model || !model->m_Unlocked || !model->CanFuse()) continue;
        // The codes walked here were taken from these same rows, so a position of -1 can arise
        // only when a row's type text differs from the name of gear_type.
        if (!isLastRow(gearRowIndex(rows, gear_type, namecode), rows.size())) return true;
    }
    return false;
}

bool EquipmentUtils::CanFuseEquipment(const std::shared_ptr<DBGameData>& gameData,
                                      const OwnedLevels& list_owned_gear,
                                      const RecordList<DBEquipment>& listDBEquipment,
                                      EquipmentType gear_type) {
    if (!gameData) return false;
    for (const auto& [namecode, level] : list_owned_gear) {
        // The row first: an entry without one is skipped.
        const int32_t index = gearRowIndex(listDBEquipment, gear_type, namecode);
        // The negative test must come before the subscript below, where -1 cast to size_t would be
        // far out of range. With 4 rows, indexes 0 to 2 go on and index 3 is skipped, having no
        // successor to fuse into.
        if (index < 0 || isLastRow(index, listDBEquipment.size())) continue;
        const auto model = DBHelper::GetEquipmentModelByNamecodeForCheckFuseUpgrade(
            listDBEquipment[static_cast<size_t>(index)], gameData);
        if (model && model->m_Unlocked && model->CanFuse()) return true;
    }
    return false;
}

bool EquipmentUtils::CanEquipBetterGear(EquipmentType gear_type) {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_equipment) return false;
    const RecordList<DBEquipment> rows = DBHelper::GetEquipmentByType(typeName(gear_type));
    return CanEquipBetterGear(gameData, GetOwnedGearOfType(*data, rows), rows, gear_type);
}

bool EquipmentUtils::CanEquipBetterGear(const std::shared_ptr<DBGameData>& gameData,
                                        const OwnedLevels& list_owned_gear,
                                        const RecordList<DBEquipment>& listDBEquipment,
                                        EquipmentType gear_type) {
    const DBUserProperty* data = progress(gameData);
    // An empty owned list has to be ruled out before the test for a missing equipped entry, which
    // answers true on the understanding that there is something to equip.
    if (data == nullptr || list_owned_gear.empty()) return false;
    const std::string type_text = typeName(gear_type);
    const auto* equippedCode = data->equipped_equipemnt ? data->equipped_equipemnt->get(type_text) : nullptr;
    if (equippedCode == nullptr) return true;
    // A key that is present but holds no text differs from a missing key: it does not answer true
    // at once, but leads to a null equipped row and goes on to the comparison.
    const std::string equippedName = equippedCode->value_or("");
    const auto equippedRow =
        equippedName.empty() ? nullptr : DBHelper::GetDBEquipmentByNameCode(equippedName, listDBEquipment);
    const auto equipped = DBHelper::GetEquipmentModelByNamecode(gameData, equippedRow);
    // The stat that decides depends on the type: armor is compared by HP, every other type by ATK.
    const HeroMainStat stat = gear_type == EquipmentType::armor ? HeroMainStat::HP : HeroMainStat::ATK;
    for (const auto& [namecode, level] : list_owned_gear) {
        const auto row = DBHelper::GetDBEquipmentByNameCode(namecode, listDBEquipment);
        const auto candidate = DBHelper::GetEquipmentModelByNamecode(gameData, row);
        // Only a result above 0 counts, so a candidate that compares as equal raises no dot. The
        // comparison borrows the equipped model, which may be null, while the shared pointer above
        // keeps it alive through the loop.
        if (candidate && candidate->GetCompareEquippedStat(equipped.get(), stat) > 0) return true;
    }
    return false;
}

// ---- per-item gear ----

int32_t EquipmentUtils::GetEquipmentMaxLevel(const EquipmentModel& model) {
    return GetEquipmentMaxLevel(model.m_Rarity);
}

int32_t EquipmentUtils::GetEquipmentMaxLevel(ItemRarity rarity) {
    // The cap is computed from the enum's number: 0 gives 10, 3 gives 40, 6 gives 70. Reordering
    // ItemRarity would change the level limits.
    return static_cast<int32_t>(rarity) * 10 + 10;
}

UpgradeEquipmentRequire EquipmentUtils::GetUpgradeValue(const DBGameData* gameData,
                                                        const EquipmentModel& model,
                                                        const DBEquipmentUpgrade& equipmentUpgrade) {
    UpgradeEquipmentRequire require;
    const int32_t cap = GetEquipmentMaxLevel(model);
    const int32_t need = equipmentUpgrade.material;
    // Material is held per gear type, so the item's type text picks the stock that is compared and
    // reported.
    const int32_t have = gameData != nullptr ? MyUtils::GetMaterial(*gameData, model.GetTypeString()) : 0;
    const double gold = gameData != nullptr ? gameData->gold : 0.0;
    if (have >= need && model.m_Level < cap && gold >= equipmentUpgrade.price) {
        require.can_upgrade = true;
    } else if (model.m_Level < cap) {
        // Only a lack of gold sets a code here. An item at level 5 of 10 with enough gold but 2 of
        // 3 materials ends with can_upgrade false and error_code 0, and the caller learns the
        // cause from enough_material. When both are short, the gold code is given.
        if (gold < equipmentUpgrade.price) {
            require.error_code = ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD;
            require.gold_need = toInt(static_cast<int64_t>(equipmentUpgrade.price - gold));
        }
    } else {
        require.error_code = ErrorCode::EQUIPMENT_LEVEL_LIMIT;
    }

    // The sums are 64-bit so that adding many prices cannot overflow before toInt limits them.
    int64_t sumGold = 0;
    int64_t sumMaterial = 0;
    // The row of a level prices the step to the next one, so the walk stops before the cap. From
    // level 1 with prices 100, 200 and 300 and 350 gold, the totals 100 and 300 are covered but
    // 600 is not: maxlevelup is 2 and max_need_gold is 300, given enough material.
    for (int32_t level = model.m_Level; level < cap; ++level) {
        const DBEquipmentUpgrade price = DBHelper::GetEquipmentUpgradeByLevel(level);
        // Both tests come before either sum grows, so the totals hold only levels that can be paid
        // in full. The first level that fails ends the walk, as later ones cannot be reached
        // without it.
        if (gold < static_cast<double>(sumGold + price.price)) break;
        if (have < sumMaterial + price.material) break;
        sumGold += price.price;
        sumMaterial += price.material;
        ++require.maxlevelup;
    }
    // These fields are filled at the cap as well, so the material display does not depend on which
    // branch was taken above.
    require.enough_material = have >= need;
    require.need_material = need;
    require.current_material = have;
    require.max_need_gold = toInt(sumGold);
    require.max_need_material = toInt(sumMaterial);
    return require;
}

LevelDownEquipmentRequire EquipmentUtils::GetLevelDownValue(const EquipmentModel& model) {
    LevelDownEquipmentRequire require;
    require.can_downgrade = model.m_Level > 1;
    // Level 2 is the lowest with anything to refund. At level 1 or below the early return leaves
    // both totals at 0.
    if (model.m_Level < 2) {
        require.error_code = ErrorCode::EQUIPMENT_LEVEL_LOWEST;
        return require;
    }
    // The upgrades from level 1 to this level paid the rows of levels 1 .. level - 1, no more, so an upgrade
    // followed by a level-down never leaves the player richer. Levels the table has no row for add nothing.
    const RecordList<DBEquipmentUpgrade> rows = DBHelper::GetListEquipmentUpgrades();
    int64_t gold = 0;
    int64_t material = 0;
    int32_t missing = 0;
    // The bound leaves out the current level, whose price has not been paid yet. An item at level
    // 4 adds rows 1, 2 and 3, so prices of 100, 200 and 300 refund 600.
    for (int32_t level = 1; level < model.m_Level; ++level) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [level](const auto& r) { return r && r->level == level; });
        if (row == rows.end()) {
            ++missing;
            continue;
        }
        gold += (*row)->price;
        material += (*row)->material;
    }
    // Gaps are counted in the loop and reported once, so a table with many missing rows gives one
    // error line per call.
    if (missing > 0)
        SimpleLog::LogError("GetLevelDownValue: the price table has no row for", missing,
                            "of the levels 1 to", model.m_Level - 1, "; the refund keeps the partial sums");
    require.total_gold = toInt(gold);
    require.total_material = toInt(material);
    return require;
}

OrderedMap<std::string, int32_t> EquipmentUtils::GetEquipmentCount() {
    return GetEquipmentCount(DBHelper::GetListPlayerEquipmentItems());
}

OrderedMap<std::string, int32_t> EquipmentUtils::GetEquipmentCount(
    const std::vector<std::shared_ptr<EquipmentModel>>& listEquipmentModel) {
    OrderedMap<std::string, int32_t> counts;
    for (const auto& model : listEquipmentModel) {
        if (!model) continue;
        // The rarity is part of the key, so the same name code in two rarities is counted apart.
        // Because of the lower-casing below, codes that differ only in letter case share one
        // count.
        std::string key = model->m_NameCode + "_" + std::string(EnumToString(model->m_Rarity));
        // The characters go through unsigned char because std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold for non-ASCII bytes.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        int32_t& count = counts[key];
        // The logged number is the count before this item is added.
        SimpleLog::Log("count ", key, count);
        ++count;
    }
    return counts;
}

bool EquipmentUtils::CanEquipEquipment(const std::shared_ptr<EquipmentModel>& equipmentModel) {
    if (!equipmentModel) return false;
    // The slot has no initial value: each case must set it, and the default leaves before it is
    // read. A new gear type that can be worn needs its own case here, or it will answer false.
    EquipmentSlot slot;
    switch (equipmentModel->m_Type) {
        case EquipmentType::weapon:
            slot = EquipmentSlot::weapon;
            break;
        case EquipmentType::helmet:
            slot = EquipmentSlot::helmet;
            break;
        case EquipmentType::gloves:
            slot = EquipmentSlot::gloves;
            break;
        case EquipmentType::armor:
            slot = EquipmentSlot::armor;
            break;
        case EquipmentType::belt:
            slot = EquipmentSlot::belt;
            break;
        case EquipmentType::boots:
            slot = EquipmentSlot::boots;
            break;
        default:
            return false;
    }
    return checkCanEquip(equipmentModel, slot, DBHelper::GetPlayerEquipment());
}

bool EquipmentUtils::checkCanEquip(const std::shared_ptr<EquipmentModel>& equipmentModel, EquipmentSlot slot,
                                   const std::shared_ptr<DBPlayerEquipment>& playerEquipment) {
    if (!equipmentModel) return false;
    // Without a player equipment record the uid stays empty, so the slot counts as free and the
    // answer is true.
    const std::optional<std::string> uid =
        playerEquipment ? playerEquipment->GetItem(slot) : std::optional<std::string>();
    if (!uid || uid->empty()) return true;
    // The slot holds only a uid, so the item has to be looked up before its type and identity can
    // be compared.
    const auto equipped = DBHelper::GetPlayerEquipmentItemByUid(*uid);
    if (!equipped) return true;
    if (equipped->m_Type != equipmentModel->m_Type) return false;
    if (equipped->m_Uid == equipmentModel->m_Uid) return false;
    // A different item of the same type: whether a stronger one should answer true is not settled, so the
    // per-item dot shows for empty slots only.
    return false;
}

bool EquipmentUtils::CanShowAllNew() {
    return false;
}

bool EquipmentUtils::CanShowNew(const std::shared_ptr<EquipmentModel>& /*equipmentModel*/) {
    // The argument is ignored, so a null model is answered like any other.
    return false;
}

bool EquipmentUtils::CanShowOutFit() {
    return true;
}
