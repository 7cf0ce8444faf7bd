// The player's gloves rows through the record cache.
#include "game/database/DBHelperPlayerGloves.h"

#include "game/database/DBHelper.h"

namespace DBHelper {

RecordList<DBPlayerGloves> GetListDBPlayerGloves() {
    return GetList<DBPlayerGloves>();
}

std::shared_ptr<DBPlayerGloves> GetDBPlayerGlovesByUid(const std::string& uid) {
    for (const auto& gloves : GetList<DBPlayerGloves>())
        if (gloves->uid == uid) return gloves;
    return nullptr;
}

}  // namespace DBHelper
