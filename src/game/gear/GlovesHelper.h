// Gloves lookups of the facade.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/GlovesModel.h"

namespace DBHelper {

// Gloves material to enhance a pair from `enhance_level` / returned when it is dismantled at that enhance
// level: the entry of the rarity in that level's cost row (the last entry for a rarity past the end), 1
// when the level has no row or the row no list.
int32_t GetGlovesUpgradeCost(int32_t enhance_level, int32_t rarity);
int32_t GetGlovesDismantleCost(int32_t enhance_level, int32_t rarity);

// Removes the rows of those uids from the file and then the record cache; uids without a row are skipped.
// `alsoStore` runs inside the same transaction (writes through DBService and TaskCreator only). Throws
// when the transaction fails: then neither the file nor the cache has changed.
void DeletePlayerGlovesId(const std::string& uid, const std::function<void()>& alsoStore = {});
void DeletePlayerGlovesIds(const std::vector<std::string>& uids, const std::function<void()>& alsoStore = {});

// The view of a row: its fields, whether it is the equipped pair, its attack and health at item level plus
// enhance level, and the skill boost of its gloves kind (none when the kind has no row).
std::shared_ptr<GlovesModel> GetGlovesModelFromPlayerGloves(const DBPlayerGloves& gloves);

}  // namespace DBHelper
