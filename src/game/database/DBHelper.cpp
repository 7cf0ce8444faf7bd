// The non-generic operations of the record facade.
#include "game/database/DBHelper.h"

namespace DBHelper {

void ClearCache() {
    memoryCache.ClearCache();
}

void ClearAllPlayerData() {
    ClearCache();
    memoryCache = MemoryCache();
    DBService::getInstance().ClearAllPlayerData();
}

}  // namespace DBHelper
