// Growth-fund steps of the configuration.
#include "game/liveops/DBHelperGrowthFund.h"

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"

namespace DBHelper {

// Reads the growth fund's steps through the shared table lookup and hands the filtering and
// counting to the row type, so the functions here only choose the inputs.
RecordList<DBGrowthFund> GetListDBGrowthFund() {
    return GetList<DBGrowthFund>();
}

RecordList<DBGrowthFund> GetListDBGrowthFundByPack(GrowthFundPack pack) {
    return DBGrowthFund::GetPackRows(GetListDBGrowthFund(), pack);
}

int32_t GetCurrentGrowthLevelByAccLevel(int32_t acc_level) {
    return DBGrowthFund::CurrentStep(GetListDBGrowthFund(), acc_level);
}

int32_t GetCurrentGrowthLevel() {
    const auto gameData = GetGameData();
    // Without game data the level counts as 0, which reaches just the leading steps set at 0 or
    // below.
    return GetCurrentGrowthLevelByAccLevel(gameData ? gameData->level : 0);
}

}  // namespace DBHelper
