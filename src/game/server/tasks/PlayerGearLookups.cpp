// Gear lookups through the record cache.
#include "game/server/tasks/PlayerGearLookups.h"

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"

namespace DBHelper {

// The gear lookups read records through the typed cache helpers and return shared pointers. Only
// the equipped set has a fallback; the other single lookups answer null, which the caller must
// check.
std::shared_ptr<DBPlayerEquipmentItem> GetDBPlayerEquipmentFromDB(const std::string& uid) {
    return GetItemById<DBPlayerEquipmentItem>(uid);
}

std::shared_ptr<DBPlayerEquipment> GetPlayerEquipment() {
    const std::string playerId = GetPlayerId();
    if (auto equipment = GetItemById<DBPlayerEquipment>(playerId)) return equipment;
    auto blank = std::make_shared<DBPlayerEquipment>();
    // The blank set is not stored, so until a real one exists each call makes another uid.
    blank->uid = Guid::NewGuidText();
    blank->playerUid = playerId;
    for (OptionalText* slot :
         {&blank->weapon, &blank->helmet, &blank->gloves, &blank->armor, &blank->belt, &blank->boots})
        *slot = std::string();
    return blank;
}

RecordList<DBPlayerUpgrade> GetListPlayerUpgrades() {
    return GetList<DBPlayerUpgrade>();
}

std::shared_ptr<DBPlayerUpgrade> GetPlayerUpgrade(const std::string& upgrade_name) {
    // A linear scan that skips null entries; with duplicate names the earliest stored one wins.
    for (const auto& upgrade : GetListPlayerUpgrades())
        if (upgrade && upgrade->upgrade_name == upgrade_name) return upgrade;
    return nullptr;
}

}  // namespace DBHelper
