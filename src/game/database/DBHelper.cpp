// The non-generic operations of the record facade.
#include "game/database/DBHelper.h"

#include "engine/core/ResetRegistry.h"
#include "game/database/GameDataStore.h"

namespace DBHelper {
namespace {
const engine::ResetEntry cacheReset("record cache", engine::ResetStage::Caches, [] {
    ClearCache();
    memoryCache = MemoryCache();
});
}  // namespace

// The hero records kept beside the record cache (defined with the hero families).
void ClearHeroCaches();

void ClearCache() {
    memoryCache.ClearCache();
    ClearHeroCaches();
}

// A stored progress row that cannot be read is never deleted: the clear fails instead. The cached game-data
// and player rows go too, so a later save cannot write the old progress back.
void ClearAllPlayerData() {
    EnsureStoredGameDataReadable();
    ClearCache();
    memoryCache = MemoryCache();
    ForgetCachedPlayerRows();
    DBService::getInstance().ClearAllPlayerData();
}

}  // namespace DBHelper
