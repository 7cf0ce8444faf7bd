// The hidden-treasure and tower table accessors.
#include "game/battle/modes/DBHelperTreasure.h"

#include "game/battle/modes/TreasureUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressionTables.h"

// Draws one treasure row with equal chance and opens it with the same random stream, so the row's
// index is drawn before OpenTreasure gets the stream. An empty table or a null row gives a default
// TreasureResult instead of a null pointer.
std::shared_ptr<TreasureResult> DBHelper::GetRandomTreasure(int32_t worldId, engine::Random& draws) {
    const RecordList<DBTreasure> rows = DBHelper::GetList<DBTreasure>();
    if (rows.empty()) return std::make_shared<TreasureResult>();
    const auto& row = rows[static_cast<size_t>(draws.Below(rows.size()))];
    if (!row) return std::make_shared<TreasureResult>();
    return TreasureUtils::OpenTreasure(*row, worldId, draws);
}

RecordList<DBTower> DBHelper::GetListTower() {
    return DBHelper::GetList<DBTower>();
}
