// Pet accessors over the pet table and the player's progress record, and the local one-level enhance.
#include "game/loadout/PetHelper.h"

#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/ShardLevels.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/resources/FallbackConfigs.h"
#include "game/server/GameConfigManager.h"

namespace {

// The progress record of the cached game data with `map` present (created and saved when missing).
template <class Map>
DBUserProperty* withMap(std::shared_ptr<DBGameData>& gameData, Map DBUserProperty::*map) {
    // The game data goes back through the reference so that the caller's shared_ptr keeps the
    // record alive while it uses the raw pointer returned.
    gameData = DBHelper::GetGameData();
    return DBHelper::EnsureProgressMap(gameData, map);
}

std::shared_ptr<PetModel> storedModel(const std::string& namecode) {
    const auto stored = PetConfig::Load(namecode);
    // A fresh copy, so a caller changing the model leaves the loaded asset as it was.
    return stored && stored->petData ? std::make_shared<PetModel>(*stored->petData) : nullptr;
}

}  // namespace

namespace DBHelper {

std::shared_ptr<DBPet> GetDBPetByNamecode(const std::string& namecode, const RecordList<DBPet>& listDBPet) {
    for (const auto& row : listDBPet)
        if (row && row->namecode && *row->namecode == namecode) return row;
    return nullptr;
}

int32_t GetPetMaxLevelConfig() {
    return GameConfigManager::GetPetMaxLevel();
}

int32_t GetPetShard(const std::string& namecode) {
    std::shared_ptr<DBGameData> gameData;
    DBUserProperty* data = withMap(gameData, &DBUserProperty::shard_pet);
    return data != nullptr ? data->GetPetShard(namecode) : 0;
}

bool IsPetUnlock(const std::string& namecode) {
    std::shared_ptr<DBGameData> gameData;
    DBUserProperty* data = withMap(gameData, &DBUserProperty::list_owned_pet);
    // Ownership is the presence of the key; the level stored under it plays no part.
    return data != nullptr && data->list_owned_pet->contains(namecode);
}

bool IsPetEquiped(const std::string& namecode) {
    std::shared_ptr<DBGameData> gameData;
    DBUserProperty* data = withMap(gameData, &DBUserProperty::equiped_pet);
    if (data == nullptr) return false;
    for (const auto& [slot, held] : *data->equiped_pet)
        if (held == namecode) return true;
    return false;
}

std::shared_ptr<PetModel> GetPetModelByNamecodeForCheckFuse(const std::string& namecode,
                                                            const RecordList<DBPet>& listDBPet) {
    const auto row = GetDBPetByNamecode(namecode, listDBPet);
    // The asset copy comes back as stored, without the player's level, shards or ownership laid
    // over it.
    if (!row) return storedModel(namecode);
    auto model = std::make_shared<PetModel>();
    model->m_NameCode = EnumFromName<PetNameCode>(namecode).value_or(PetNameCode::None);
    model->m_Rarity = static_cast<ItemRarity>(row->rarity);
    // Read before the shard need, which depends on it. This read may also lower a stored level
    // above the configured maximum.
    model->m_Level = GetPetLevel(namecode);
    model->m_Unlocked = IsPetUnlock(namecode);
    model->m_Shard = GetPetShard(namecode);
    model->m_RequireShard = GetPetShardRequire(namecode, model->m_Level);
    return model;
}

bool CanEnhanceAllPet() {
    const auto gameData = GetGameData();
    // Reads the shard map directly, so a missing one answers false here instead of being created
    // as GetPetShard would do.
    if (!gameData || !gameData->data || !gameData->data->shard_pet) return false;
    const RecordList<DBPet> rows = GetListDBPet();
    // The levels read below may lower a stored level in the record: walk a copy of the shard map.
    const auto shards = *gameData->data->shard_pet;
    for (const auto& [namecode, shard] : shards) {
        const int32_t need = GetPetShardRequire(namecode, GetPetLevel(namecode));
        // A positive need means the pet is below the maximum: it counts only if its shards cover
        // that need, and is never weighed for fusing.
        if (need > 0) {
            if (shard >= need) return true;
            continue;
        }
        const auto row = GetDBPetByNamecode(namecode, rows);
        // The row was taken from this same list, so comparing pointers is enough to tell whether
        // it is the last. At a maximum of 100, a level 100 pet with 5 shards counts unless its row
        // closes the table.
        const bool last = row && !rows.empty() && rows.back() == row;
        if (shard >= 5 && !last) return true;
    }
    return false;
}

}  // namespace DBHelper

namespace PetUtils {

void EnhancePet(const std::string& namecode) {
    // Goes through the clamped read, so the step starts from a level already held to the
    // configured maximum.
    const int32_t level = DBHelper::GetPetLevel(namecode);
    if (level > 99) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    int32_t shard = data.GetPetShard(namecode);
    const int32_t need = DBHelper::GetPetShardRequire(namecode, level);
    int32_t next = level;
    // At level 7 with 12 shards and a need of 5, the pet ends at level 8 with 7 shards. With only
    // 4 shards, level and shards are written back unchanged and the record is still saved.
    if (shard >= need) {
        next = level + 1;
        shard -= need;
    }
    data.SetPetLevel(namecode, next);
    data.SetPetShard(namecode, shard);
    DBHelper::SaveGameData(gameData, false);
}

void FusePet(const std::string&) {}

}  // namespace PetUtils
