// Gear models built from the cached gear rows and the progress record, and the per-item gear rows.
#include "game/gear/EquipmentLookups.h"

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentTables.h"
#include "game/resources/FallbackConfigs.h"
#include "game/server/GameConfigManager.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace DBHelper {

namespace {

// A gear row's type is its exact member name; anything else reads as a weapon.
EquipmentType rowType(const DBEquipment& row) {
    if (!row.type) return EquipmentType::weapon;
    return EnumFromName<EquipmentType>(*row.type).value_or(EquipmentType::weapon);
}

// An item's type is its gear row's, matched ignoring case; an item without a gear row reads as a weapon.
EquipmentType itemType(const DBPlayerEquipmentItem& item) {
    // An item without a name code skips the lookup and takes the same path as one whose code
    // matches no row: a warning, then weapon.
    const auto row = item.e_name_code ? GetDBEquipmentByNameCode(item.e_name_code) : nullptr;
    if (!row) {
        engine::log::warn("Gear item {} names no gear row '{}': read as a weapon", item.uid.value_or(""),
                          item.e_name_code.value_or(""));
        return EquipmentType::weapon;
    }
    // The name table is searched in order and the first match wins, so a row type written "ARMOR"
    // still gives armor. A missing or unknown type falls through to weapon without a warning,
    // because the row itself was found.
    if (row->type)
        for (const auto& entry : EnumNames<EquipmentType>::entries)
            if (enumnames::equalsIgnoringAsciiCase(entry.name, *row->type)) return entry.value;
    return EquipmentType::weapon;
}

// Steps shared by the full and the light model: identity, level (clamped and written back) and shards.
std::shared_ptr<EquipmentModel> baseModel(const std::shared_ptr<DBGameData>& gameData,
                                          const DBEquipment& row) {
    auto model = std::make_shared<EquipmentModel>();
    model->m_NameCode = row.name_code.value_or("");
    model->m_Type = rowType(row);
    model->m_Rarity = static_cast<ItemRarity>(row.rarity);
    model->m_Rank = row.rank;
    // This call can change the progress record as well as read it, since a level outside the
    // limits is clamped and written back. Building even a light model for a check can therefore
    // alter the player's data.
    model->m_Level = GetEquipmentLevel(gameData, model->m_NameCode);
    model->m_Unlocked = IsEquipmentUnlock(gameData, model->m_NameCode);
    model->m_Shard = GetEquipmentShard(gameData, model->m_NameCode);
    // The required shards depend on the level just stored in the model, so this must stay after
    // the level is read; earlier it would see the default level 0.
    model->m_RequireShard = GetEquipmentShardRequire(model->m_NameCode, model->m_Level);
    return model;
}

// A copy of the prepared model of a name code without a gear row, so no caller changes the shared one.
std::shared_ptr<EquipmentModel> preparedModel(const std::string& namecode) {
    const auto config = EquipmentConfig::Load(namecode);
    // A config may exist without a model in it; both cases give null, which callers must expect
    // for an unknown name code.
    if (!config || !config->equipmentModel) return nullptr;
    return config->equipmentModel->Clone();
}

// Removes the rows from the database only. The record cache is left to the caller, because this
// also runs on a worker thread, where the cache must not be touched.
void deleteRows(const std::vector<std::string>& uids) {
    DBService& db = DBService::getInstance();
    db.RunInTransaction([&] {
        for (const std::string& uid : uids) {
            // The key record carries nothing but the uid, so the caller needs no loaded item to
            // delete one.
            auto key = std::make_shared<DBPlayerEquipmentItem>();
            key->uid = uid;
            db.DeleteItem(key);
        }
    });
}

}  // namespace

