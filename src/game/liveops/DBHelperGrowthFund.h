// The growth fund's steps as the popup and the notice read them: the table in order, a fund's steps, and how
// many leading steps the player's level has reached.
#pragma once

#include <cstdint>

#include "game/database/RecordList.h"
#include "game/database/records/GiftTables.h"

namespace DBHelper {

RecordList<DBGrowthFund> GetListDBGrowthFund();
// The steps whose `pack` is the member name of `pack`, exactly.
RecordList<DBGrowthFund> GetListDBGrowthFundByPack(GrowthFundPack pack);
// The leading steps, in table order, whose level is at most `acc_level`; it stops at the first above.
int32_t GetCurrentGrowthLevelByAccLevel(int32_t acc_level);
int32_t GetCurrentGrowthLevel();

}  // namespace DBHelper
