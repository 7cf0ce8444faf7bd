// The pet accessors beyond the model itself (rows by rarity are in DBHelperRolls.h): rows by name code, the
// player's shards, ownership and slots, the light model of the red-dot sweeps and whether an enhance-all has
// anything to do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/TableMapper.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/loadout/PetModel.h"

namespace DBHelper {

// The first row of `listDBPet` whose name code equals `namecode` exactly, or null.
std::shared_ptr<DBPet> GetDBPetByNamecode(const std::string& namecode, const RecordList<DBPet>& listDBPet);
// The configured maximum pet level ("pet_max_level", 100 when unset).
int32_t GetPetMaxLevelConfig();
// Shards held, 0 when absent. This and the three below create their missing map empty and save the game
// data before answering; without game data they answer 0 / false.
int32_t GetPetShard(const std::string& namecode);
bool IsPetUnlock(const std::string& namecode);
bool IsPetEquiped(const std::string& namecode);
// The model for readiness sweeps: name code, rarity, level, ownership, shards and the next level's need,
// with the row looked up in `listDBPet` (fetched once per sweep by the caller). No formula is evaluated.
// Without a row: a copy of the "Config/Pet/" asset, or null.
std::shared_ptr<PetModel> GetPetModelByNamecodeForCheckFuse(const std::string& namecode,
                                                            const RecordList<DBPet>& listDBPet);
// Whether the enhance-all of pets would enhance or fuse anything: some pet with shards covering its next
// level, or at the maximum with 5 shards and a pet after it in the table.
bool CanEnhanceAllPet();

}  // namespace DBHelper

namespace PetUtils {

// One local level up when the shards pay for it (nothing above level 99), saved; no upload, no reply.
void EnhancePet(const std::string& namecode);
// Fusing is the rules layer's: this local form changes nothing.
void FusePet(const std::string& namecode);

}  // namespace PetUtils
