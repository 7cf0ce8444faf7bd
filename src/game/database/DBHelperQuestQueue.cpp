// The quest-line rows through the record cache.
#include "game/database/DBHelperQuestQueue.h"

#include "game/database/DBHelper.h"

namespace DBHelper {

std::shared_ptr<DBQuestQueue> GetDBQuestQueueByIndex(int32_t index) {
    for (const auto& row : GetList<DBQuestQueue>())
        if (row->index == index) return row;
    return nullptr;
}

}  // namespace DBHelper
