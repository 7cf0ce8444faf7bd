// Gloves costs and views.
#include "game/gear/GlovesHelper.h"

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/GlovesUtils.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/server/tasks/UploadCalls.h"

namespace {

// Answers lookups of gloves kinds, costs and models, and deletes player rows. Both cost getters
// read the upgrade row of the enhance level and share one fallback for a missing row. Deleting
// runs from uids to rows, then through one transaction, and ends in the record cache. The two
// objects here install the gloves answers for the feature unlock and upload slots during static
// initialisation.
const UpCallInstall ownsGloves(FeatureUnlockCalls::PlayerOwnsGloves,
                               [] { return !DBHelper::GetListDBPlayerGloves().empty(); });
const UpCallInstall glovesForUpload(UploadCalls::PlayerGlovesByUid, &DBHelper::GetDBPlayerGlovesByUid);

// The fallback is 1 rather than 0, so a missing row does not make enhancing free.
int32_t missingRowCost(const char* what, int32_t enhance_level) {
    engine::log::warn("No gloves upgrade row for enhance level {}: the {} cost is 1", enhance_level, what);
    return 1;
}

}  // namespace

namespace DBHelper {

RecordList<DBGloves> GetListDBGloves() {
    return GetList<DBGloves>();
}

std::shared_ptr<DBGloves> GetDBGlovesByNamecode(const std::string& namecode) {
    // The list is fetched on every call; a caller with many name codes can fetch it once and use
    // the other overload.
    return GetDBGlovesByNamecode(namecode, GetListDBGloves());
}

std::shared_ptr<DBGloves> GetDBGlovesByNamecode(const std::string& namecode,
                                                const RecordList<DBGloves>& list) {
    // Null entries are skipped, so the list may have gaps.
    for (const auto& kind : list)
        if (kind && kind->namecode == namecode) return kind;
    return nullptr;
}

RecordList<DBGloves> GetListDBGlovesByRarity(int32_t rarity) {
    return GetListGlovesByRarity(rarity);
}

std::shared_ptr<DBGlovesUpgrade> GetDBGlovesUpgradeByLevel(int32_t enhance_level) {
    return GetGlovesUpgrade(enhance_level);
}

int32_t GetGlovesUpgradeCost(int32_t enhance_level, int32_t rarity) {
    const auto row = GetGlovesUpgrade(enhance_level);
    if (!row) return missingRowCost("enhance", enhance_level);
    return DBGlovesUpgrade::CostOf(row->enhance_cost, rarity);
}

int32_t GetGlovesDismantleCost(int32_t enhance_level, int32_t rarity) {
    const auto row = GetGlovesUpgrade(enhance_level);
    if (!row) return missingRowCost("dismantle", enhance_level);
    return DBGlovesUpgrade::CostOf(row->dismantle_cost, rarity);
}

void DeletePlayerGlovesId(const std::string& uid, const std::function<void()>& alsoStore) {
    DeletePlayerGlovesIds(std::vector<std::string>{uid}, alsoStore);
}

void DeletePlayerGlovesIds(const std::vector<std::string>& uids, const std::function<void()>& alsoStore) {
    RecordList<DBPlayerGloves> rows;
    for (const std::string& uid : uids)
        if (auto row = GetDBPlayerGlovesByUid(uid)) rows.push_back(row);
    DBService& db = DBService::getInstance();
    // The deletes and the caller's own writes share one transaction, so they take effect together
    // or not at all.
    db.RunInTransaction([&] {
        for (const auto& row : rows)
            db.DeleteItem(row);
        if (alsoStore) alsoStore();
    });
    // The cache comes last: when the transaction throws, control never gets here and the cache
    // still matches the file. The keys come from the rows found, so uids without a row are left
    // out.
    std::vector<std::string> keys;
    for (const auto& row : rows)
        keys.push_back(row->getId());
    memoryCache.DeleteIds<DBPlayerGloves>(keys);
}

std::shared_ptr<GlovesModel> GetGlovesModelFromPlayerGloves(const DBPlayerGloves& gloves) {
    auto model = std::make_shared<GlovesModel>();
    model->SetGlove(gloves);
    return model;
}

// Looks up no kind itself, so a null definition gives a pair that boosts no skill even if its name
// code has a kind.
std::shared_ptr<GlovesModel> GetGlovesModelFromPlayerGloves(const DBPlayerGloves& gloves,
                                                            const DBGloves* definition) {
    auto model = std::make_shared<GlovesModel>();
    model->SetGlove(gloves, definition);
    return model;
}

}  // namespace DBHelper