RecordList<DBEquipment> GetListEquipment() {
    return GetList<DBEquipment>();
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::string& namecode) {
    return GetEquipmentModelByNamecode(namecode, GetList<DBEquipment>());
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::string& namecode,
                                                            const RecordList<DBEquipment>& rows) {
    // The gear table comes first, and the prepared model is used only when the table has no such
    // row. A row therefore hides a prepared model with the same name code.
    if (auto row = GetDBEquipmentByNameCode(namecode, rows)) return GetEquipmentModelByNamecode(row);
    return preparedModel(namecode);
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::shared_ptr<DBEquipment>& row) {
    return GetEquipmentModelByNamecode(GetGameData(), row);
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::shared_ptr<DBGameData>& gameData,
                                                            const std::shared_ptr<DBEquipment>& row) {
    if (!row) return nullptr;
    auto model = baseModel(gameData, *row);
    // The equipped formula is chosen by rank: a row of rank 3 reads the setting
    // "gear_equipped_effect_3". The owned formula below is one setting shared by all gear.
    model->equipped_effect_formula =
        MyUtils::GetCachedStringConfig("gear_equipped_effect_" + std::to_string(row->rank));
    model->owned_effect_formula = GameConfigManager::GetGearOwnedEffect();
    model->m_Equiped = IsEquipmentEquiped(gameData, model->m_NameCode);
    // CalcStat reads the type, level, rarity and both formulas, so it must come last. Called
    // before the formulas are set, it would give effects of 0 for a weapon or armor.
    model->CalcStat();
    return model;
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(const std::string& namecode) {
    return GetEquipmentModelByNamecodeForCheckFuseUpgrade(namecode, GetGameData(), GetList<DBEquipment>());
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::string& namecode, const RecordList<DBEquipment>& rows) {
    return GetEquipmentModelByNamecodeForCheckFuseUpgrade(namecode, GetGameData(), rows);
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::string& namecode, const std::shared_ptr<DBGameData>& gameData,
    const RecordList<DBEquipment>& rows) {
    if (auto row = GetDBEquipmentByNameCode(namecode, rows))
        return GetEquipmentModelByNamecodeForCheckFuseUpgrade(row, gameData);
    // This is the same prepared copy the full lookup returns, so it may carry formulas and effects
    // that a light model built from a row does not have.
    return preparedModel(namecode);
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::shared_ptr<DBEquipment>& row) {
    return GetEquipmentModelByNamecodeForCheckFuseUpgrade(row, GetGameData());
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::shared_ptr<DBEquipment>& row, const std::shared_ptr<DBGameData>& gameData) {
    if (!row) return nullptr;
    // Stopping after the shared steps saves the formula lookups and their evaluation. The equipped
    // flag stays false here whatever the player wears, so it must not be read from a light model.
    return baseModel(gameData, *row);
}

std::vector<std::shared_ptr<EquipmentModel>> GetListPlayerEquipmentItems() {
    std::vector<std::shared_ptr<EquipmentModel>> models;
    // A null entry in the cached list gives no model and is skipped, so the result can be shorter
    // than the table and its positions need not match the table's.
    for (const auto& item : GetList<DBPlayerEquipmentItem>())
        if (auto model = GetPlayerEquipmentFromDB(item)) models.push_back(std::move(model));
    return models;
}

std::shared_ptr<EquipmentModel> GetPlayerEquipmentFromDB(const std::shared_ptr<DBPlayerEquipmentItem>& item) {
    if (!item) return nullptr;
    // Only what the item row and its gear row's type provide is filled in. Rank, shards, the
    // unlocked and equipped flags and the formulas keep their defaults, so CanFuse is false for
    // such a model at any level.
    auto model = std::make_shared<EquipmentModel>();
    model->m_Uid = item->uid;
    model->m_PlayerUid = item->playerUid;
    model->m_Level = item->level;
    model->m_NameCode = item->e_name_code.value_or("");
    model->m_Type = itemType(*item);
    // The row's rarity sets the level cap and what the item fuses with; a value out of range reads Common.
    if (item->rarity >= static_cast<int32_t>(ItemRarity::Common) &&
        item->rarity <= static_cast<int32_t>(ItemRarity::Exotic))
        model->m_Rarity = static_cast<ItemRarity>(item->rarity);
    return model;
}

std::shared_ptr<EquipmentModel> GetPlayerEquipmentItemByUid(const std::string& uid) {
    if (uid.empty()) return nullptr;
    return GetPlayerEquipmentFromDB(GetDBPlayerEquipmentFromDB(uid));
}

std::shared_ptr<DBPlayerEquipmentItem> GetPlayerEquipmentByNameCode(const std::string& namecode) {
    for (const auto& item : GetList<DBPlayerEquipmentItem>())
        if (item && item->e_name_code == namecode) return item;
    return nullptr;
}

std::shared_ptr<EquipmentModel> GetPlayerEquipmentByLevel(const EquipmentModel& model, int32_t level) {
    // A temporary item with just the two fields itemType reads: the code for the lookup and the
    // uid for its warning. The type is looked up afresh, not copied from `model`, so a code
    // without a gear row gives a weapon here too.
    DBPlayerEquipmentItem item;
    item.uid = model.m_Uid;
    item.e_name_code = model.m_NameCode;
    auto copy = std::make_shared<EquipmentModel>();
    copy->m_Uid = model.m_Uid;
    copy->m_PlayerUid = model.m_PlayerUid;
    copy->m_Rarity = model.m_Rarity;
    copy->m_NameCode = model.m_NameCode;
    copy->m_Level = level;
    copy->m_Type = itemType(item);
    return copy;
}

void DeletePlayerEquipmentId(const std::string& uid) {
    DeletePlayerEquipmentIds({uid});
}

void DeletePlayerEquipmentIds(const std::vector<std::string>& uids) {
    // An empty list returns before a transaction is opened for nothing.
    if (uids.empty()) return;
    // The file goes first: if the write throws, the cache line is not reached, so the cache does
    // not lose an item that the file still holds.
    deleteRows(uids);
    memoryCache.DeleteIds<DBPlayerEquipmentItem>(uids);
}

// The list is taken by value because the coroutine needs it again after the wait, when a caller's
// temporary could already be gone.
engine::Task<void> DeletePlayerEquipmentIdsAsync(std::vector<std::string> uids) {
    if (uids.empty()) co_return;
    // The worker only writes the file, through the service's lock; the record cache is the main thread's.
    auto work = [uids] { deleteRows(uids); };
    co_await engine::runOnWorker(work);
    memoryCache.DeleteIds<DBPlayerEquipmentItem>(uids);
}

}  // namespace DBHelper
