// The season event's table readers, its login days and its two countdowns.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/TableMapper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/database/records/ShopTables.h"

namespace DBHelper {

// A fresh player record for the running event.
std::shared_ptr<SeasonEventData> ResetSeasonEventData();

// All quest rows / all wheel slot rows, in table order.
RecordList<DBSeasonEventQuest> GetDBSeasonEventQuest();
RecordList<DBSeasonEventItem> GetDBSeasonEventItem();

// The login days marked true.
int32_t GetSeasonEventLoginDays();

// Seconds from the device's local now to 00:00 of the event's end day; 0 without an event.
double GetSeasonEventTimeRemainInSeconds();
// Seconds from the device's local now to the next local midnight.
double GetSeasonEventSpinTimeRemainInSeconds();

// The reward rows of a type; all offer rows; the offer row whose item_code reads as `Id` (null when none).
RecordList<DBSeasonEventReward> GetListSeasonEventRewards(int32_t type);
RecordList<DBSeasonShopItem> GetListSeasonEventShopItem();
std::shared_ptr<DBSeasonShopItem> GetSeasonEventShopItem(int32_t Id);

// All spin price rows; all spin item rows / those of one level.
RecordList<DBSeasonSpinPrice> GetListSpinPrice();
RecordList<DBSeasonSpinItem> GetListSpinItem();
RecordList<DBSeasonSpinItem> GetListSpinItem(int32_t level);

}  // namespace DBHelper
