// Gloves lookups of the facade.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/TableMapper.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/GlovesModel.h"

namespace DBHelper {

// The gloves kinds. Lookups compare exactly and answer the first match in list order.
RecordList<DBGloves> GetListDBGloves();
// The kind of that name code, or null.
std::shared_ptr<DBGloves> GetDBGlovesByNamecode(const std::string& namecode);
std::shared_ptr<DBGloves> GetDBGlovesByNamecode(const std::string& namecode,
                                                const RecordList<DBGloves>& list);
// The kinds of a rarity, in list order.
RecordList<DBGloves> GetListDBGlovesByRarity(int32_t rarity);
// The cost row of an enhance level, or null.
std::shared_ptr<DBGlovesUpgrade> GetDBGlovesUpgradeByLevel(int32_t enhance_level);

// Gloves material to enhance a pair from `enhance_level` / returned when it is dismantled at that enhance
// level: the entry of the rarity in that level's cost row (the last entry for a rarity past the end), 1
// when the row has no list, and 1 (logged) when the level has no row.
int32_t GetGlovesUpgradeCost(int32_t enhance_level, int32_t rarity);
int32_t GetGlovesDismantleCost(int32_t enhance_level, int32_t rarity);

// Removes the rows of those uids from the file and then the record cache; uids without a row are skipped.
// `alsoStore` runs inside the same transaction (writes through DBService and TaskCreator only). Throws
// when the transaction fails: then neither the file nor the cache has changed.
void DeletePlayerGlovesId(const std::string& uid, const std::function<void()>& alsoStore = {});
void DeletePlayerGlovesIds(const std::vector<std::string>& uids, const std::function<void()>& alsoStore = {});

// A new model of the row (GlovesModel::SetGlove): with the kind of its name code, or with the given kind.
std::shared_ptr<GlovesModel> GetGlovesModelFromPlayerGloves(const DBPlayerGloves& gloves);
std::shared_ptr<GlovesModel> GetGlovesModelFromPlayerGloves(const DBPlayerGloves& gloves,
                                                            const DBGloves* definition);

}  // namespace DBHelper
